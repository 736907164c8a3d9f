// What the main window does for styles, colours, music and statistics: the
// strip's Style label, score label and music toggle, and the record of a
// game that ended.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "records/Statistics.h"
#include "records/TextFile.h"
#include "ui/ColoursDialog.h"
#include "ui/GuiSupport.h"
#include "ui/PlayArea.h"
#include "ui/StripWidgets.h"

using namespace quellion;
using namespace quellion::test;

namespace {

ui::ClickLabel* StripLabel(Session& s, const char* name) {
    auto* l = s.window->findChild<ui::ClickLabel*>(name);
    EXPECT_NE(l, nullptr) << name;
    return l;
}

// A minimal wave file: 8-bit mono, a short burst of silence.
QByteArray TinyWave() {
    QByteArray data(2000, char(128));
    auto u32 = [](quint32 v) {
        return QByteArray(1, char(v)) + char(v >> 8) + char(v >> 16) + char(v >> 24);
    };
    auto u16 = [](quint16 v) { return QByteArray(1, char(v)) + char(v >> 8); };
    QByteArray fmt = u16(1) + u16(1) + u32(11025) + u32(11025) + u16(1) + u16(8);
    QByteArray body = "WAVEfmt " + u32(fmt.size()) + fmt + "data" + u32(data.size()) + data;
    return "RIFF" + u32(body.size()) + body;
}

// The label goes on from the style the settings name, also though the style
// editor that keeps the list is made only at the first click.
TEST(WindowStyles, StyleLabelCyclesTheSavedStyles) {
    struct Case {
        const char* stored;
        std::vector<std::string> seen;
        int lastTileColour;
    };
    const Case cases[] = {
        {"", {"Style-A", "Style-B", "Style-C", "Style-A"}, 1},
        {"[Options]\nStyle=A\n", {"Style-B", "Style-C", "Style-A", "Style-B"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        AppFolder folder;
        folder.writeSettings(QByteArray(c.stored) +
                             "[Style-A]\npTileColor=1\n[Style-B]\npTileColor=2\n[Style-C]\n");
        Session s(folder);
        std::vector<std::string> seen;
        for (int i = 0; i < 4; i++) {
            QTest::mouseClick(StripLabel(s, "Styles"), Qt::LeftButton);
            seen.push_back(s.game().styleSection());
        }
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(s.game().style().pTileColor, c.lastTileColour);
    }
}

TEST(WindowStyles, EditorLeftOnCreateNewStyleKeepsTheStyleInPlay) {
    AppFolder folder;
    folder.writeSettings("[Options]\nStyle=A\n[Style-A]\npTileColor=1\n[Style-B]\n");
    Session s(folder);
    ASSERT_EQ(s.game().styleSection(), "Style-A");
    QTimer::singleShot(0, [] {
        auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->windowTitle(), "Tile Manager");
        auto* box = editor->findChild<QComboBox*>("Style");
        box->setCurrentIndex(0);
        emit box->activated(0);
        editor->accept();
    });
    s.window->editTileStyles();
    EXPECT_EQ(s.game().styleSection(), "Style-A");
    EXPECT_EQ(s.game().style().pTileColor, 1);
}

// No music plays at start-up and the toggle says so; the clicks then play
// the tracks in turn and switch the music off after the last.
TEST(WindowMusic, ToggleCyclesTheTracksFromTheFirstAfterStartingSilent) {
    AppFolder folder;
    QDir(QString::fromStdString(folder.path())).mkdir("MUSIC");
    const QByteArray wave = TinyWave();
    QFile a(QString::fromStdString(folder.path()) + "MUSIC/a.wav");
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.write(wave);
    a.close();
    QFile b(QString::fromStdString(folder.path()) + "MUSIC/b.MUSIC");
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write(wave.mid(16) + wave.mid(4, 4));
    b.close();
    Session s(folder);
    EXPECT_EQ(s.window->music().trackCount(), 2);
    EXPECT_EQ(s.game().state().toggles.MusikTag, -1);
    std::vector<int> seen;
    for (int i = 0; i < 4; i++) {
        QTest::mouseClick(StripLabel(s, "Musik"), Qt::LeftButton);
        seen.push_back(s.game().state().toggles.MusikTag);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, -1, 0}));
}

TEST(WindowColours, ScoreLabelOpensTheColoursDialog) {
    AppFolder folder;
    Session s(folder);
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        opened = d && d->windowTitle() == "frmRGB";
        if (d) d->reject();
    });
    QTest::mouseClick(StripLabel(s, "Counter"), Qt::LeftButton);
    EXPECT_TRUE(opened);
}

TEST(WindowStatistics, EndedGamesAreRecorded) {
    AppFolder folder;
    Session s(folder);
    s.game().changeMode(Mode::Math);
    s.game().quit();
    s.window->recordGame("W");
    std::string text;
    ASSERT_TRUE(ReadTextFile(folder.path() + "qn/stats.qn", text));
    const auto records = ParseStats(text);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].mode, 'M');
    EXPECT_EQ(records[0].outcome, 'Q');
    EXPECT_EQ(records[1].outcome, 'W');
    EXPECT_EQ(records[0].cells, s.game().state().CellCount);
    EXPECT_EQ(records[0].tick, records[1].tick);  // the program's start, not the game's
}

}  // namespace
