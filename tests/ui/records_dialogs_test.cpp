// The side dialogs driven through their widgets: tip of the day, statistics,
// background colours and the tile manager.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "presentation/Style.h"
#include "records/Statistics.h"
#include "ui/ColoursDialog.h"
#include "ui/GuiSupport.h"
#include "ui/StatisticsDialog.h"
#include "ui/StripWidgets.h"
#include "ui/TileManager.h"
#include "ui/TipsDialog.h"

using namespace quellion;
using namespace quellion::test;

namespace {

// A missing child is reported as a test failure that names the object, and the null pointer is
// still returned to the caller.
template <typename W>
W* Child(QWidget* parent, const char* name) {
    W* w = parent->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

QString Text(QWidget* parent, const char* name) {
    return Child<QLabel>(parent, name)->text();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // ASSERT_TRUE inside a void helper returns only from the helper, not from the test; opening
    // WriteOnly truncates any existing file.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// ---- tip of the day ----

const char* kThreeTips =
    "-1\r\nOne\r\nfirst tip\r\n\r\n-2\r\nTwo\r\nsecond\r\n\r\n-3\r\nThree\r\nthird\r\n";

TEST(TipOfTheDay, ShowsTipsInTurnAndRunsOut) {
    App();
    AppFolder folder(false);
    WriteFile(folder.qn("TIPS.TXT"), kThreeTips);
    // The dialog is given the qn folder, where the tips file was just written.
    ui::TipsDialog tips(folder.path() + "qn/");
    auto* next = Child<QPushButton>(&tips, "Button2");
    // Each tip in the file is a "-N" line, a title, the tip text and a blank line, all CRLF-ended;
    // loading reads tip 1.
    ASSERT_TRUE(tips.loadNextTip());
    EXPECT_EQ(Text(&tips, "lTitle"), "One");
    EXPECT_EQ(Text(&tips, "lTip"), "first tip") << "no blank before a tip";
    // Button2 is the next-tip button, and one click moves to tip 2.
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(Text(&tips, "lTitle"), "Two");
    EXPECT_EQ(tips.tipNumber(), 2);

    // "LastTip" = 3 at start-up: the first showing finds no tip 4.
    ui::TipsDialog after(folder.path() + "qn/");
    // With the last tip at 3 and no tip 4 in the file, the dialog shows an "Oops..." title and a
    // message that names the startup box. It also disables the next button and turns that box off.
    after.setTipNumber(3);
    after.setShowAtStartup(true);
    ASSERT_TRUE(after.loadNextTip());
    EXPECT_EQ(Text(&after, "lTitle"), "Oops...");
    EXPECT_TRUE(Text(&after, "lTip").contains("\"Show Tips at Startup\""));
    EXPECT_FALSE(Child<QPushButton>(&after, "Button2")->isEnabled());
    EXPECT_FALSE(after.showAtStartup());
    // Reopened from the Help menu it starts again at tip 1.
    ASSERT_TRUE(after.loadNextTip());
    EXPECT_EQ(Text(&after, "lTitle"), "One");
    // Starting over at tip 1 also re-enables the next button.
    EXPECT_TRUE(Child<QPushButton>(&after, "Button2")->isEnabled());
}

TEST(TipOfTheDay, MissingFileClosesAtOnceAndTurnsTheBoxOff) {
    App();
    AppFolder folder(false);
    // No tips file exists in this folder.
    ui::TipsDialog tips(folder.path() + "qn/");
    tips.setShowAtStartup(true);
    tips.showTips();  // returns without waiting for the player
    EXPECT_FALSE(tips.isVisible());
    EXPECT_FALSE(tips.showAtStartup());
    // The tip number stays 0 because no tip was ever read.
    EXPECT_EQ(tips.tipNumber(), 0);
}

// ---- statistics ----

TEST(StatisticsWindow, ShowsTotalsRateAndBars) {
    App();
    AppFolder folder(false);
    const std::string path = folder.path() + "qn/stats.qn";
    // The statistics file does not exist yet: every count is 0, and the rate shows "0%" without
    // the padding used when there are games.
    ui::StatisticsDialog empty(path);
    empty.refresh();
    EXPECT_EQ(Text(&empty, "zzTop"), "0 -");
    EXPECT_EQ(Text(&empty, "nPlayed"), "0");
    EXPECT_EQ(Text(&empty, "nCompleted"), "0");
    EXPECT_EQ(Text(&empty, "nLost"), "0");
    EXPECT_EQ(Text(&empty, "Success"), "0%");

    // Four lines are written and the "broken line" is skipped, leaving 3 games. Two have W in the
    // third field and count as completed, and the Q game counts as lost.
    WriteFile(QString::fromStdString(path),
              "2026-01-01,W,W,320,5,\r\nbroken line\r\n2026-01-01,M,W,320,5,\r\n"
              "2026-01-01,W,Q,320,5,\r\n");
    ui::StatisticsDialog stats(path);
    stats.refresh();
    EXPECT_EQ(Text(&stats, "nPlayed"), "3");
    EXPECT_EQ(Text(&stats, "nCompleted"), "2");
    EXPECT_EQ(Text(&stats, "nLost"), "1");
    // 2 of 3 is 66.7%, shown as 66 (cut off, not rounded) behind three spaces.
    EXPECT_EQ(Text(&stats, "Success"), "   66%");
    EXPECT_EQ(Text(&stats, "zzTop"), "1 -");
    EXPECT_EQ(Text(&stats, "x100"), "100");
    EXPECT_FALSE(Text(&stats, "meaning").isEmpty());

    // The bars of the last games: green, green, red, one game a bar.
    auto* H = Child<ui::StatsChartBox>(&stats, "H");
    QImage image(H->size(), QImage::Format_RGB32);
    H->draw(image);
    EXPECT_EQ(image.pixelColor(0, 100), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(6, 1), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(14, 50), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(20, 50), QColor(Qt::white));

    // Filters and views take effect at once.
    QTest::mouseClick(Child<QRadioButton>(&stats, "Words"), Qt::LeftButton);
    stats.refresh();
    EXPECT_EQ(Text(&stats, "nPlayed"), "2");
    EXPECT_EQ(Text(&stats, "Success"), "   50%");
    // The Tiles and TimeLimit views change the axis labels; refresh is called after each click
    // before the labels are read.
    QTest::mouseClick(Child<QRadioButton>(&stats, "Tiles"), Qt::LeftButton);
    stats.refresh();
    EXPECT_EQ(Text(&stats, "x10"), "15");
    EXPECT_EQ(Text(&stats, "x100"), "150");
    QTest::mouseClick(Child<QRadioButton>(&stats, "TimeLimit"), Qt::LeftButton);
    stats.refresh();
    EXPECT_EQ(Text(&stats, "x90"), "27");
}

// ---- background colours ----

TEST(BackgroundColours, SwatchesSetTheFieldsThePreviewAndRenewTheBackground) {
    App();
    int renewed = 0;
    // The callback counts how often the dialog renews the background.
    ui::ColoursDialog dialog([&] { renewed++; });
    std::vector<QColor> answers = {QColor(0, 0, 0), QColor(255, 255, 255)};
    dialog.chooseColour = [&](QColor) {
        QColor c = answers.front();
        answers.erase(answers.begin());
        return c;
    };
    QTest::mouseClick(Child<ui::ClickLabel>(&dialog, "rgb1"), Qt::LeftButton);
    QTest::mouseClick(Child<ui::ClickLabel>(&dialog, "rgb2"), Qt::LeftButton);
    EXPECT_EQ(renewed, 2);  // once a click
    EXPECT_EQ(Child<QSpinBox>(&dialog, "r2")->value(), 255);
    EXPECT_EQ(Child<QSpinBox>(&dialog, "g1")->value(), 0);
    // Black to white: one step a row.
    const QImage& ramp = dialog.preview();
    EXPECT_EQ(ramp.pixelColor(10, 0), QColor(0, 0, 0));
    EXPECT_EQ(ramp.pixelColor(10, 100), QColor(100, 100, 100));
    EXPECT_EQ(ramp.pixelColor(10, 254), QColor(254, 254, 254));

    // Cancelling keeps the swatch but still resets the fields and renews.
    Child<QSpinBox>(&dialog, "b1")->setValue(70);
    EXPECT_EQ(renewed, 3);  // a field's change renews too
    // An invalid colour is a cancelled choice. The swatch stays black, but b1 goes back to the
    // swatch's 0 and the background is renewed again.
    dialog.chooseColour = [](QColor) { return QColor(); };
    QTest::mouseClick(Child<ui::ClickLabel>(&dialog, "rgb1"), Qt::LeftButton);
    EXPECT_EQ(dialog.swatch(0), QColor(0, 0, 0));
    EXPECT_EQ(Child<QSpinBox>(&dialog, "b1")->value(), 0);
    EXPECT_EQ(renewed, 4);
}

TEST(BackgroundColours, LabelledFieldsAPreviewThatFollowsThemAndAClose) {
    App();
    ui::ColoursDialog dialog([] {});
    // Every colour field must have a label whose buddy is that field and whose text is not empty.
    for (const char* name : {"r1", "g1", "b1", "r2", "g2", "b2"}) {
        auto* field = Child<QSpinBox>(&dialog, name);
        const auto labels = dialog.findChildren<QLabel*>();
        const bool labelled = std::any_of(labels.begin(), labels.end(), [&](QLabel* l) {
            return l->buddy() == field && !l->text().isEmpty();
        });
        EXPECT_TRUE(labelled) << name;
    }
    // A field's change shows in the preview at once.
    Child<QSpinBox>(&dialog, "r1")->setValue(200);
    EXPECT_EQ(dialog.preview().pixelColor(10, 5), QColor(200, 0, 0));
    // Once blue runs 0 to 255 between the fields, row 100 gets blue 100 while red stays flat at
    // 200.
    Child<QSpinBox>(&dialog, "b2")->setValue(255);
    Child<QSpinBox>(&dialog, "b1")->setValue(-1);
    EXPECT_EQ(dialog.preview().pixelColor(10, 100), QColor(200, 0, 100));
    // Shown, the preview is there, the same picture the fields make.
    dialog.show();
    EXPECT_EQ(Child<QLabel>(&dialog, "go")->pixmap().toImage().pixel(10, 100),
              QColor(200, 0, 100).rgb());
    QTest::mouseClick(Child<QPushButton>(&dialog, "Close"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(BackgroundColours, PreviewRampMovesOnlyChannelsRunningFullScale) {
    App();
    struct Case {
        QColor top, bottom, row100;
    } cases[] = {
        {QColor(0, 0, 0), QColor(255, 0, 0), QColor(100, 0, 0)},
        {QColor(10, 20, 30), QColor(200, 100, 250), QColor(10, 20, 30)},  // flat
        {QColor(255, 0, 0), QColor(0, 0, 255), QColor(155, 0, 100)},
    };
    for (const auto& c : cases) {
        // The ramp is built straight from two colours. A channel that runs 0 to 255 in either
        // direction steps one level per row from its top value: red 255 to 0 gives 155 at row 100.
        // Any other channel keeps its top value, as the flat case shows.
        const QImage ramp = ui::PreviewRamp(c.top, c.bottom, 193, 255);
        EXPECT_EQ(ramp.pixelColor(5, 100), c.row100) << c.top.name().toStdString();
    }
}

// ---- tile manager ----

struct EditorFixture {
    // Style A has a red target tile (255, red in the low byte) with a black face, Style-B is
    // empty, and loadStyle is replaced to record which style the editor asks to load.
    EditorFixture() {
        App();
        folder.writeSettings(
            "[Options]\nStyle=A\n[Style-A]\ntTileColor=255\ntTileFontColor=0\n[Style-B]\n");
        settings = std::make_unique<SettingsFile>(folder.path() + "QTX_QN.INI");
        editor = std::make_unique<ui::TileManager>(*settings, folder.path());
        editor->loadStyle = [this](const std::string& n) { loaded.push_back(n); };
    }
    // setCurrentIndex alone does not emit activated, so the signal is emitted by hand as a
    // player's pick would; text that is not found gives index -1.
    void select(const char* combo, const QString& text) {
        auto* box = Child<QComboBox>(editor.get(), combo);
        box->setCurrentIndex(box->findText(text));
        emit box->activated(box->currentIndex());
    }
    QPushButton* button(const char* name) { return Child<QPushButton>(editor.get(), name); }
    // Members are built in declaration order and destroyed in reverse, so the folder exists before
    // the settings file is opened in it, and the settings outlive the editor that holds a
    // reference to them.
    AppFolder folder{false};
    std::unique_ptr<SettingsFile> settings;
    std::unique_ptr<ui::TileManager> editor;
    std::vector<std::string> loaded;
};

TEST(TileManager, ListsStylesAndShowsEachRoleWithEditorDefaults) {
    EditorFixture f;
    auto* styles = Child<QComboBox>(f.editor.get(), "Style");
    // The style box holds "Create New Style" followed by the saved styles A and B.
    ASSERT_EQ(styles->count(), 3);
    EXPECT_EQ(styles->itemText(0), "Create New Style");
    f.select("Style", "A");
    EXPECT_EQ(f.loaded, std::vector<std::string>{"A"});
    f.select("WhichTile", "Target");
    auto* sample = Child<QLabel>(f.editor.get(), "pTile");
    // The target role shows Style A's tTileColor=255 as red, and its face shows tTileFontColor=0
    // as black.
    EXPECT_EQ(sample->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(Child<QLabel>(f.editor.get(), "gtile")->palette().color(QPalette::WindowText),
              QColor(0, 0, 0));
    // A role without keys: blue background, white face, solid.
    f.select("WhichTile", "Matched");
    EXPECT_EQ(sample->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_TRUE(Child<QRadioButton>(f.editor.get(), "rSolid")->isChecked());
    // Save stays disabled until something is changed.
    EXPECT_FALSE(f.button("bSave")->isEnabled());
}

TEST(TileManager, ColorButtonWaitsForTheSolidChoice) {
    EditorFixture f;
    f.editor->show();
    // Style A's roles are solid, yet Color waits for "is a solid color".
    EXPECT_FALSE(f.button("bColor")->isEnabled());
    f.select("WhichTile", "Matched");
    EXPECT_FALSE(f.button("bColor")->isEnabled());
    QTest::mouseClick(Child<QRadioButton>(f.editor.get(), "rSolid"), Qt::LeftButton);
    EXPECT_TRUE(f.button("bColor")->isEnabled());
    QTest::mouseClick(Child<QRadioButton>(f.editor.get(), "rImage"), Qt::LeftButton);
    EXPECT_FALSE(f.button("bColor")->isEnabled());
    f.editor->hide();
}

TEST(TileManager, SavesASolidRoleWithoutTouchingItsTexture) {
    EditorFixture f;
    f.select("Style", "A");
    f.select("WhichTile", "Selected");
    // A texture is placed for the Selected role first, and its bytes are kept to show that saving
    // a solid colour does not rewrite it.
    WriteBmp(QImage(80, 80, QImage::Format_RGB32), f.folder.qn("A-sTileBG.bmp"));
    const QByteArray before = [&] {
        QFile t(f.folder.qn("A-sTileBG.bmp"));
        t.open(QIODevice::ReadOnly);
        return t.readAll();
    }();
    f.editor->chooseColour = [](QColor) { return QColor(1, 2, 3); };
    QTest::mouseClick(Child<QRadioButton>(f.editor.get(), "rSolid"), Qt::LeftButton);
    QTest::mouseClick(f.button("bColor"), Qt::LeftButton);
    ASSERT_TRUE(f.button("bSave")->isEnabled());
    QTest::mouseClick(f.button("bSave"), Qt::LeftButton);
    EXPECT_FALSE(f.button("bSave")->isEnabled());
    SettingsFile reread(f.folder.path() + "QTX_QN.INI");
    // The chosen (1, 2, 3) is stored as 0x030201, the face colour is written as white (16777215),
    // and sTile 0 marks the role as solid.
    EXPECT_EQ(reread.ReadInteger("Style-A", "sTileColor", 0), 0x030201);
    EXPECT_EQ(reread.ReadInteger("Style-A", "sTileFontColor", 0), 16777215);
    EXPECT_EQ(reread.ReadInteger("Style-A", "sTile", 9), 0);
    QFile t(f.folder.qn("A-sTileBG.bmp"));
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    EXPECT_EQ(t.readAll(), before);
}

TEST(TileManager, CopiesATextureFromTheBrowserIntoANewStyle) {
    EditorFixture f;
    // A texture folder is made with one BMP and one text file, so the file list shows only the
    // picture.
    QDir(QString::fromStdString(f.folder.path())).mkpath("qn/textures/stone");
    QImage stone(80, 80, QImage::Format_RGB32);
    stone.fill(QColor(90, 90, 90));
    WriteBmp(stone, f.folder.qn("textures/stone/Grey.BMP"));
    WriteFile(f.folder.qn("textures/stone/notes.txt"), "not a picture");
    // A new editor: its browser starts in the "Textures" folder, now there.
    f.editor = std::make_unique<ui::TileManager>(*f.settings, f.folder.path());
    EXPECT_TRUE(f.editor->folder().endsWith("qn/textures"));

    // The browser starts in the "Textures" folder; entering a folder stores it.
    auto* folders = Child<QListWidget>(f.editor.get(), "DirectoryListBox1");
    auto found = folders->findItems("stone", Qt::MatchEndsWith);
    ASSERT_EQ(found.size(), 1);
    // Activating a folder stores its path under Options/Textures at once.
    emit folders->itemActivated(found[0]);
    SettingsFile reread(f.folder.path() + "QTX_QN.INI");
    EXPECT_TRUE(QString::fromStdString(reread.ReadString("Options", "Textures", ""))
                    .endsWith("qn/textures/stone"));
    auto* files = Child<QListWidget>(f.editor.get(), "FileListBox1");
    ASSERT_EQ(files->count(), 1);
    files->setCurrentRow(0);

    f.select("Style", "Create New Style");
    f.select("WhichTile", "Perimeter");
    QTest::mouseClick(Child<QRadioButton>(f.editor.get(), "rImage"), Qt::LeftButton);
    // bCopy takes the selected BMP for the Perimeter role of the new, still unnamed style.
    QTest::mouseClick(f.button("bCopy"), Qt::LeftButton);

    // Cancelling the name, or a blank name, saves nothing.
    for (const char* answer : {"", "   "}) {
        f.editor->askStyleName = [answer](QString& name) {
            name = answer;
            // An empty answer returns false, as a cancel, while the three spaces return true but
            // trim to a blank name; neither saves, and the style count stays 3.
            return *answer != 0;
        };
        QTest::mouseClick(f.button("bSave"), Qt::LeftButton);
        EXPECT_EQ(Child<QComboBox>(f.editor.get(), "Style")->count(), 3);
    }
    f.editor->askStyleName = [](QString& name) {
        name = " Stone ";
        return true;
    };
    QTest::mouseClick(f.button("bSave"), Qt::LeftButton);
    // The name is trimmed to "Stone". Its section marks pTile as textured, and the grey texture is
    // copied to Stone-pTileBG.bmp.
    EXPECT_EQ(f.editor->styleName(), "Stone");
    SettingsFile saved(f.folder.path() + "QTX_QN.INI");
    EXPECT_EQ(saved.ReadInteger("Style-Stone", "pTile", 0), 1);
    const QImage texture(f.folder.qn("Stone-pTileBG.bmp"));
    ASSERT_FALSE(texture.isNull());
    EXPECT_EQ(texture.pixelColor(40, 40), QColor(90, 90, 90));
}

// A style is a section of the settings file and names its texture files:
// "Wood]2" would be saved as "[Style-Wood]2]" and read back as Style-Wood's
// colours, and "/" would lead the texture out of the folder. Such a name is
// refused with a message naming the characters, and nothing is written.
TEST(TileManager, AStyleNameThatCannotBeASectionOrFileNameIsRefused) {
    for (const char* name : {"Wood]2", "../up", "back\\slash"}) {
        SCOPED_TRACE(name);
        // A fresh fixture is made for each name, so the file is compared with its own starting
        // bytes.
        EditorFixture f;
        const std::string before = [&] {
            QFile file(QString::fromStdString(f.folder.path() + "QTX_QN.INI"));
            file.open(QIODevice::ReadOnly);
            return file.readAll().toStdString();
        }();
        std::vector<QString> errors;
        // Errors are collected rather than shown, so the test can count them and read the message.
        f.editor->reportError = [&](const QString& m) { errors.push_back(m); };
        f.editor->askStyleName = [name](QString& asked) {
            asked = name;
            return true;
        };
        f.select("Style", "Create New Style");
        f.editor->chooseColour = [](QColor) { return QColor(1, 2, 3); };
        QTest::mouseClick(Child<QRadioButton>(f.editor.get(), "rSolid"), Qt::LeftButton);
        QTest::mouseClick(f.button("bColor"), Qt::LeftButton);
        ASSERT_TRUE(f.button("bSave")->isEnabled());
        QTest::mouseClick(f.button("bSave"), Qt::LeftButton);
        ASSERT_EQ(errors.size(), 1u);
        // The message lists the refused characters, and the file and Style-A's colour are left
        // exactly as before.
        EXPECT_TRUE(errors[0].contains("] / \\")) << errors[0].toStdString();
        EXPECT_EQ(Child<QComboBox>(f.editor.get(), "Style")->count(), 3);
        QFile file(QString::fromStdString(f.folder.path() + "QTX_QN.INI"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().toStdString(), before);
        EXPECT_EQ(
            SettingsFile(f.folder.path() + "QTX_QN.INI").ReadInteger("Style-A", "tTileColor", 0),
            255);
    }
}

TEST(TileManager, StyleLabelCyclesSavedStyles) {
    EditorFixture f;
    std::vector<std::string> seen;
    // selectNextStyle goes through the saved styles only, not "Create New Style", and wraps from B
    // back to A.
    for (int i = 0; i < 3; i++)
        seen.push_back(f.editor->selectNextStyle());
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "A"}));
}

}  // namespace
