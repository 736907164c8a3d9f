// Gravity and gliding on printed boards, and the periodic events: refills,
// the varying target, morphing shooters, the ends of a timed and of a full
// game, and ticks that arrive in the middle of another handler.
#include <algorithm>
#include <set>
#include <utility>

#include "engine/Gravity.h"
#include "engine/engine_fixture.h"

namespace quellion::test {
namespace {

class GravityTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        options.setChecked(Opt::RandomAdditions, false);
        options.setChecked(Opt::PerimeterMorphing, false);
    }
    void gravityOn(const std::string& direction, bool full) {
        options.setText(Opt::lGravity, direction);
        options.setChecked(Opt::FullGravity, full);
        if (game.state().toggles.GravityTag == 1) game.toggleGravity();
        game.toggleGravity();
    }
    // The field inside the rings, one line a row.
    std::string field() const {
        const Board& b = game.board();
        std::string out;
        for (int y = b.Rings + 1; y <= b.MaxY - b.Rings; y++) {
            for (int x = b.Rings + 1; x <= b.MaxX - b.Rings; x++) {
                const std::string& f = b.at(x, y).Face;
                out += f.empty() ? '.' : f[0];
            }
            out += '\n';
        }
        return out;
    }
    // The field as rows of text, laid from a picture of it.
    void layField(const std::vector<std::string>& rows) {
        for (size_t r = 0; r < rows.size(); r++)
            for (size_t c = 0; c < rows[r].size(); c++)
                if (rows[r][c] != '.')
                    target(3 + static_cast<int>(c), 3 + static_cast<int>(r),
                           std::string(1, rows[r][c]));
    }
};

TEST_F(GravityTest, DownMovesOnlyTilesThatTouchNoOther) {
    gravityOn("Down", false);
    // A free A; B and C touch at a corner, D and E side by side, F above F:
    // they all stay.
    layField({"...............", "..A..........F.", "......B......F.", ".......C..DE..."});
    game.periodicTick();
    EXPECT_EQ(field(),
              "...............\n"
              ".............F.\n"
              "......B......F.\n"
              ".......C..DE...\n"
              "...............\n"
              "...............\n"
              "...............\n"
              "...............\n"
              "...............\n"
              "...............\n"
              "..A............\n");
}

TEST_F(GravityTest, FullGravityBringsAStackDownOneTileAPass) {
    gravityOn("Down", true);
    layField({"", "", "..A", "..B", "", "", "", "", "", "", "..C"});
    game.periodicTick();
    EXPECT_EQ(field().substr(16 * 2, 16 * 9),
              "..A............\n"
              "...............\n"
              "...............\n"
              "...............\n"
              "...............\n"
              "...............\n"
              "...............\n"
              "..B............\n"
              "..C............\n");
    game.periodicTick();
    EXPECT_EQ(field().substr(16 * 8, 16 * 3),
              "..A............\n"
              "..B............\n"
              "..C............\n");
}

TEST_F(GravityTest, AHotSpotPullsDiagonallyThenStraightAndTheTileRests) {
    // "Center" on the 19 x 15 grid is column 9, row 6.
    gravityOn("Center", false);
    target(4, 12, "A");
    game.periodicTick();
    EXPECT_EQ(game.board().at(8, 7).Face, "A");
    const std::string rested = field();
    game.periodicTick();
    EXPECT_EQ(field(), rested);
}

TEST_F(GravityTest, ACornerHotSpotStopsTheWalkAtTheFieldsEdge) {
    gravityOn("Top Left", false);
    target(6, 8, "A");
    game.periodicTick();
    EXPECT_EQ(game.board().at(3, 5).Face, "A");
    EXPECT_EQ(game.board().at(2, 4).Face.size(), 1u);  // the ring is untouched
}

TEST_F(GravityTest, EveryPullBringsALoneTileToTheFieldsEdge) {
    // The field is columns 3..17 and rows 3..13 of the 19 x 15 grid. The
    // right-hand corners' hot spots lie in column 17 (rows 0 and 12), so a
    // tile of that column walks straight along it.
    struct Case {
        const char* direction;
        int fromX, fromY, toX, toY;
    } cases[] = {
        {"Right", 6, 8, 17, 8},       {"Left", 17, 8, 3, 8},        {"Down", 17, 5, 17, 13},
        {"Up", 17, 10, 17, 3},        {"Top Right", 17, 10, 17, 3}, {"Bottom Right", 17, 5, 17, 11},
        {"Top Right", 14, 10, 16, 3}, {"Bottom Left", 6, 6, 3, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.direction) + " from " + std::to_string(c.fromX) + "," +
                     std::to_string(c.fromY));
        relay();
        gravityOn(c.direction, false);
        target(c.fromX, c.fromY, "A");
        game.periodicTick();
        EXPECT_EQ(game.board().at(c.toX, c.toY).Face, "A");
        EXPECT_EQ(game.board().CountOccupied(), 1);
    }
}

TEST_F(GravityTest, TheHotSpotFollowsTheStoredDirection) {
    int col, row;
    HotSpot("Center", 20, 16, col, row);
    EXPECT_EQ(col, 9);
    EXPECT_EQ(row, 7);
    HotSpot("Top Left", 20, 16, col, row);
    EXPECT_EQ(col * 100 + row, 0);
    HotSpot("Bottom Right", 20, 16, col, row);
    EXPECT_EQ(col, 18);
    EXPECT_EQ(row, 13);
}

TEST_F(GravityTest, TheGameTickLetsTilesFallOnceAMatchIsRemoved) {
    gravityOn("Down", true);
    options.setChecked(Opt::AutoMatch, true);
    word(5, 13, 1, 0, "ATS");
    target(5, 11, "X");
    target(5, 12, "Q");
    shoot(2, 13, "C");
    ASSERT_EQ(matched(4, 13, 1, 0, 4), "mmmm");
    platform.now += 300;
    game.idle();
    // The match went and the lowest tile of the stack above it came down;
    // the one above follows at the next pass.
    EXPECT_EQ(field().substr(16 * 8, 16 * 3),
              "..X............\n"
              "...............\n"
              "..Q............\n");
}

TEST_F(GravityTest, AnIsolatedTileGlidesAlongItsHeadingWhileGravityIsOff) {
    options.setChecked(Opt::MoveSingles, true);
    target(5, 8, "A");
    cell(5, 8).Heading = East;
    target(12, 8, "B");
    target(6, 11, "C");  // a layout tile without a heading stays
    game.idle();
    EXPECT_EQ(game.board().at(11, 8).Face, "A");
    EXPECT_TRUE(game.board().at(6, 11).Occupied);
    target(4, 5, "D");
    cell(4, 5).Heading = North;
    game.idle();
    EXPECT_EQ(game.board().at(4, 3).Face, "D");  // stops before the ring
}

TEST_F(GravityTest, TurningGravityOffAndOnKeepsTheDirection) {
    gravityOn("Left", false);
    game.toggleGravity();
    EXPECT_EQ(game.state().toggles.GravityTag, 0);
    game.toggleGravity();
    EXPECT_EQ(game.state().toggles.GravityDir, "Left");
    EXPECT_EQ(options.itemIndex(Opt::Gravity), 1);
}

using EventsTest = GravityTest;

TEST_F(EventsTest, APlacedTargetIsFilledOnceItsTimeHasCome) {
    options.setChecked(Opt::PermitTargets, true);
    // A blank has no value: gravity leaves it where the player put it.
    gravityOn("Down", false);
    fire(8, 8);
    ASSERT_EQ(game.board().at(8, 8).Face, " ");
    game.periodicTick();
    game.idle();
    EXPECT_EQ(game.board().at(8, 8).Face, " ");
    EXPECT_EQ(game.board().CountOccupied(), 1);
    game.toggleGravity();
    platform.now += 2000;
    game.periodicTick();
    const Cell& c = game.board().at(8, 8);
    // A letter A..Z, or the cell emptied one time in ten.
    EXPECT_TRUE(c.Face.empty() || (c.Face[0] >= 'A' && c.Face[0] <= 'Z')) << c.Face;
    EXPECT_EQ(c.Expiry, 0u);
}

TEST_F(EventsTest, RandomAdditionsStopAtTwentyTargets) {
    options.setChecked(Opt::RandomAdditions, true);
    for (int i = 0; i < 400; i++)
        game.periodicTick();
    EXPECT_EQ(game.board().CountOccupied(), 20);
}

TEST_F(EventsTest, TheAddItUpTargetVariesWithinTheRangeMatchingReads) {
    options.setChecked(Opt::MathAddItUp, true);
    options.setChecked(Opt::VariableTarget, true);
    options.setValue(Opt::MaxNumber, 99);
    game.changeMode(Mode::Math);
    relay();
    std::set<int> seen;
    for (int i = 0; i < 300; i++) {
        game.periodicTick();
        const int t = options.value(Opt::MathTarget);
        seen.insert(t);
        ASSERT_EQ(game.frame().bonus.caption, std::to_string(t));
        ASSERT_GE(t, 10);
        ASSERT_LE(t, 30);
    }
    EXPECT_GT(seen.size(), 3u);
    EXPECT_EQ(game.frame().bonus.hint, "Target is now " + game.frame().bonus.caption);

    // Each change names a new number, and the one just above the current
    // target can come up: with 10 and 11 to choose from, they take turns.
    options.setValue(Opt::MaxNumber, 12);
    options.setValue(Opt::MathTarget, 10);
    game.newGame();
    std::vector<int> shown{options.value(Opt::MathTarget)};
    auto bonusChanges = [this] {
        return std::count(frameView.changes.begin(), frameView.changes.end(), FramePart::Bonus);
    };
    for (int i = 0; i < 300; i++) {
        const auto before = bonusChanges();
        game.periodicTick();
        if (bonusChanges() > before) shown.push_back(options.value(Opt::MathTarget));
    }
    ASSERT_GT(shown.size(), 3u);
    for (size_t k = 1; k < shown.size(); k++)
        ASSERT_EQ(shown[k], shown[k - 1] == 10 ? 11 : 10) << "change " << k;

    // No other target to take: it stays, and the tick ends.
    options.setValue(Opt::MaxNumber, 10);
    options.setValue(Opt::MathTarget, 10);
    game.newGame();
    for (int i = 0; i < 100; i++)
        game.periodicTick();
    EXPECT_EQ(options.value(Opt::MathTarget), 10);

    // Equations have no target to vary.
    options.setChecked(Opt::MathEquations, true);
    game.newGame();
    for (int i = 0; i < 100; i++)
        game.periodicTick();
    EXPECT_EQ(game.frame().bonus.caption, "+ - \xD7 \xF7");
}

TEST_F(EventsTest, CardTargetsVaryWithinTheCardRange) {
    options.setChecked(Opt::CardMath, true);
    options.setChecked(Opt::CardVariableTarget, true);
    game.changeMode(Mode::Card);
    for (int i = 0; i < 300; i++) {
        game.periodicTick();
        const int t = options.value(Opt::CardTarget);
        ASSERT_EQ(game.frame().bonus.caption, std::to_string(t));
        ASSERT_GE(t, 10);
        ASSERT_LE(t, 19);
    }
}

TEST_F(EventsTest, AMorphedWordShooterHasTheValueOfAFreshRingTile) {
    options.setChecked(Opt::PerimeterMorphing, true);
    game.newGame();
    game.pointerMoved(0, 0);
    // Every shooter's value is its letter's; the one that morphs drops to 0.
    for (int i = 0; i < 5; i++) {
        const Board& b = game.board();
        std::vector<std::pair<int, int>> before;
        for (int x = 1; x <= b.MaxX; x++)
            for (int y = 1; y <= b.MaxY; y++)
                if (b.at(x, y).Shootable) {
                    game.editBoard().Cells[x][y].Value = 99;
                    before.emplace_back(x, y);
                }
        game.periodicTick();
        int morphed = 0;
        for (const auto& [x, y] : before)
            if (b.at(x, y).Value != 99) {
                morphed++;
                EXPECT_EQ(b.at(x, y).Value, 0) << x << "," << y;
                EXPECT_FALSE(b.at(x, y).Face.empty());
            }
        EXPECT_EQ(morphed, 1);
    }
}

TEST_F(EventsTest, MorphingChangesOneShooterAndEndsOnEveryBoard) {
    options.setChecked(Opt::PerimeterMorphing, true);
    game.newGame();
    game.pointerMoved(0, 0);
    for (int i = 0; i < 20; i++) {
        const std::string before = game.board().Print();
        game.periodicTick();
        const std::string after = game.board().Print();
        int changed = 0;
        for (size_t k = 0; k < before.size(); k++)
            changed += before[k] != after[k];
        ASSERT_LE(changed, 1);
    }
    // No free shooter at all: the tick morphs nothing and ends.
    for (auto& column : game.editBoard().Cells)
        for (auto& c : column)
            c.Shootable = false;
    const std::string before = game.board().Print();
    game.periodicTick();
    EXPECT_EQ(game.board().Print(), before);

    // Every block colour alike: a block keeps its colour and the tick ends.
    options.setChecked(Opt::BlockSolid, true);
    for (Opt o :
         {Opt::BlockColor1, Opt::BlockColor2, Opt::BlockColor3, Opt::BlockColor4, Opt::BlockColor5})
        options.setValue(o, RGB(0, 128, 0));
    options.setValue(Opt::Colors, 5);
    game.changeMode(Mode::Block);
    for (int i = 0; i < 20; i++)
        game.periodicTick();
}

TEST_F(EventsTest, AFullFieldEndsTheGameWithoutARecordAndResetsTheScore) {
    // One open cell, at any corner of the field, keeps the game going.
    for (const auto& [openX, openY] : {std::pair{3, 3}, {17, 3}, {3, 13}, {17, 13}}) {
        SCOPED_TRACE(std::to_string(openX) + "," + std::to_string(openY));
        relay();
        for (int x = 3; x <= 17; x++)
            for (int y = 3; y <= 13; y++)
                if (x != openX || y != openY) target(x, y, "Z");
        game.idle();
        game.periodicTick();
        EXPECT_EQ(std::count(frameView.flashes.begin(), frameView.flashes.end(),
                             "All full - Game Over !"),
                  0);
        EXPECT_EQ(game.board().CountOccupied(), 15 * 11 - 1);
    }
    relay();
    for (int x = 3; x <= 17; x++)
        for (int y = 3; y <= 13; y++)
            target(x, y, "Z");
    game.idle();  // the board is seen, nothing matches
    game.askBonusWord();
    ASSERT_EQ(game.score(), -5);
    // A second periodic tick, a clock tick and a click in the middle of the
    // handler's waits are dropped: one game over, one new game.
    platform.scripted = {[this] { game.periodicTick(); }, [this] { game.clockTick(); },
                         [this] { game.click(); }};
    game.periodicTick();
    std::vector<std::string> flashes;
    for (const auto& f : frameView.flashes)
        if (f == "All full - Game Over !") flashes.push_back(f);
    EXPECT_EQ(flashes.size(), 1u);
    EXPECT_EQ(game.score(), 0);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(game.phase(), Phase::Playing);
    EXPECT_LT(game.board().CountOccupied(), 15 * 11);
    const int interval = platform.timers[TimerId::Periodic];
    EXPECT_GE(interval, 3000);
    EXPECT_LE(interval, 6000);
}

TEST_F(EventsTest, ATimedGameEndsWithItsRecordAndANewGame) {
    options.setChecked(Opt::Timer, true);
    game.newGame();
    EXPECT_EQ(game.frame().clockText.substr(0, 2), "03");
    for (int i = 0; i < 1000 && records.empty(); i++) {
        platform.now += 500;
        game.clockTick();
    }
    ASSERT_EQ(records, std::vector<std::string>{"F"});
    EXPECT_EQ(lastFlash().empty(), false);
    EXPECT_EQ(game.phase(), Phase::Playing);
    EXPECT_GT(game.state().TimeLimitMs, 60000u);
}

TEST_F(EventsTest, QuitDuringAMorphFlashLeavesTheResetBoardAlone) {
    options.setChecked(Opt::PerimeterMorphing, true);
    game.newGame();
    game.pointerMoved(0, 0);
    bool quitDone = false;
    // The first message is the handler's own; the quit arrives in the flash.
    platform.scripted = {[] {},
                         [&] {
                             game.quit();
                             quitDone = true;
                         }};
    game.periodicTick();
    ASSERT_TRUE(quitDone);
    const std::string board = game.board().Print();
    EXPECT_EQ(board.find_first_not_of(".\n"), std::string::npos) << board;
}

}  // namespace
}  // namespace quellion::test
