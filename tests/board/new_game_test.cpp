// A new game in each mode: sizes, goals, timers, guards and the forced
// options of Block Release.
#include <gtest/gtest.h>

#include "support/FakeHost.h"

namespace quellion::test {
namespace {

// Fixture for every test here: game, options and host come from GameFixture, and SetUp points the
// game at the test data folder and picks the "Center" layout, so a test that sets no Format starts
// from Center.
class NewGameTest : public ::testing::Test, public GameFixture {
  protected:
    void SetUp() override {
        game.AppDir = QUELLION_DATA_DIR;
        options.setText(Opt::Format, "Center");
    }
    // Counts occupied cells over columns 1..MaxX and rows 1..MaxY, so the grid is indexed from 1
    // and row or column 0 is never counted.
    int occupied() const {
        int n = 0;
        for (int x = 1; x <= game.MaxX; x++)
            for (int y = 1; y <= game.MaxY; y++)
                n += game.Cells[x][y].Occupied;
        return n;
    }
};

// Every mode is started on the same game object in turn, so each case begins from the board the
// previous case left behind.
TEST_F(NewGameTest, EachModeBuildsItsBoard) {
    struct Case {
        Mode mode;
        const char* caption;
        char blockKind;
        int tileW, tileH;
    } cases[] = {
        {Mode::Word, "Word Quellion", ' ', 22, 22},
        {Mode::Math, "Math Quellion", ' ', 22, 22},
        {Mode::Card, "Rummy Quellion", ' ', 24, 27},
        {Mode::Block, "Block Quellion", 'B', 22, 22},
        {Mode::BlockRelease, "Block Quellion", 'P', 22, 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        game.mode = c.mode;
        game.New1Click();
        EXPECT_EQ(game.Caption, c.caption);
        EXPECT_EQ(host.captions.back(), c.caption);
        EXPECT_EQ(game.BlockKind, c.blockKind);
        EXPECT_EQ(game.TileW, c.tileW);
        EXPECT_EQ(game.TileH, c.tileH);
        // The window is 19 tile columns wide plus 24 pixels: with Card tiles 24 * 19 + 24 = 480,
        // with the others 22 * 19 + 24 = 442.
        EXPECT_EQ(host.width, c.tileW * 19 + 24);
        // The height is 15 tile rows plus 104 pixels: 22 * 15 + 104 = 434 for square tiles, 27 *
        // 15 + 104 = 509 for cards.
        EXPECT_EQ(host.height, c.tileH * 15 + 104);
        EXPECT_TRUE(game.GameStarted);
        EXPECT_FALSE(game.NewGameBusy);
        EXPECT_TRUE(game.xGameEnabled);
        EXPECT_TRUE(host.idleInstalled);
        EXPECT_TRUE(host.commands[Command::NewGame]);
        EXPECT_FALSE(host.commands[Command::Mode]);
        EXPECT_TRUE(host.commands[Command::Quit]);
        EXPECT_FALSE(options.boxEnabled("gSettings"));
        EXPECT_FALSE(options.boxEnabled("gMatch"));
        // Without the Timer option no clock timer is installed; exactly one periodic timer exists,
        // with a value between 1000 and 20000, plus one banner timer.
        EXPECT_EQ(host.timers.count(TimerId::Clock), 0u);
        ASSERT_EQ(host.timers.count(TimerId::Periodic), 1u);
        EXPECT_GE(host.timers[TimerId::Periodic], 1000);
        EXPECT_LE(host.timers[TimerId::Periodic], 20000);
        EXPECT_EQ(host.timers.count(TimerId::Banner), 1u);
        // Every ring cell outside the corners holds a shooter tile.
        for (int x = 1; x <= 19; x++)
            for (int y = 1; y <= 15; y++)
                if (game.Cells[x][y].Perimeter && !game.InCornerSquare(x, y)) {
                    EXPECT_FALSE(game.Cells[x][y].Face.empty());
                }
        // Block Release lays out its own pattern (see BlockReleaseForcesItsOptions), so the Center
        // layout's five occupied cells and minimum score of 25 are checked only for the other
        // modes.
        if (c.mode != Mode::BlockRelease) {
            EXPECT_EQ(occupied(), 5);
            EXPECT_EQ(game.MinAdvance, 25);
        }
        // Options are reset between modes and Format is set to Center again, so every case starts
        // from the same options the first one had.
        options.reset();
        options.setText(Opt::Format, "Center");
    }
}

// Expected minutes and minimum score for each layout at the default ring depth; Corners gets the
// same time as Center but a lower minimum score.
TEST_F(NewGameTest, TimeLimitFollowsTheTargetCount) {
    struct Case {
        const char* layout;
        uint32_t minutes;
        int minAdvance;
    } cases[] = {{"Center", 4, 25}, {"Almost Full", 29, 585}, {"Corners", 4, 20}};
    for (const auto& c : cases) {
        options.setText(Opt::Format, c.layout);
        game.New1Click();
        // The clock handler has already taken its first half second off.
        EXPECT_EQ(game.TimeLimitMs, c.minutes * 60000 - 500) << c.layout;
        EXPECT_EQ(game.MinAdvance, c.minAdvance) << c.layout;
        EXPECT_EQ(game.strip.counterHint,
                  "Minimum score to advance to next level is " + std::to_string(c.minAdvance));
    }
    // One ring with Almost Full gives more targets, which brings the cap on the time limit into
    // play.
    options.setValue(Opt::nRings, 1);
    options.setText(Opt::Format, "Almost Full");
    game.New1Click();  // 143 targets: 35 minutes, cut to 30
    // 30 * 60000 - 500 = 1799500 ms, which the clock shows as 29:59.
    EXPECT_EQ(game.TimeLimitMs, 30u * 60000 - 500);
    EXPECT_EQ(game.ClockText, "29:59");
}

// The Timer option makes the clock strip visible and installs the clock timer at 500; the Center
// game's four minutes, less the first half second, show as 03:59.
TEST_F(NewGameTest, TimeLimitOptionShowsTheClockAndStartsIt) {
    options.setChecked(Opt::Timer, true);
    game.New1Click();
    EXPECT_TRUE(game.strip.clockVisible);
    EXPECT_EQ(host.timers[TimerId::Clock], 500);
    EXPECT_EQ(game.ClockText, "03:59");
}

TEST_F(NewGameTest, ANestedNewGameIsIgnored) {
    // A message that arrives while the board is being built asks for
    // another new game, as a key press on F2 would.
    int nested = 0;
    // The handler captures itself by reference so it can queue itself again: it waits, message by
    // message, until a build is in progress, then calls New1Click from inside it.
    std::function<void()> pressF2 = [&] {
        if (!game.NewGameBusy) {
            host.scripted.push_back(pressF2);
            return;
        }
        const uint32_t before = game.TimeLimitMs;
        game.New1Click();
        // The inner call must change nothing, so the time limit after it equals the one before it.
        EXPECT_EQ(game.TimeLimitMs, before);
        nested++;
    };
    host.scripted.push_back(pressF2);
    game.New1Click();
    // The inner call ran exactly once, and only the outer game set a window caption.
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(host.captions.size(), 1u);
}

// With Size3 and Size4 green, the last green panel sets CellWH to 26.
TEST_F(NewGameTest, TileSizeComesFromTheLastGreenPanel) {
    options.setValue(Opt::Size2, 0x0082AAFF);
    options.setValue(Opt::Size3, kGreen);
    options.setValue(Opt::Size4, kGreen);
    game.New1Click();
    EXPECT_EQ(game.CellWH, 26);
    for (Opt o : {Opt::Size1, Opt::Size2, Opt::Size3, Opt::Size4})
        options.setValue(o, 0x0082AAFF);
    game.New1Click();
    EXPECT_EQ(game.CellWH, 26);  // no green panel keeps the size
    // With only Size1 green, CellWH becomes 18, yet the card window is still sized from 24 by 27
    // tiles, so CellWH does not set the card window.
    options.setValue(Opt::Size1, kGreen);
    game.mode = Mode::Card;
    game.New1Click();
    EXPECT_EQ(game.CellWH, 18);
    EXPECT_EQ(host.width, 24 * 19 + 24);
    EXPECT_EQ(host.height, 27 * 15 + 104);
}

// Block Release overwrites the ring depth, colours, minimum blocks, three checkboxes, gravity
// settings and the chosen "Pyramid" layout with its own fixed values.
TEST_F(NewGameTest, BlockReleaseForcesItsOptions) {
    options.setValue(Opt::nRings, 3);
    options.setValue(Opt::Colors, 9);
    options.setValue(Opt::MinBlocks, 5);
    options.setText(Opt::Format, "Pyramid");
    game.mode = Mode::BlockRelease;
    game.New1Click();
    EXPECT_EQ(options.value(Opt::nRings), 2);
    EXPECT_EQ(options.value(Opt::Colors), 5);
    EXPECT_EQ(options.value(Opt::MinBlocks), 3);
    EXPECT_TRUE(options.checked(Opt::PerimeterMorphing));
    EXPECT_TRUE(options.checked(Opt::RandomAdditions));
    EXPECT_TRUE(options.checked(Opt::FullGravity));
    EXPECT_EQ(options.text(Opt::lGravity), "Down");
    EXPECT_EQ(game.GravityTag, 1);
    EXPECT_EQ(options.text(Opt::Gravity), "On");
    EXPECT_EQ(game.BlockColors.size(), 5u);
    EXPECT_EQ(game.LayoutName, "BP");
    // Row 4 holds the release marker at every second column from 7 to 13, with neither a tile
    // colour nor a base colour.
    for (int x : {7, 9, 11, 13}) {
        const tCell& c = game.Cells[x][4];
        EXPECT_EQ(c.Face, std::string(1, kReleaseMarker)) << x;
        EXPECT_EQ(c.TileColor, kNoColour);
        EXPECT_EQ(c.BaseColor, kNoColour);
    }
}

TEST_F(NewGameTest, MathAndCardRulesSetTheBonusLabel) {
    game.mode = Mode::Math;
    game.New1Click();
    EXPECT_EQ(game.Bonus.caption, "+ - \xD7 \xF7");
    EXPECT_EQ(game.RuleText, "Line up 3 numbers into valid equation");
    options.setChecked(Opt::MathAddItUp, true);
    options.setValue(Opt::MathTarget, 17);
    game.New1Click();
    EXPECT_EQ(game.Bonus.tag, 17);
    EXPECT_EQ(game.Bonus.caption, "17");
    EXPECT_EQ(game.Bonus.hint, "Line up at least 2 numbers that will add up to 17");

    game.mode = Mode::Card;
    game.New1Click();
    EXPECT_TRUE(game.Bonus.visible);
    EXPECT_EQ(game.Bonus.caption, "");
    EXPECT_EQ(game.Bonus.hint, "");
    options.setChecked(Opt::CardMath, true);
    game.New1Click();
    EXPECT_EQ(game.Caption, "Card Quellion");
    EXPECT_EQ(game.Bonus.hint, "Line up at least 2 cards that will form 15");
}

// Columns are clamped to 16..26 and rows to 10..26; a value inside the range passes unchanged, and
// a negative one is raised to the lower bound.
TEST_F(NewGameTest, RowsAndColumnsAreKeptWithinTheGrid) {
    EXPECT_EQ(ClampColumns(12), 16);
    EXPECT_EQ(ClampColumns(40), 26);
    EXPECT_EQ(ClampColumns(19), 19);
    EXPECT_EQ(ClampRows(3), 10);
    EXPECT_EQ(ClampRows(15), 15);
    EXPECT_EQ(ClampRows(99), 26);
    EXPECT_EQ(ClampRows(-5), 10);
}

// For every layout, every ring depth from 1 to 3 and both the smallest and largest grids, the
// board is rebuilt by hand after a normal new game; each rebuild must return and leave NewGameBusy
// clear.
TEST_F(NewGameTest, EveryLayoutAndDepthCompletesOnTheSmallestAndLargestBoards) {
    for (const auto& name : FormatNames())
        for (int R = 1; R <= 3; R++)
            for (auto [w, h] : {std::pair{16, 10}, {26, 26}}) {
                options.setValue(Opt::nRings, R);
                options.setText(Opt::Format, name);
                game.New1Click();
                // The size is forced after New1Click, so ResetGrid, BuildRings and LayOutPattern
                // run, in this order, on a grid size the options did not choose.
                game.MaxX = static_cast<uint16_t>(w);
                game.MaxY = static_cast<uint16_t>(h);
                game.ResetGrid();
                game.BuildRings();
                game.LayOutPattern();
                EXPECT_FALSE(game.NewGameBusy);
            }
}

}  // namespace
}  // namespace quellion::test
