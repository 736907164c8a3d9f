// Best scores, sound effects and the wasted click in the window: a quit game
// with a score shows its rank and File > Best Scores lists it with its name
// changeable once; the options' sound box and slider; the "-1" mark.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "records/BestScores.h"
#include "records/TextFile.h"
#include "ui/BestScoresDialog.h"
#include "ui/GameEndNote.h"
#include "ui/GuiSupport.h"
#include "ui/OptionsDialog.h"
#include "ui/PlayArea.h"

using namespace quellion;
using namespace quellion::test;

namespace {

// Plays a Math game to a score of 212 and quits it.
void QuitWith212(Session& s) {
    s.game().changeMode(Mode::Math);
    PlayState values = s.game().state();
    values.Score = 212;
    s.game().setPosition(s.game().board(), values);
    s.game().quit();
}

// Runs f on the modal dialog once it is up, then closes it.
void OnModal(std::function<void(QDialog*)> f) {
    QTimer::singleShot(0, [f] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        f(d);
        d->reject();
    });
}

TEST(WindowBestScores, AQuitGameShowsItsRankAndTheTablesListIt) {
    AppFolder folder;
    Session s(folder);
    QuitWith212(s);
    auto* note = s.window->findChild<QLabel*>("lBestScore");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), "Quit with 212 points: Best in Math");
    std::string text;
    ASSERT_TRUE(ReadTextFile(folder.path() + kBestScoresFile, text));
    EXPECT_NE(text.find("Math\t"), std::string::npos);

    // A lower score that still enters, then one of nothing.
    s.game().newGame();
    PlayState values = s.game().state();
    values.Score = 90;
    s.game().setPosition(s.game().board(), values);
    s.game().quit();
    EXPECT_EQ(note->text(), "Quit with 90 points: 2nd best in Math");
    s.game().newGame();
    s.game().quit();
    EXPECT_EQ(note->text(), "Quit with 0 points: your best is 212");

    // File > Best Scores lists them, best first.
    QStringList scores;
    OnModal([&](QDialog* d) {
        auto* table = d->findChild<QTableWidget*>("Scores");
        for (int r = 0; r < table->rowCount(); r++)
            scores << table->item(r, 2)->text();
    });
    s.window->action(CommandId::BestScores)->trigger();
    EXPECT_EQ(scores, (QStringList{"212", "90"}));
}

TEST(WindowBestScores, ANewEntrysNameChangesOnceFromTheNote) {
    AppFolder folder;
    Session s(folder);
    QuitWith212(s);
    auto* note = s.window->findChild<QLabel*>("lBestScore");
    OnModal([](QDialog* d) {
        auto* table = d->findChild<QTableWidget*>("Scores");
        QTableWidgetItem* name = table->item(0, 1);
        EXPECT_EQ(name->text(), ui::LoginName());
        EXPECT_TRUE(name->flags() & Qt::ItemIsEditable);
        name->setText("Ann");
    });
    QTest::mouseClick(note, Qt::LeftButton);
    EXPECT_EQ(s.window->endNote().scores().table("Math").front().name, "Ann");
    std::string text;
    ReadTextFile(folder.path() + kBestScoresFile, text);
    EXPECT_NE(text.find("\tAnn\n"), std::string::npos);
    // Once only: the row is no longer editable.
    bool editable = true;
    OnModal([&](QDialog* d) {
        editable = d->findChild<QTableWidget*>("Scores")->item(0, 1)->flags() & Qt::ItemIsEditable;
    });
    s.window->endNote().dialog().runScores("Math", {}, 0);
    EXPECT_FALSE(editable);
}

TEST(WindowSound, TheOptionsHaveAnEffectsSwitchAndSliderOfTheirOwn) {
    AppFolder folder;
    Session s(folder);
    ui::OptionsDialog* d = s.window->optionsDialog();
    auto* box = d->findChild<QCheckBox*>("SoundEffects");
    auto* slider = d->findChild<QSlider*>("tbEffects");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(box->isChecked());  // on by default
    box->setChecked(false);
    EXPECT_FALSE(s.options.checked(Opt::SoundEffects));
    slider->setValue(3);
    EXPECT_EQ(s.options.value(Opt::tbEffects), 3);
}

TEST(WindowClicks, AClickThatCostsAPointForNothingShowsMinusOneForHalfASecond) {
    AppFolder folder;
    Session s(folder);
    s.game().changeMode(Mode::Math);
    auto* mark = s.window->findChild<QLabel*>("lCost");
    ASSERT_NE(mark, nullptr);
    const auto r = s.game().board().CellRect(8, 8);  // an empty field cell
    const QPoint at(r.left + r.width / 2, r.top + r.height / 2);
    QTest::mouseMove(s.window->playArea(), at);
    QTest::mouseClick(s.window->playArea(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->text(), QString::fromUtf8("\u22121"));
    QTest::qWait(ui::CostMark::kShownMs + 200);
    EXPECT_FALSE(mark->isVisible());
}

}  // namespace
