// A game kept in the window: the question before a running game ends,
// answered with real key presses; the pause panel and the clock standing
// still; Ctrl+S and Ctrl+O; the offer to continue at start-up; refused saves
// and loads that report and keep what was there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "DialogSupport.h"
#include "GuiSupport.h"
#include "board/BoardText.h"
#include "engine/Aim.h"
#include "records/TextFile.h"
#include "shell/PositionText.h"
#include "ui/PauseOverlay.h"
#include "ui/PlayArea.h"

using namespace quellion;
using namespace quellion::test;

namespace {

constexpr PlaySettings kAsking{
    .askBeforeEnding = true, .saveOnClose = true, .pauseWhenAway = false};

void Press(Session& s, QKeySequence keys) {
    QTest::keySequence(s.window.get(), keys);
    QApplication::processEvents();
}

std::string Position(Session& s) {
    return PrintPosition(s.game().board(), s.game().state());
}

std::string SavedGame(const AppFolder& folder) {
    return folder.path() + "qn/saved.game";
}

int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); y++)
        for (int x = 0; x < a.width(); x++)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

void Activate(Session& s) {
    s.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.window.get()));
}

TEST(EndQuestion, EveryKeyThatEndsARunningGameAsksFirst) {
    AppFolder folder(true, true);
    Session s(folder, 7, kAsking);
    Activate(s);
    // No game runs yet: F2 starts one without a word.
    Press(s, Qt::Key_F2);
    ASSERT_EQ(s.game().phase(), Phase::Playing);

    for (Qt::Key key : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F12}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        const std::string before = Position(s);
        QString asked;
        WhenModal([&asked](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            asked = box->text();
            // Escape says No.
            QTest::keyClick(box, Qt::Key_Escape);
        });
        Press(s, key);
        EXPECT_EQ(asked, "End this game? Your score is 0.");
        EXPECT_EQ(s.game().phase(), Phase::Playing);
        EXPECT_EQ(Position(s), before);
    }

    // Yes, with "Don't ask again" ticked: the new game starts and the next
    // one starts without a question.
    const std::string before = Position(s);
    WhenModal([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box->checkBox(), Qt::Key_Space);
        QTest::keyClick(box->button(QMessageBox::Yes), Qt::Key_Space);
    });
    Press(s, Qt::Key_F2);
    EXPECT_NE(Position(s), before);
    EXPECT_FALSE(s.window->keeper().playSettings().askBeforeEnding);
    EXPECT_FALSE(s.settings.ReadBool("Play", "AskBeforeEndingGame", true));
    Press(s, Qt::Key_F12);
    EXPECT_EQ(s.game().phase(), Phase::Idle);
}

TEST(Pause, PHidesTheBoardAndTheClockStandsStill) {
    AppFolder folder(true, true);
    folder.writeSettings("[Options]\nTimer=1\n");
    Session s(folder);
    Activate(s);
    Press(s, Qt::Key_F2);
    ASSERT_EQ(s.game().phase(), Phase::Playing);
    ui::PauseOverlay* overlay = s.window->keeper().overlay();

    Press(s, Qt::Key_P);
    ASSERT_TRUE(s.game().paused());
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->geometry(), s.window->playArea()->rect());
    EXPECT_TRUE(s.window->action(CommandId::Pause)->isChecked());
    const uint32_t left = s.game().state().TimeLimitMs;
    const std::string board = Position(s);
    QTest::qWait(1200);
    EXPECT_EQ(s.game().state().TimeLimitMs, left);
    EXPECT_EQ(Position(s), board);

    // A click on the panel goes on.
    QTest::mouseClick(overlay, Qt::LeftButton);
    EXPECT_FALSE(s.game().paused());
    EXPECT_FALSE(overlay->isVisible());
    QTest::qWait(1200);
    EXPECT_LT(s.game().state().TimeLimitMs, left);
}

TEST(SavedGame, CtrlSAndCtrlOPutTheGameBackPaused) {
    AppFolder folder(true, true);
    Session s(folder);
    Activate(s);
    Press(s, Qt::Key_F2);
    EXPECT_FALSE(s.window->action(CommandId::LoadGame)->isEnabled());
    Press(s, QKeySequence("Ctrl+S"));
    ASSERT_TRUE(std::filesystem::exists(SavedGame(folder)));
    EXPECT_TRUE(s.window->action(CommandId::LoadGame)->isEnabled());

    const std::string board = PrintBoardText(s.game().board());
    s.game().editBoard().Cells[5][5].Face = "Q";
    Press(s, QKeySequence("Ctrl+O"));
    EXPECT_TRUE(s.game().paused());
    EXPECT_EQ(PrintBoardText(s.game().board()), board);
    // The load keeps the file; a new game removes it.
    EXPECT_TRUE(std::filesystem::exists(SavedGame(folder)));
    Press(s, Qt::Key_F2);
    EXPECT_FALSE(std::filesystem::exists(SavedGame(folder)));
    EXPECT_FALSE(s.window->action(CommandId::LoadGame)->isEnabled());
}

TEST(SavedGame, ARefusedLoadReportsAndTheGameRunsOn) {
    AppFolder folder(true, true);
    Session s(folder);
    Activate(s);
    Press(s, Qt::Key_F2);
    Press(s, QKeySequence("Ctrl+S"));
    std::ofstream(SavedGame(folder)) << "Quellion saved game version 7\n";
    const std::string before = Position(s);
    Press(s, QKeySequence("Ctrl+O"));
    EXPECT_FALSE(s.game().paused());
    EXPECT_EQ(Position(s), before);
    auto* status = s.window->findChild<QLabel*>("lb");
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->text().contains("version 7")) << status->text().toStdString();
}

TEST(SavedGame, ARefusedSaveReportsAndKeepsTheOldFile) {
    AppFolder folder(true, true);
    Session s(folder);
    Activate(s);
    Press(s, Qt::Key_F2);
    Press(s, QKeySequence("Ctrl+S"));
    std::string old;
    ASSERT_TRUE(ReadTextFile(SavedGame(folder), old));
    // A folder the game may not write into; root writes anywhere, so for
    // root a folder stands where the file is: rename() cannot put a file
    // over a folder.
    const std::filesystem::path qn = folder.path() + "qn";
    const bool root = geteuid() == 0;
    if (root) {
        std::filesystem::remove(SavedGame(folder));
        std::filesystem::create_directories(SavedGame(folder) + "/keep");
    } else {
        std::filesystem::permissions(qn, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
    }
    s.game().editBoard().Cells[5][5].Face = "Q";
    Press(s, QKeySequence("Ctrl+S"));
    std::filesystem::permissions(qn, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    auto* status = s.window->findChild<QLabel*>("lb");
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->text().startsWith("Unable to save the game"))
        << status->text().toStdString();
    if (!root) {
        std::string now;
        ASSERT_TRUE(ReadTextFile(SavedGame(folder), now));
        EXPECT_EQ(now, old);
    } else {
        EXPECT_TRUE(std::filesystem::is_directory(SavedGame(folder) + "/keep"));
    }
}

// Ctrl+Z after a shot gives back the picture of the board before it, not
// only the board: the cell the tile landed on is painted empty again.
TEST(Undo, CtrlZAfterAShotRepaintsTheBoardBeforeIt) {
    AppFolder folder(true, true);
    Session s(folder);
    Activate(s);
    Press(s, Qt::Key_F2);
    Game& game = s.game();
    game.pointerLeft();
    QApplication::processEvents();
    const QImage before = s.window->playArea()->image().copy();
    const Board& b = game.board();
    bool fired = false;
    for (int x = 1; x <= b.MaxX && !fired; x++)
        for (int y = 1; y <= b.MaxY && !fired; y++) {
            int lx, ly;
            if (!b.at(x, y).Shootable || !ShotPath(b, x, y, false, false, lx, ly)) continue;
            const auto r = b.CellRect(x, y);
            game.pointerMoved(r.left + r.width / 2, r.top + r.height / 2);
            fired = game.click() != ClickOutcome::Nothing;
        }
    ASSERT_TRUE(fired);
    game.pointerLeft();
    QApplication::processEvents();
    ASSERT_NE(s.window->playArea()->image(), before);
    EXPECT_TRUE(s.window->action(CommandId::Undo)->isEnabled());
    Press(s, QKeySequence("Ctrl+Z"));
    EXPECT_TRUE(game.state().Helped);
    // A tile left standing where the shot landed would be 484 pixels; a few
    // edge pixels of the shooters' marks, redrawn at the next tick, may differ.
    EXPECT_LT(DifferingPixels(s.window->playArea()->image(), before), 100);
    EXPECT_FALSE(s.window->action(CommandId::Undo)->isEnabled());
}

// Closing during a game saves it; the next start offers it, and Continue
// gives the same board, paused.
TEST(SavedGame, AGameClosedIsOfferedAtTheNextStart) {
    AppFolder folder(true, true);
    std::string board;
    {
        Session s(folder, 7, kAsking);
        Activate(s);
        Press(s, Qt::Key_F2);
        board = PrintBoardText(s.game().board());
        s.window->close();
        ASSERT_TRUE(std::filesystem::exists(SavedGame(folder)));
    }
    QString asked;
    WhenModal([&asked](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        asked = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    Session again(folder, 99, kAsking);
    EXPECT_EQ(asked, "Continue your last game?");
    EXPECT_EQ(again.game().phase(), Phase::Playing);
    EXPECT_TRUE(again.game().paused());
    EXPECT_EQ(PrintBoardText(again.game().board()), board);
}

}  // namespace
