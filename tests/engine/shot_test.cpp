// Aiming, the shot path under magnetism and deflections, the click and its
// costs, bombs and the refill of the rings.
#include <algorithm>
#include <functional>

#include "engine/engine_fixture.h"

namespace quellion::test {
namespace {

using ShotTest = EngineTest;

// Each case places "A" targets and calls ShotPath straight from the shooter with the two switches.
// Shooters at x 2 fire east, at x 18 west, at y 2 south and at y 14 north. From (2, 8) with a
// target at (10, 8) the tile stops at (9, 8). Two side targets at (6, 7) and (6, 9) let it pass,
// stop it at (5, 8) with deflections, or hold it at (6, 8) with the magnet.
TEST_F(ShotTest, PathRulesUnderEachSwitchSetting) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> targets;
        bool magnetic, deflections;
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
        {"a corner cell is no shooter", {{10, 8}}, 0, 0, 2, 2, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        relay();
        for (auto [x, y] : c.targets)
            target(x, y, "A");
        int lx, ly;
        // lx and ly are read only when the shot lands.
        const bool lands = ShotPath(game.board(), c.sx, c.sy, c.magnetic, c.deflections, lx, ly);
        EXPECT_EQ(lands ? std::to_string(lx) + "," + std::to_string(ly) : "none", c.landing);
    }
}

// Aiming at (2, 8), with a target at (10, 8), swaps in the style's selected colours and marks (9,
// 8), the cell the tile would stop in. It also writes a trace of the cell as "x:y face 0 ".
TEST_F(ShotTest, AimingHighlightsAShooterAndMarksItsLanding) {
    options.setChecked(Opt::MarkTarget, true);
    target(10, 8, "A");
    pointAt(2, 8);
    EXPECT_EQ(selected(), (std::vector<std::pair<int, int>>{{2, 8}}));
    EXPECT_EQ(game.board().at(2, 8).TileColor, game.style().sTileColor);
    EXPECT_EQ(game.board().at(2, 8).FontColor, game.style().sTileFontColor);
    ASSERT_EQ(view.marks.size(), 1u);
    EXPECT_EQ(view.marks[0], std::make_pair(9, 8));
    ASSERT_FALSE(frameView.traces.empty());
    EXPECT_EQ(frameView.traces.back(), "2:8 " + game.board().at(2, 8).Face + " 0 ");

    // Moving on un-highlights it and erases the mark; (2, 9) has no target
    // in line, so nothing is aimed.
    pointAt(2, 9);
    // The mark at (9, 8) is erased and no new one is drawn, so the count of marks stays at one.
    EXPECT_TRUE(selected().empty());
    EXPECT_EQ(game.board().at(2, 8).TileColor, game.style().pTileColor);
    ASSERT_FALSE(view.erased.empty());
    EXPECT_EQ(view.erased.back(), std::make_pair(9, 8));
    EXPECT_EQ(view.marks.size(), 1u);

    // An outer-ring tile cannot be aimed; the margin is no cell.
    pointAt(1, 8);
    EXPECT_TRUE(selected().empty());
    pointAt(2, 8);
    // pointerMoved takes pixels, not cells. (3, 3) lies in the margin, and going there drops the
    // aim taken at (2, 8).
    game.pointerMoved(3, 3);
    EXPECT_TRUE(selected().empty());

    // Without the Hot Spot option no mark is drawn.
    options.setChecked(Opt::MarkTarget, false);
    pointAt(2, 8);
    EXPECT_EQ(selected().size(), 1u);
    // The second mark came from the pointAt(2, 8) before the pointer left for the margin. This aim
    // adds none.
    EXPECT_EQ(view.marks.size(), 2u);  // the one drawn before the margin
}

// The steps turn magnetism on, deflections on, then magnetism off. After them the magnet tag is
// back at 0 and the deflections tag is at 1.
TEST_F(ShotTest, TheSwitchesSteerTheAim) {
    options.setChecked(Opt::MarkTarget, true);
    target(6, 7, "A");
    target(10, 8, "A");
    struct Step {
        // A pointer to member function. The nullptr step checks the aim before any switch changes.
        void (Game::*toggle)();
        std::pair<int, int> mark;
    } steps[] = {
        {nullptr, {9, 8}},
        {&Game::toggleMagnetism, {6, 8}},
        {&Game::toggleDeflections, {5, 8}},
        {&Game::toggleMagnetism, {9, 8}},  // a side target alone does not deflect
    };
    for (const auto& s : steps) {
        if (s.toggle) (game.*s.toggle)();
        // The pointer leaves the shooter first, so pointing back at (2, 8) aims anew and draws a
        // fresh mark under the current switches.
        game.pointerMoved(0, 0);
        pointAt(2, 8);
        ASSERT_FALSE(view.marks.empty());
        EXPECT_EQ(view.marks.back(), s.mark);
    }
    EXPECT_EQ(game.state().toggles.MagneticTag, 0);
    EXPECT_EQ(game.state().toggles.DeflectionsTag, 1);
}

// A blank block shooter shows "+" only while aimed, and its face goes back to " " once the pointer
// moves to (5, 5).
TEST_F(ShotTest, ABlockShooterShowsAPlusWhileAimed) {
    game.changeMode(Mode::Block);
    relay();
    target(10, 8, " ");
    ASSERT_EQ(game.board().at(2, 8).Face, " ");
    pointAt(2, 8);
    EXPECT_EQ(game.board().at(2, 8).Face, "+");
    pointAt(5, 5);
    EXPECT_EQ(game.board().at(2, 8).Face, " ");
}

// A click on the empty field cell (8, 8) with no target in line costs 1. In Word mode with targets
// permitted, it places a blank target " " and costs 5 in all.
TEST_F(ShotTest, EveryClickCostsAPointWhateverFollows) {
    struct Case {
        Mode mode;
        bool permitTargets;
        int cost;
        const char* face;
    } cases[] = {
        {Mode::Word, false, 1, ""}, {Mode::Word, true, 5, " "},  // a blank target costs four more
        {Mode::Math, true, 1, ""},  {Mode::Card, true, 1, ""},  {Mode::Block, true, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        game.changeMode(c.mode);
        relay();
        options.setChecked(Opt::PermitTargets, c.permitTargets);
        // The clock is pinned so the placed tile's expiry is exact: 5000 plus 2000 is 7000.
        platform.now = 5000;
        fire(8, 8);
        EXPECT_EQ(game.score(), -c.cost);
        const Cell& placed = game.board().at(8, 8);
        EXPECT_EQ(placed.Face, c.face);
        // A cell counts as occupied exactly when its face is not empty.
        EXPECT_EQ(placed.Occupied, !placed.Face.empty());
        if (placed.Occupied) {
            EXPECT_EQ(placed.Expiry, 7000u);  // gone again two seconds later
        }
    }
}

TEST_F(ShotTest, NoClickCountsOutsideTheGridOrWhileThePlayAreaIsOff) {
    game.pointerMoved(2000, 2000);
    game.click();
    EXPECT_EQ(game.score(), 0);
    pointAt(8, 8);
    game.quit();
    game.click();
    EXPECT_EQ(game.score(), 0);
    target(10, 8, "A");
    // Taken before aiming, to prove that quitting also stops the trace line.
    const size_t traces = frameView.traces.size();
    pointAt(2, 8);
    EXPECT_TRUE(selected().empty());
    EXPECT_EQ(frameView.traces.size(), traces);
}

// For each ring depth, the shooter on the bottom side sits at y = 16 - R, and its line holds A, B,
// C downward. Firing sends A north to (10, 9), just below the target. Each tile behind it moves
// one cell toward the field, and (10, 15) takes a fresh tile. With R = 3: rows 13 to 15 go from A
// B C to B C E.
TEST_F(ShotTest, RefillMovesTheLineForEveryDepth) {
    for (int R = 1; R <= 3; R++) {
        SCOPED_TRACE(R);
        options.setValue(Opt::nRings, R);
        relay();
        ASSERT_EQ(game.board().Rings, R);
        target(10, 8, "Z");
        // The shooter on the bottom side fires north: its line runs down.
        const int y = 15 - R + 1;
        for (int k = 0; k < R; k++)
            cell(10, y + k).Face = std::string(1, static_cast<char>('A' + k));
        pointAt(10, y);
        rng.script({0});  // "E" from the bag
        game.click();
        EXPECT_EQ(game.board().at(10, 9).Face, "A");
        for (int k = 0; k + 1 < R; k++)
            EXPECT_EQ(game.board().at(10, y + k).Face, std::string(1, static_cast<char>('B' + k)));
        EXPECT_EQ(game.board().at(10, 15).Face, "E");
    }
}

// The outer cell (1, 8) gets a face of '\x05' and colour 0x010203. After the shot, (2, 8) carries
// that colour, which shows the outer tile moved in, and (1, 8) must be a newly made tile of the
// mode.
TEST_F(ShotTest, TheRefillIsATileOfTheMode) {
    struct Case {
        Mode mode;
        std::function<void(const Cell&, const Options&)> isFresh;
    } cases[] = {
        {Mode::Word,
         [](const Cell& c, const Options&) {
             // ASSERT inside the lambda returns from the lambda only.
             ASSERT_EQ(c.Face.size(), 1u);
             EXPECT_NE(TileGenerators::LetterBag().find(c.Face[0]), std::string::npos);
         }},
        {Mode::Math,
         [](const Cell& c, const Options& o) {
             EXPECT_EQ(c.Value, std::stoi(c.Face));
             EXPECT_GE(c.Value, 1);
             EXPECT_LE(c.Value, o.value(Opt::MaxNumber));
         }},
        {Mode::Card,
         [](const Cell& c, const Options&) {
             ASSERT_EQ(c.Face.size(), 1u);
             // The cast to unsigned char keeps the face's code from reading negative before the 1
             // to 52 range check.
             const int code = static_cast<unsigned char>(c.Face[0]);
             EXPECT_GE(code, 1);
             EXPECT_LE(code, 52);
             EXPECT_EQ(c.Value, CardRank(code));
         }},
        {Mode::Block,
         [](const Cell& c, const Options& o) {
             std::vector<Colour> swatches;
             for (Opt s : {Opt::BlockColor1, Opt::BlockColor2, Opt::BlockColor3})
                 swatches.push_back(o.value(s));
             EXPECT_NE(std::find(swatches.begin(), swatches.end(), c.TileColor), swatches.end());
             EXPECT_EQ(c.BaseColor, c.TileColor);
             EXPECT_GE(c.BlockColor, 1);
             EXPECT_LE(c.BlockColor, 3);
         }},
    };
    // Three colours, so a refilled block must take one of the first three swatches, matching
    // BlockColor 1 to 3.
    options.setValue(Opt::Colors, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        game.changeMode(c.mode);
        relay();
        target(10, 8, "7");
        Cell& outer = cell(1, 8);
        outer.Face = std::string(1, '\x05');
        outer.TileColor = 0x010203;
        fire(2, 8);
        ASSERT_TRUE(game.board().at(9, 8).Occupied);
        EXPECT_EQ(game.board().at(2, 8).BaseColor, 0x010203);  // moved in from behind
        c.isFresh(game.board().at(1, 8), options);
    }
}

// The bomb lands at (9, 8) and blasts Z at (10, 8). Then each of nine neighbour chances takes one
// draw, where 0 blasts and 1 spares. Skipped cells, (10, 8) already gone and (9, 7) matched, still
// use a draw. Blasted tiles charge their values: -1 for the click, -9 for Z and -3 for K give -13.
TEST_F(ShotTest, BombsBlastUnmatchedTilesAndChargeTheirValues) {
    word(10, 7, 0, 1, "QZK");  // (10,7) Q, (10,8) Z, (10,9) K
    target(9, 7, "X");
    cell(9, 7).Matched = true;
    cell(9, 7).GroupId = 3;
    cell(2, 8).Face = "@";
    // The bomb lands at (9, 8) and hits (10, 8); then the nine even chances:
    // landing cell, left, right (10,8 is gone), up (9,7 matched), down,
    // down-right, up-left, down-left, up-right (10,7).
    pointAt(2, 8);
    // The ninth draw, 1, falls on the up-right chance at (10, 7), so Q survives.
    rng.script({0, 0, 0, 0, 0, 0, 0, 0, 1});
    game.click();
    EXPECT_TRUE(game.board().at(10, 8).Face.empty());  // Z, 9 points
    EXPECT_TRUE(game.board().at(10, 9).Face.empty());  // K via down-right, 3 points
    EXPECT_EQ(game.board().at(10, 7).Face, "Q");       // its draw was 1
    EXPECT_EQ(game.board().at(9, 7).Face, "X");        // matched tiles stay
    EXPECT_FALSE(game.board().at(9, 8).Occupied);      // the bomb itself lands nowhere
    EXPECT_EQ(game.score(), -1 - 9 - 3);
    EXPECT_FALSE(game.board().at(1, 8).Face.empty());  // the ring is refilled
}

// After a bomb, the idle tick does not read the whole board, so the hand-laid CATS stays unmarked.
// After an ordinary landed shot it does, and CATS is marked.
TEST_F(ShotTest, ABlastIsNoChangeForTheBoardPass) {
    options.setChecked(Opt::AutoMatch, true);
    word(5, 12, 1, 0, "CATS");  // laid by hand: only a board pass reads it
    word(10, 8, 1, 0, "XX");    // the bomb takes the first, the next shot stops at the second
    // Nine draws of 1 spare every neighbour, so only (10, 8) goes.
    rng.script(std::vector<int>(9, 1));  // the blast spares every neighbour
    shoot(2, 8, "@");
    ASSERT_TRUE(game.board().at(10, 8).Face.empty());
    game.idle();
    EXPECT_EQ(matched(5, 12, 1, 0, 4), "....");
    shoot(2, 8, "Q");
    game.idle();
    EXPECT_EQ(matched(5, 12, 1, 0, 4), "mmmm");
}

}  // namespace
}  // namespace quellion::test
