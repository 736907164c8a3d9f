// The game tick: removal of due matches, shooters hidden by targets, the
// clock of the time limit and the level's end.
#include "engine/Tick.h"

#include <algorithm>
#include <utility>

#include "engine/engine_fixture.h"

namespace quellion::test {
namespace {

using TickTest = EngineTest;

TEST(DueMatches, AreMatchedTilesWhoseTimeHasPassed) {
    struct Case {
        bool matched;
        uint32_t expiry, now;
        bool due;
    } cases[] = {
        {true, 999, 1000, true},
        {true, 1000, 1000, false},
        {true, 1001, 1000, false},
        {true, 0, 1000, true},  // matched without a removal time
        {true, 0x7FFFFFFFu, 0x7FFFFFF0u, false},
        {false, 5, 1000, false},
        // Across the point where the counter reads negative as a signed value
        // (24.8 days of uptime) a tile still waits for its time.
        {true, 0x80000010u, 0x80000000u, false},
        {true, 0x80000010u, 0x7FFFFFF0u, false},
        {true, 0x7FFFFFF0u, 0x80000005u, true},
        // And across the counter's wrap to 0 (49.7 days).
        {true, 0x00000005u, 0xFFFFFFF0u, false},
        {true, 0xFFFFFF00u, 1000, true},
        {true, 0xFFFFFFF0u, 0x00000010u, true},
    };
    for (const auto& c : cases) {
        Cell cell;
        cell.Matched = c.matched;
        cell.Expiry = c.expiry;
        EXPECT_EQ(IsDue(cell, c.now), c.due) << c.expiry << " at " << c.now;
    }
}

TEST_F(TickTest, MatchedTilesGoAQuarterSecondAfterTheShot) {
    options.setChecked(Opt::AutoMatch, true);
    word(5, 8, 1, 0, "ATS");
    target(10, 12, "X");  // keeps the field from clearing
    shoot(2, 8, "C");
    ASSERT_EQ(matched(4, 8, 1, 0, 4), "mmmm");
    platform.now += 100;
    game.idle();
    EXPECT_EQ(game.board().at(5, 8).Face, "A");
    platform.now += 200;
    game.idle();
    for (int x = 4; x <= 7; x++)
        EXPECT_TRUE(game.board().at(x, 8).Face.empty()) << x;
    EXPECT_FALSE(game.board().at(4, 8).Occupied);
    EXPECT_EQ(game.board().at(10, 12).Face, "X");
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(game.state().Level, 1);
}

TEST_F(TickTest, WithoutAutomaticRemovalMarkedTilesWaitForAClick) {
    options.setValue(Opt::minAccept, 3);
    word(5, 8, 1, 0, "ATS");
    shoot(2, 8, "C");
    ASSERT_EQ(matched(4, 8, 1, 0, 4), "mmmm");
    platform.now += 5000;
    game.idle();
    game.idle();
    EXPECT_EQ(matched(4, 8, 1, 0, 4), "mmmm");
}

TEST_F(TickTest, ShootersNextToATargetAreHidden) {
    target(3, 8, "Q");        // beside the shooter (2, 8)
    word(8, 13, 1, 0, "RS");  // above the bottom shooters (8, 14) and (9, 14)
    word(17, 5, 0, 1, "TU");  // beside the right shooters (18, 5) and (18, 6)
    target(10, 5, "X");
    shoot(10, 2, "Z");  // lands on (10, 4)
    game.idle();
    EXPECT_TRUE(game.board().at(2, 8).Blocked);
    EXPECT_FALSE(game.board().at(2, 9).Blocked);
    EXPECT_FALSE(game.board().at(10, 2).Blocked);
    for (const auto& [x, y] : {std::pair{8, 14}, {9, 14}, {18, 5}, {18, 6}})
        EXPECT_TRUE(game.board().at(x, y).Blocked) << x << "," << y;
    // Only shooters are hidden: a blocked cell is not painted, and the
    // targets beside one another stay in sight.
    for (const auto& [x, y] : {std::pair{8, 13}, {9, 13}, {17, 5}, {17, 6}, {10, 4}, {10, 5}})
        EXPECT_FALSE(game.board().at(x, y).Blocked) << x << "," << y;

    game.editBoard().ClearCell(3, 8);
    shoot(10, 2, "Z");  // lands on (10, 3), beside its shooter
    view.drawn.clear();
    game.idle();
    EXPECT_FALSE(game.board().at(2, 8).Blocked);
    EXPECT_TRUE(game.board().at(10, 2).Blocked);
    EXPECT_NE(std::find(view.drawn.begin(), view.drawn.end(), std::make_pair(2, 8)),
              view.drawn.end());
}

TEST_F(TickTest, ATickReadsTheBoardOnlyAfterAChange) {
    options.setChecked(Opt::AutoMatch, true);
    word(5, 8, 1, 0, "CATS");  // laid by hand: no shot read it
    game.idle();
    EXPECT_EQ(matched(5, 8, 1, 0, 4), "....");
    target(10, 5, "X");
    shoot(10, 2, "Z");
    game.idle();
    EXPECT_EQ(matched(5, 8, 1, 0, 4), "mmmm");

    // Nor once the window is closing.
    relay();
    word(5, 8, 1, 0, "CATS");
    target(10, 5, "X");
    shoot(10, 2, "Z");
    ASSERT_EQ(game.board().at(10, 4).Face, "Z");
    game.close();
    game.idle();
    EXPECT_EQ(matched(5, 8, 1, 0, 4), "....");
}

TEST_F(TickTest, TheClockCountsDownAndEndsTheGameWithLessThanASecondLeft) {
    // Five targets allow four minutes, and the set-up's own tick has taken
    // half a second.
    ASSERT_EQ(game.state().TimeLimitMs, 4u * 60000 - 500);
    EXPECT_EQ(game.frame().clockText, "03:59");
    auto tickAfter = [&](uint32_t ms) {
        platform.now += ms;
        game.clockTick();
    };
    tickAfter(500);
    EXPECT_EQ(game.frame().clockText, "03:59");
    tickAfter(500);
    EXPECT_EQ(game.frame().clockText, "03:58");
    // The clock reads "00:00" while the message shows.
    std::string clockDuringMessage;
    while (game.state().TimeLimitMs > 1000)
        tickAfter(500);
    EXPECT_EQ(game.frame().clockText, "00:01");
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(frameView.flashes.empty());
    platform.scripted.push_back([&] { clockDuringMessage = game.frame().clockText; });
    tickAfter(500);
    EXPECT_EQ(clockDuringMessage, "00:00");
    EXPECT_EQ(lastFlash(), "Time's up - Game is Over !");
    EXPECT_EQ(records, std::vector<std::string>{"F"});
    // A new game has begun with its own time allowed.
    EXPECT_EQ(game.phase(), Phase::Playing);
    EXPECT_EQ(game.frame().clockText, "03:59");
    EXPECT_EQ(game.state().TimeLimitMs, 4u * 60000 - 500);
}

TEST_F(TickTest, TheClockChargesTheTimeThatPassedHoweverItsTicksArrive) {
    // Ticks come late while a handler lets messages run, several at once
    // when it returns, and not at all while another handler runs; the
    // counter also wraps round zero on the way.
    platform.now = 0xFFFFFFFFu - 7000u;
    game.newGame();
    const uint32_t start = game.state().TimeLimitMs;
    const uint32_t gaps[] = {500, 1700, 3, 0, 2, 900, 4100, 1, 499, 12000, 500, 37, 7763};
    uint32_t played = 0;
    for (uint32_t gap : gaps) {
        platform.now += gap;
        played += gap;
        game.clockTick();
    }
    EXPECT_EQ(start - game.state().TimeLimitMs, played);

    // A tick that falls inside another handler is dropped; the next one
    // charges its time too.
    platform.scripted.push_back([&] {
        platform.now += 800;
        game.clockTick();
    });
    const uint32_t before = game.state().TimeLimitMs;
    const uint32_t from = platform.now;
    game.periodicTick();
    platform.now += 200;
    game.clockTick();
    EXPECT_TRUE(platform.scripted.empty());
    EXPECT_EQ(before - game.state().TimeLimitMs, platform.now - from);
}

TEST_F(TickTest, TheClockStandsWhileNoGameRuns) {
    game.quit();
    game.clockTick();
    EXPECT_EQ(game.frame().clockText, "00:00");
    game.newGame();
    game.close();
    const uint32_t left = game.state().TimeLimitMs;
    game.clockTick();
    EXPECT_EQ(game.state().TimeLimitMs, left);
}

TEST(TickBeforeAnyGame, TheClockStands) {
    GameFixture f;
    f.game.clockTick();
    EXPECT_EQ(f.game.frame().clockText, "00:00");
    EXPECT_EQ(f.game.state().TimeLimitMs, 0u);
    EXPECT_EQ(f.game.phase(), Phase::Idle);
}

TEST_F(TickTest, ClearingTheFieldWinsTheLevelAndStartsTheNext) {
    struct Case {
        int level;
        const char* nextFormat;
        int nextLevel;
    } cases[] = {{4, "Scattered 6", 5}, {55, "Random", 0}};
    options.setChecked(Opt::AutoMatch, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        records.clear();
        SavedState s = game.saved();
        s.Level = c.level;
        game.restore(s);
        game.newGame();
        relay();
        word(5, 8, 1, 0, "ATS");
        shoot(2, 8, "C");
        platform.now += 300;
        game.idle();
        EXPECT_EQ(records, std::vector<std::string>{"W"});
        EXPECT_EQ(lastFlash(), "Advance to next level");
        EXPECT_EQ(game.state().Level, c.nextLevel);
        EXPECT_EQ(options.text(Opt::Format), c.nextFormat);
        EXPECT_EQ(game.phase(), Phase::Playing);
        EXPECT_EQ(game.score(), 0);
        EXPECT_GT(game.board().CountOccupied(), 0);
        EXPECT_NE(game.state().LayoutName, "Random");
    }
}

// A whole level of Word mode, played the way a player plays it.
TEST_F(TickTest, APlayerClearsAWordLevel) {
    options.setChecked(Opt::AutoMatch, true);
    // From the first level, F3 three times reaches the fourth layout.
    for (int i = 0; i < 3; i++)
        game.nextLevel();
    ASSERT_EQ(game.state().Level, 4);
    ASSERT_EQ(game.state().LayoutName, "Center");
    // For a known game the field is replaced by ATS and the shooter on the
    // left of row 8 holds a C.
    relay();
    word(5, 8, 1, 0, "ATS");
    cell(2, 8).Face = "C";

    pointAt(2, 8);
    ASSERT_EQ(selected(), (std::vector<std::pair<int, int>>{{2, 8}}));
    game.click();
    EXPECT_EQ(game.board().at(4, 8).Face, "C");
    EXPECT_EQ(matched(4, 8, 1, 0, 4), "mmmm");
    EXPECT_EQ(game.score(), -1 + 6);
    EXPECT_EQ(game.frame().ruleText, "       CATS, 6 points");

    // The idle tick before the tiles are due removes nothing.
    platform.now += 100;
    game.idle();
    EXPECT_EQ(game.board().at(5, 8).Face, "A");
    // 250 ms after marking the tick clears them, and the empty field
    // advances the level.
    platform.now += 200;
    game.idle();
    EXPECT_EQ(records, std::vector<std::string>{"W"});
    EXPECT_EQ(game.state().Level, 5);
    EXPECT_EQ(options.text(Opt::Format), "Scattered 6");
    EXPECT_EQ(lastFlash(), "Advance to next level");
    EXPECT_EQ(game.board().CountOccupied(), 6);
    EXPECT_EQ(game.score(), 0);
}

}  // namespace
}  // namespace quellion::test
