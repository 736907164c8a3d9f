// Scoring, the bonus word, removal of due tiles, the tick and the levels,
// and a whole word game played through the handlers the window calls.
#include "engine/engine_fixture.h"

namespace quellion::test {
namespace {

using ScoringTest = EngineTest;

TEST_F(ScoringTest, PointsByMode) {
    struct Case {
        Mode mode;
        char blockKind;
        std::string text;
        int points;
        uint32_t extraMs;
    } cases[] = {
        {Mode::Word, ' ', "CATS", 6, 8000},
        {Mode::Word, ' ', "CATER", 11, 10000},
        {Mode::Math, ' ', std::string{2, 6, 7}, 15, 6000},
        {Mode::Card, ' ', std::string{1, 14, 26}, 1 + 1 + 13, 6000},
        {Mode::Block, 'B', "    ", 8, 8000},
    };
    for (const auto& c : cases) {
        game.mode = c.mode;
        game.BlockKind = c.blockKind;
        game.Score = 0;
        game.TimeLimitMs = 0;
        game.ScoreMatch(c.text);
        EXPECT_EQ(game.Score, c.points) << c.text;
        EXPECT_EQ(game.TimeLimitMs, c.extraMs) << c.text;
    }
    game.mode = Mode::Math;
    game.BlockKind = ' ';
    game.ResultText = "=15";
    const std::string line{2, 6, 7};
    game.ScoreMatch(line);
    EXPECT_EQ(game.RuleText, "       " + line + "=15  <15>");
}

TEST_F(ScoringTest, UpdateCounterResetsOnZero) {
    game.UpdateCounter(7);
    game.UpdateCounter(-3);
    EXPECT_EQ(game.Score, 4);
    game.UpdateCounter(0);
    EXPECT_EQ(game.Score, 0);
}

TEST_F(ScoringTest, BonusWordPaysTenPerLetterAndIsReplacedFree) {
    // Random entries need a word text of a thousand characters.
    std::string many = "\r\n";
    for (int i = 0; i < 300; i++)
        many += "CATS\r\n";
    useText(many);

    game.BonusClick(false);
    EXPECT_EQ(game.BonusWord, "CATS");
    EXPECT_EQ(game.Bonus.caption, "CATS");
    EXPECT_EQ(game.Score, 0);
    game.ScoreMatch("CATS");
    EXPECT_EQ(game.Score, 6 + 40);
    EXPECT_EQ(game.TimeLimitMs, 8000u + 40000u);
    ASSERT_EQ(host.bubbles.size(), 1u);
    EXPECT_EQ(host.bubbles[0], (std::vector<std::string>{"Bonus", "CATS", "matched"}));
    EXPECT_TRUE(game.xGameEnabled);
    // Clicking the label costs five.
    game.BonusClick(true);
    EXPECT_EQ(game.Score, 46 - 5);
}

TEST_F(ScoringTest, BonusDrawEndsWhenNoWordCanBeDrawn) {
    useWords({"CATS"});  // far under a thousand characters
    game.BonusClick(false);
    EXPECT_EQ(game.BonusWord, "");
    std::string longWords = "\r\n";
    for (int i = 0; i < 200; i++)
        longWords += "ELEPHANTS\r\n";
    useText(longWords);
    game.BonusClick(false);
    EXPECT_EQ(game.BonusWord, "");
    game.mode = Mode::Math;
    game.BonusClick(true);
    EXPECT_EQ(game.Score, 0);  // nothing outside word mode
}

TEST_F(ScoringTest, RemoveExpiredTakesDueTilesOnly) {
    word(5, 8, 1, 0, "CAT");
    for (int i = 0; i < 3; i++)
        game.Cells[5 + i][8].Matched = true;
    host.now = 1000;
    game.Cells[5][8].Expiry = 999;          // due
    game.Cells[6][8].Expiry = 1000;         // not yet
    game.Cells[7][8].Expiry = 0xFFFFFF00u;  // negative as a signed value: due
    game.RemoveExpired();
    EXPECT_TRUE(game.Cells[5][8].Face.empty());
    EXPECT_EQ(game.Cells[6][8].Face, "A");
    EXPECT_TRUE(game.Cells[7][8].Face.empty());
    EXPECT_TRUE(game.BoardChanged);
}

TEST_F(ScoringTest, ManualRemovalScoresTheWordOnce) {
    options.setValue(Opt::minAccept, 4);
    word(5, 8, 1, 0, "CATS");
    target(5, 9, "X");  // keeps the field from clearing
    game.EvaluateAt(5, 8);
    ASSERT_TRUE(game.Cells[5][8].Matched);
    EXPECT_EQ(game.Score, 0);
    fire(7, 8);
    EXPECT_EQ(game.Score, -1 + 6);
    for (int i = 0; i < 4; i++)
        EXPECT_TRUE(game.Cells[5 + i][8].Face.empty());
    // With automatic removal a click on a matched tile only costs a point.
    options.setChecked(Opt::AutoMatch, true);
    word(5, 10, 1, 0, "DOGS");
    game.EvaluateAt(5, 10);
    fire(6, 10);
    EXPECT_EQ(game.Score, 5 + 8 - 1);
    EXPECT_EQ(game.Cells[6][10].Face, "O");
}

TEST_F(ScoringTest, TickHidesShootersThatTouchATarget) {
    target(3, 8, "A");
    game.BoardChanged = true;
    game.GameTick();
    EXPECT_TRUE(game.Cells[2][8].Blocked);
    EXPECT_FALSE(game.Cells[2][9].Blocked);
    game.ClearCell(3, 8);
    game.BoardChanged = true;
    host.drawn.clear();
    game.GameTick();
    EXPECT_FALSE(game.Cells[2][8].Blocked);
    EXPECT_EQ(host.drawn.back(), std::make_pair(2, 8));
}

TEST_F(ScoringTest, TickWithoutAChangeOnlyLetsIsolatedTilesGlide) {
    std::vector<std::string> calls;
    game.GlideIsolatedTiles = [&] { calls.push_back("glide"); };
    game.GravityPass = [&] { calls.push_back("gravity"); };
    options.setChecked(Opt::MoveSingles, true);
    options.selectItem(Opt::Gravity, 1);
    word(5, 8, 1, 0, "CATS");
    options.setChecked(Opt::AutoMatch, true);
    game.BoardChanged = false;
    game.GameTick();
    EXPECT_FALSE(game.Cells[5][8].Matched);
    EXPECT_EQ(calls, std::vector<std::string>{"glide"});
    game.BoardChanged = true;
    game.GameTick();
    EXPECT_TRUE(game.Cells[5][8].Matched);
    EXPECT_EQ(calls, (std::vector<std::string>{"glide", "glide", "gravity"}));
    game.ResetGrid();
    game.BuildRings();
    word(5, 8, 1, 0, "CATS");
    host.windowEnabled = false;  // the window is closing
    game.BoardChanged = true;
    game.GameTick();
    EXPECT_FALSE(game.Cells[5][8].Matched);
}

TEST_F(ScoringTest, ClockCountsDownAndEndsTheGame) {
    std::vector<std::string> records;
    game.RecordGame = [&](const std::string& r) { records.push_back(r); };
    options.setText(Opt::Format, "Center");
    game.ModeMenuEnabled = false;
    game.TimeLimitMs = 545500;
    game.gTimerTimer();
    EXPECT_EQ(game.ClockText, "09:05");
    game.TimeLimitMs = 1400;  // under a second left after this tick
    game.gTimerTimer();
    EXPECT_EQ(host.flashes.back(), "Time's up - Game is Over !");
    EXPECT_EQ(records, std::vector<std::string>{"F"});
    // A new game has begun with its own time allowed.
    EXPECT_EQ(game.ClockText, "03:59");
    EXPECT_EQ(game.TimeLimitMs, 4u * 60000 - 500);
    // Less than the timer's half second left ends at zero, never wrapping round.
    game.TimeLimitMs = 300;
    game.gTimerTimer();
    EXPECT_EQ(records.size(), 2u);
    EXPECT_EQ(game.TimeLimitMs, 4u * 60000 - 500);
    // No game is running while the Mode menu is enabled.
    game.ModeMenuEnabled = true;
    game.TimeLimitMs = 5000;
    game.gTimerTimer();
    EXPECT_EQ(game.TimeLimitMs, 5000u);
}

TEST_F(ScoringTest, AdvanceLevelWrapsPastTheLastLayout) {
    options.setText(Opt::Format, "Almost Full");
    game.Level = 55;
    game.AdvanceLevel();
    EXPECT_EQ(game.Level, 0);
    EXPECT_EQ(options.text(Opt::Format), "Random");
    EXPECT_EQ(host.flashes.back(), "Advance to next level");
}

// A whole level of Word mode, played the way a player plays it.
TEST_F(ScoringTest, PlayerClearsAWordLevel) {
    std::vector<std::string> records;
    game.RecordGame = [&](const std::string& r) { records.push_back(r); };
    options.setChecked(Opt::AutoMatch, true);
    options.setText(Opt::Format, "Center");
    game.Level = 4;
    game.New1Click();
    // The level is laid out; for a known game the field is replaced by ATS
    // and the shooter on the left of row 8 holds a C.
    for (int x = 1; x <= game.MaxX; x++)
        for (int y = 1; y <= game.MaxY; y++)
            if (game.Cells[x][y].Occupied) game.ClearCell(x, y);
    word(5, 8, 1, 0, "ATS");
    game.Cells[2][8].Face = "C";
    game.Score = 0;

    pointAt(2, 8);
    ASSERT_TRUE(game.Cells[2][8].Selected);
    game.xGameClick();
    EXPECT_EQ(game.Cells[4][8].Face, "C");
    for (int x = 4; x <= 7; x++)
        EXPECT_TRUE(game.Cells[x][8].Matched) << x;
    EXPECT_EQ(game.Score, -1 + 6);
    EXPECT_EQ(game.RuleText, "       CATS  <6>");

    // The idle tick before the tiles are due removes nothing.
    host.now += 100;
    game.GameTick();
    EXPECT_EQ(game.Cells[5][8].Face, "A");
    // 250 ms after marking the tick clears them, and the empty field
    // advances the level.
    host.now += 200;
    game.GameTick();
    EXPECT_EQ(records, std::vector<std::string>{"W"});
    EXPECT_EQ(game.Level, 5);
    EXPECT_EQ(options.text(Opt::Format), "Scattered 6");
    EXPECT_EQ(host.flashes.back(), "Advance to next level");
    int targets = 0;
    for (int x = 1; x <= game.MaxX; x++)
        for (int y = 1; y <= game.MaxY; y++)
            targets += game.Cells[x][y].Occupied;
    EXPECT_EQ(targets, 6);
    EXPECT_EQ(game.Score, 0);
}

}  // namespace
}  // namespace quellion::test
