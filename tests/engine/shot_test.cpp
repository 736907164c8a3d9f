// Aiming, the shot path under magnetism and deflections, the click and its
// costs, bombs and the refill of the rings.
#include "engine/engine_fixture.h"

namespace quellion::test {
namespace {

using ShotTest = EngineTest;

TEST_F(ShotTest, PathRulesUnderEachSwitchSetting) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> targets;
        int magnetic, deflections;
        int sx, sy;
        const char* landing;
    } cases[] = {
        {"target right ahead", {{3, 8}}, 0, 0, 2, 8, "none"},
        {"no target at all", {}, 0, 0, 2, 8, "none"},
        {"plain stop before a target", {{10, 8}}, 0, 0, 2, 8, "9,8"},
        {"passes a one-cell gap", {{6, 7}, {6, 9}, {10, 8}}, 0, 0, 2, 8, "9,8"},
        {"deflections stop before a gap", {{6, 7}, {6, 9}, {10, 8}}, 0, 1, 2, 8, "5,8"},
        {"magnet holds between two", {{6, 7}, {6, 9}, {10, 8}}, 1, 0, 2, 8, "6,8"},
        {"magnet holds beside one", {{6, 7}, {10, 8}}, 1, 0, 2, 8, "6,8"},
        {"both switches stop one earlier", {{6, 7}, {10, 8}}, 1, 1, 2, 8, "5,8"},
        {"a side target alone is passed", {{6, 7}, {10, 8}}, 0, 1, 2, 8, "9,8"},
        {"target ahead with a side target", {{6, 8}, {6, 7}}, 0, 0, 2, 8, "5,8"},
        {"fired west", {{10, 8}}, 0, 0, 18, 8, "11,8"},
        {"fired south", {{10, 8}}, 0, 0, 10, 2, "10,7"},
        {"fired north", {{10, 8}}, 0, 0, 10, 14, "10,9"},
        {"turns right off a corner", {{8, 8}, {7, 9}, {12, 9}}, 0, 1, 8, 14, "11,9"},
        {"no turn with the magnet on", {{8, 8}, {7, 9}, {12, 9}}, 1, 1, 8, 14, "8,10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.ResetGrid();
        game.BuildRings();
        for (auto [x, y] : c.targets)
            target(x, y, "A");
        game.MagneticTag = c.magnetic;
        game.DeflectionsTag = c.deflections;
        EXPECT_EQ(landing(c.sx, c.sy), c.landing);
    }
}

TEST_F(ShotTest, AimingHighlightsAShooterAndMarksItsLanding) {
    options.setChecked(Opt::MarkTarget, true);
    target(10, 8, "A");
    pointAt(2, 8);
    EXPECT_EQ(game.HoverX, 2);
    EXPECT_TRUE(game.Cells[2][8].Selected);
    EXPECT_EQ(game.Cells[2][8].TileColor, game.style.sTileColor);
    ASSERT_EQ(host.marks.size(), 1u);
    EXPECT_EQ(host.marks[0], std::make_pair(9, 8));
    EXPECT_EQ(game.MarkX, 9);

    // Moving on un-highlights it and erases the mark.
    pointAt(2, 9);
    EXPECT_FALSE(game.Cells[2][8].Selected);
    EXPECT_EQ(game.Cells[2][8].TileColor, game.style.pTileColor);
    EXPECT_EQ(game.HoverX, 0);  // (2, 9) has no target in line
    EXPECT_EQ(game.MarkX, 0);
    EXPECT_EQ(host.erased.back(), std::make_pair(9, 8));

    // An outer-ring tile cannot be aimed; the margin is no cell.
    pointAt(1, 8);
    EXPECT_EQ(game.HoverX, 0);
    game.xGameMouseMove(3, 3);
    EXPECT_EQ(game.HoverX, 0);
}

TEST_F(ShotTest, BlockShooterShowsAPlusWhileAimed) {
    game.mode = Mode::Block;
    game.BlockKind = 'B';
    game.Cells[2][8].Face = " ";
    target(10, 8, " ");
    pointAt(2, 8);
    EXPECT_EQ(game.Cells[2][8].Face, "+");
    pointAt(5, 5);
    EXPECT_EQ(game.Cells[2][8].Face, " ");
}

TEST_F(ShotTest, ClicksCostAPointWhateverFollows) {
    // An empty field cell without permission to place targets.
    fire(8, 8);
    EXPECT_EQ(game.Score, -1);
    EXPECT_TRUE(game.Cells[8][8].Face.empty());

    // With permission, a blank target costs five in all.
    options.setChecked(Opt::PermitTargets, true);
    host.now = 5000;
    fire(8, 8);
    EXPECT_EQ(game.Score, -6);
    EXPECT_EQ(game.Cells[8][8].Face, " ");
    EXPECT_TRUE(game.Cells[8][8].Occupied);
    EXPECT_EQ(game.Cells[8][8].Expiry, 7000u);

    // Not in math mode.
    game.mode = Mode::Math;
    fire(9, 9);
    EXPECT_EQ(game.Score, -7);
    EXPECT_TRUE(game.Cells[9][9].Face.empty());

    // Outside the grid nothing is charged.
    game.MouseX = 2000;
    game.xGameClick();
    EXPECT_EQ(game.Score, -7);
    // Nor while the play area is disabled.
    game.xGameEnabled = false;
    fire(9, 9);
    EXPECT_EQ(game.Score, -7);
}

TEST_F(ShotTest, FiringLandsTheTileAndRefillsTheRing) {
    target(10, 8, "Z");
    game.Cells[2][8].Face = "Q";
    game.Cells[1][8].Face = "X";
    fire(2, 8);
    const tCell& land = game.Cells[9][8];
    EXPECT_EQ(land.Face, "Q");
    EXPECT_EQ(land.Value, 8);
    EXPECT_TRUE(land.Occupied);
    EXPECT_EQ(land.Heading, East);
    EXPECT_TRUE(game.BoardChanged);
    // The tile behind moved forward and a fresh one was dealt behind it.
    EXPECT_EQ(game.Cells[2][8].Face, "X");
    EXPECT_FALSE(game.Cells[1][8].Face.empty());
    // The shooter is aimed afresh with its new tile.
    EXPECT_EQ(game.HoverX, 2);
    EXPECT_TRUE(game.Cells[2][8].Selected);
}

TEST_F(ShotTest, RefillMovesTheLineForEveryDepth) {
    for (int R = 1; R <= 3; R++) {
        SCOPED_TRACE(R);
        options.setValue(Opt::nRings, R);
        game.ResetGrid();
        game.BuildRings();
        // Shooter on the bottom side, firing north: the line runs down.
        const int y = 15 - R + 1;
        for (int k = 0; k < R; k++)
            game.Cells[10][y + k].Face = std::string(1, char('A' + k));
        rng.script({0});  // "E" from the bag
        game.RefillPerimeter(10, y);
        for (int k = 0; k + 1 < R; k++)
            EXPECT_EQ(game.Cells[10][y + k].Face, std::string(1, char('B' + k)));
        EXPECT_EQ(game.Cells[10][15].Face, "E");
    }
}

TEST_F(ShotTest, CardRefillRebuildsAnEmptyDeck) {
    game.mode = Mode::Card;
    game.CardDeck.clear();
    game.RefillPerimeter(2, 8);
    EXPECT_EQ(game.CardDeck.size(), 51u);
    EXPECT_GE(game.Cells[1][8].Value, 1);
}

TEST_F(ShotTest, BombsBlastUnmatchedTilesAndChargeTheirValues) {
    word(10, 7, 0, 1, "QZK");  // (10,7) Q, (10,8) Z, (10,9) K
    target(9, 7, "X");
    game.Cells[9][7].Matched = true;
    game.Cells[2][8].Face = "@";
    // The bomb lands at (9, 8) and hits (10, 8); then the nine half chances:
    // landing cell, left, right (10,8 is gone), up (9,7 matched), down,
    // down-right, up-left, down-left, up-right (10,7).
    pointAt(2, 8);
    rng.script({0, 0, 0, 0, 0, 0, 0, 0, 1});
    game.xGameClick();
    EXPECT_TRUE(game.Cells[10][8].Face.empty());  // Z, 9 points
    EXPECT_EQ(game.Cells[10][9].Face, "");        // K via down-right, 3 points
    EXPECT_EQ(game.Cells[10][7].Face, "Q");       // its draw was 1
    EXPECT_EQ(game.Cells[9][7].Face, "X");        // matched tiles stay
    EXPECT_FALSE(game.Cells[9][8].Occupied);      // the bomb itself lands nowhere
    EXPECT_EQ(game.Score, -1 - 9 - 3);
    EXPECT_FALSE(game.BoardChanged);
}

}  // namespace
}  // namespace quellion::test
