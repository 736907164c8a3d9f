// A game a player can leave and come back to: pause and resume against a
// fake platform, saved games written and read back in every mode, refused
// saved games that leave the running game alone, and undo.
#include <gtest/gtest.h>

#include <string>

#include "board/BoardText.h"
#include "engine/Aim.h"
#include "engine/Tick.h"
#include "shell/PositionText.h"
#include "shell/SavedGame.h"
#include "support/Fakes.h"
#include "support/TempDir.h"

namespace quellion::test {
namespace {

// Each test plays with a one-list dictionary of five words. The timer, perimeter morphing and
// random additions are on, so the clock and periodic timers both run.
class KeepingTest : public ::testing::Test, public GameFixture {
  protected:
    TempDir dir;
    Dictionary dict;

    void SetUp() override {
        dir.write("DICT/Test Words.DICT", "\r\nCAT\r\nCATS\r\nDOG\r\nTEA\r\nZOO\r\n");
        dict.Create(dir.dir() + "DICT/", Dictionary::kWordLists);
        dict.SelectLists({0});
        game.setDictionary(&dict);
        game.setAppDir(dir.dir());
        options.setText(Opt::Format, "Center");
        // Everything that runs on a timer runs: the clock, morphing
        // shooters, random targets.
        options.setChecked(Opt::Timer, true);
        options.setChecked(Opt::PerimeterMorphing, true);
        options.setChecked(Opt::RandomAdditions, true);
    }

    // The board and play state as text; tests compare it before and after a call.
    std::string position() const { return PrintPosition(game.board(), game.state()); }
    bool running(TimerId t) const { return platform.timers.count(t) > 0; }

    // Fires the first shooter of the innermost ring whose tile lands.
    void fireAnyShooter() {
        const Board& b = game.board();
        // Scans x from 1 to MaxX, and y within each x. A candidate must be shootable, not blocked,
        // have a face, and have a shot path that lands. The pointer is moved to the centre of its
        // cell before the click, and the click must do something.
        for (int x = 1; x <= b.MaxX; x++)
            for (int y = 1; y <= b.MaxY; y++) {
                const Cell& c = b.at(x, y);
                int lx, ly;
                if (!c.Shootable || c.Blocked || c.Face.empty() ||
                    !ShotPath(b, x, y, false, false, lx, ly))
                    continue;
                const auto r = b.CellRect(x, y);
                game.pointerMoved(r.left + r.width / 2, r.top + r.height / 2);
                ASSERT_NE(game.click(), ClickOutcome::Nothing);
                return;
            }
        FAIL() << "no shooter can fire:\n" << b.Print();
    }
};

// 300 ms of play is charged before the pause. The 10000 ms spent paused are not charged: after
// resume, 500 ms of play lower TimeLimitMs by exactly 500.
TEST_F(KeepingTest, NothingRunsWhilePausedAndThePausedTimeIsNeverCharged) {
    game.newGame();
    ASSERT_TRUE(running(TimerId::Clock));
    ASSERT_TRUE(running(TimerId::Periodic));
    const int every = platform.timers[TimerId::Periodic];
    platform.now += 300;
    game.clockTick();
    const uint32_t left = game.state().TimeLimitMs;

    ASSERT_TRUE(game.pause());
    EXPECT_TRUE(game.paused());
    EXPECT_FALSE(running(TimerId::Clock));
    EXPECT_FALSE(running(TimerId::Periodic));
    EXPECT_FALSE(platform.idleInstalled);
    EXPECT_FALSE(game.frame().playAreaEnabled);

    // Ticks already on their way change nothing, nor does a click.
    const std::string before = position();
    platform.now += 10000;
    game.clockTick();
    game.periodicTick();
    game.idle();
    EXPECT_EQ(game.click(), ClickOutcome::Ignored);
    game.toggleGravity();
    EXPECT_EQ(position(), before);

    game.resume();
    EXPECT_FALSE(game.paused());
    EXPECT_TRUE(game.frame().playAreaEnabled);
    EXPECT_TRUE(platform.idleInstalled);
    EXPECT_EQ(platform.timers[TimerId::Clock], 500);
    // The periodic events go on with the wait they had left, then as before.
    EXPECT_EQ(platform.timers[TimerId::Periodic], every);
    // After resume the periodic timer's first tick and its interval both equal the interval it had
    // before the pause.
    EXPECT_EQ(platform.firstTicks[TimerId::Periodic], every);
    platform.now += 500;
    game.clockTick();
    EXPECT_EQ(game.state().TimeLimitMs, left - 500);
}

TEST_F(KeepingTest, PauseAndUndoNeedARunningGame) {
    // With no running game, before the first game or after a quit, pause and undo are refused and
    // there is no saved-game text.
    EXPECT_FALSE(game.pause());
    EXPECT_FALSE(game.undo());
    EXPECT_TRUE(game.savedGameText().empty());
    game.newGame();
    game.quit();
    EXPECT_FALSE(game.pause());
    EXPECT_TRUE(game.savedGameText().empty());
}

// Saving, loading and saving again gives the same text, in every mode, with
// gravity on, the periodic events and the time limit running.
TEST_F(KeepingTest, SaveLoadSaveGivesTheSameTextInEveryMode) {
    // For each mode, changeMode starts a game with gravity on, and three shots are fired with
    // idles 120 ms apart. The text must show the clock running, "Clock=1", and no
    // "PeriodicEvery=0".
    for (Mode mode : {Mode::Word, Mode::Math, Mode::Card, Mode::Block, Mode::BlockRelease}) {
        SCOPED_TRACE(ModeName(mode));
        game.changeMode(mode);
        game.setGravity(true);
        for (int i = 0; i < 3; i++) {
            fireAnyShooter();
            platform.now += 120;
            game.idle();
        }
        const std::string first = game.savedGameText();
        ASSERT_FALSE(first.empty());
        ASSERT_NE(first.find("Clock=1"), std::string::npos);
        ASSERT_EQ(first.find("PeriodicEvery=0"), std::string::npos);

        // Time passes and the game plays on; the load puts it back.
        platform.now += 4000;
        game.periodicTick();
        std::string fault;
        ASSERT_TRUE(game.loadSavedGame(first, fault)) << fault;
        // A loaded game starts paused, and while paused its text does not change.
        EXPECT_TRUE(game.paused());
        EXPECT_EQ(game.savedGameText(), first);
        // Paused, more time changes nothing of it.
        platform.now += 60000;
        EXPECT_EQ(game.savedGameText(), first);
        game.resume();
    }
}

// One shot is saved, then four rounds of shots, periodic ticks and idles are played. Loading the
// save, resuming and playing the same four rounds must give the same board, although the fake
// clock kept advancing.
TEST_F(KeepingTest, ALoadedGameDrawsOnAsTheSavedOneWould) {
    game.newGame();
    fireAnyShooter();
    const std::string saved = game.savedGameText();
    auto playOn = [this] {
        for (int i = 0; i < 4; i++) {
            fireAnyShooter();
            platform.now += 700;
            game.periodicTick();
            game.idle();
        }
        return PrintBoardText(game.board());
    };
    const std::string never = playOn();
    std::string fault;
    ASSERT_TRUE(game.loadSavedGame(saved, fault)) << fault;
    game.resume();
    EXPECT_EQ(playOn(), never);
}

TEST_F(KeepingTest, ARefusedSavedGameLeavesTheRunningGameAlone) {
    game.newGame();
    fireAnyShooter();
    const std::string good = game.savedGameText();
    // Replaces the first occurrence of from. If it is missing, the case is flagged and the text
    // returned unchanged, so that case would load and fail as well.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        const size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    const struct {
        const char* name;
        std::string text;
        const char* fault;
    } cases[] = {
        {"garbage", "\x7f\x45LF\x02\x01\x01", "not a saved game"},
        {"empty", "", "not a saved game"},
        {"a later version", replaced("version 1", "version 2"), "version 2 is not one"},
        {"a board too wide", replaced("MaxX=19", "MaxX=99"), "line "},
        {"a cell outside the grid", good + "Cell 40,3 Occupied\n", "line "},
        {"an unknown option", replaced("Option AutoMatch", "Option AutoMagic"),
         "unknown option \"AutoMagic\""},
        {"a random state of zeros",
         replaced(good.substr(good.find("Random "),
                              good.find('\n', good.find("Random ")) - good.find("Random ")),
                  "Random 0000000000000000 0000000000000000 0000000000000000 0000000000000000"),
         "all zeros"},
        {"a game that was not running", replaced("Phase=Playing", "Phase=Idle"), "Playing"},
        {"a number in another spelling", replaced("Clock=1", "Clock=0x1"), "line 2: not as"},
        {"a missing Timers line", replaced("Timers", "# Timers"), "line 2"},
        {"cut short", good.substr(0, good.size() / 2), "line "},
        {"carriage returns", replaced("\n", "\r\n"), "line feed"},
    };
    // Each text must be refused with a fault message holding the expected fragment, while the
    // position stays as it was and the game is not paused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = position();
        std::string fault;
        EXPECT_FALSE(game.loadSavedGame(c.text, fault));
        EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
        EXPECT_EQ(position(), before);
        EXPECT_FALSE(game.paused());
    }
}

TEST_F(KeepingTest, UndoBringsBackTheExactPositionLessFivePoints) {
    game.newGame();
    // The pointer is off the board both when the start is captured and, through pointerLeft,
    // before the undo, so the two positions can be compared.
    game.pointerMoved(-1, -1);
    const std::string start = position();
    const PlayState startValues = game.state();
    fireAnyShooter();
    platform.now += 400;
    game.idle();
    game.clockTick();
    ASSERT_NE(position(), start);

    game.pointerLeft();
    ASSERT_TRUE(game.undo());
    // The clock is not taken back; everything else is, but for the score
    // and the helped mark.
    PlayState expected = startValues;
    expected.Score = startValues.Score - 5;
    expected.Helped = true;
    // The clock is not rolled back, so the time left is taken from the game as it is now.
    expected.TimeLimitMs = game.state().TimeLimitMs;
    Board board(game.style());
    PlayState unused;
    TextError err;
    // The start position is parsed back and printed with the expected values, so only the score,
    // the helped mark and the time differ from the start.
    ASSERT_TRUE(ParsePosition(start, board, unused, err)) << err.describe();
    EXPECT_EQ(position(), PrintPosition(board, expected));
    // Only one step was taken, so a second undo is refused.
    EXPECT_FALSE(game.undo());
}

TEST_F(KeepingTest, UndoKeepsTenStepsAndANewGameClearsThem) {
    game.newGame();
    for (int i = 0; i < 12; i++)
        fireAnyShooter();
    int undone = 0;
    while (game.undo())
        undone++;
    // Twelve shots were fired but only the last ten can be undone.
    EXPECT_EQ(undone, 10);
    EXPECT_TRUE(game.state().Helped);

    fireAnyShooter();
    EXPECT_TRUE(game.canUndo());
    game.newGame();
    // A new game clears the undo steps and the helped mark.
    EXPECT_FALSE(game.canUndo());
    EXPECT_FALSE(game.state().Helped);
}

TEST_F(KeepingTest, NoUndoWhilePaused) {
    game.newGame();
    fireAnyShooter();
    ASSERT_TRUE(game.pause());
    EXPECT_FALSE(game.undo());
    game.resume();
    EXPECT_TRUE(game.undo());
}

// Loading a saved game leaves the file in place; the next new game deletes the file at the path
// set by setSavedGamePath.
TEST_F(KeepingTest, ANewGameRemovesTheSavedGameALoadKeepsIt) {
    game.setSavedGamePath(dir.dir() + "user/qn/saved.game");
    game.newGame();
    const std::string text = game.savedGameText();
    dir.write("user/qn/saved.game", text);
    std::string fault;
    ASSERT_TRUE(game.loadSavedGame(text, fault)) << fault;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "user/qn/saved.game"));
    game.newGame();
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "user/qn/saved.game"));
}

// No game ends without a word: time up shows the final score before the
// next game starts, and the summary waits 3 s unless clicked away.
TEST_F(KeepingTest, TimeUpShowsTheFinalScoreBeforeTheNextGame) {
    game.newGame();
    fireAnyShooter();
    const int score = game.score();
    const uint32_t start = platform.now;
    // 500 ms past the time limit, the next clock tick ends the game. The summary must start with
    // "Time's up" and the final score, it keeps the fake clock waiting at least 3000 ms more, and
    // then a new game is playing.
    platform.now += game.state().TimeLimitMs + 500;
    game.clockTick();
    ASSERT_FALSE(frameView.summaries.empty());
    EXPECT_EQ(
        frameView.summaries.back().rfind("Time's up\nFinal score " + std::to_string(score), 0), 0u)
        << frameView.summaries.back();
    EXPECT_GE(platform.now - start, game.state().TimeLimitMs + 3000);
    EXPECT_EQ(game.phase(), Phase::Playing);
}

TEST(Summary, ALevelSaysWhatWasClearedAndWhatComesNext) {
    PlayState s;
    s.Score = 41;
    s.Level = 5;
    s.GameStartTick = 1000;
    // The time is the tick minus GameStartTick: 192000 ms is 192 s, shown as 03:12. The cleared
    // level is the one passed in, 4, and the next level comes from the state's Level, 5.
    EXPECT_EQ(LevelSummary(s, 1000 + 192'000, 4),
              "Level 4 cleared\nScore 41   Time 03:12\nNext: Level 5 \xE2\x80\x94 Scattered 6");
    // 61000 ms is 61 s, shown as 01:01.
    EXPECT_EQ(GameOverSummary(s, 1000 + 61'000, "The field is full"),
              "The field is full\nFinal score 41   Time 01:01");
}

}  // namespace
}  // namespace quellion::test
