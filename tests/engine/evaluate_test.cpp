// Reading lines from a landed tile: word lengths, automatic removal, wild
// tiles, the enabled directions, the board pass, earlier groups, direction
// locks and block lines.
#include "engine/engine_fixture.h"

namespace quellion::test {
namespace {

using EvaluateTest = EngineTest;

TEST_F(EvaluateTest, WordsAreReadFromTheLandedTile) {
    struct Case {
        const char* line;  // the first letter is shot, the rest laid
        bool autoMatch;
        int minAccept;
        const char* marks;
        int points;
    } cases[] = {
        {"CATS", true, 4, "mmmm", 6},       // the longest word wins
        {"CATX", true, 4, "....", 0},       // CAT is shorter than the minimum
        {"CATX", false, 4, "mmm.", 0},      // marked for a click, not scored
        {"CA", false, 3, "..", 0},          // two letters never match
        {"CATERS", true, 4, "mmmmm.", 11},  // letters from the fifth count by position
        {"DOGS", true, 3, "mmmm", 2 + 1 + 4 + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        relay();
        options.setChecked(Opt::AutoMatch, c.autoMatch);
        options.setValue(Opt::minAccept, c.minAccept);
        const std::string line = c.line;
        word(5, 8, 1, 0, line.substr(1));
        const int before = game.score();
        shoot(2, 8, line.substr(0, 1));
        ASSERT_EQ(game.board().at(4, 8).Face, line.substr(0, 1));
        EXPECT_EQ(matched(4, 8, 1, 0, static_cast<int>(line.size())), c.marks);
        EXPECT_EQ(game.score() - before, -1 + c.points);
    }
}

TEST_F(EvaluateTest, AWildTileTakesTheRarestLetterThatMakesAWord) {
    options.setChecked(Opt::AutoMatch, true);
    options.setValue(Opt::minAccept, 3);
    word(5, 8, 1, 0, "A?");
    shoot(2, 8, "C");
    EXPECT_EQ(game.state().WildLetter, 'R');  // R comes before T in the trial order
    EXPECT_EQ(game.board().at(6, 8).Face, "R");
    EXPECT_EQ(matched(4, 8, 1, 0, 3), "mmm");
}

TEST_F(EvaluateTest, OnlyEnabledDirectionsAreRead) {
    struct Tile {
        int x, y;
        const char* face;
    };
    struct Position {
        std::vector<Tile> laid;
        int sx, sy;
        const char* shot;
        int landX, landY;
        int wordX, wordY;  // a cell of the word
    };
    // DOG read leftwards from the D landed on (8, 8).
    const Position leftwards{{{6, 8, "G"}, {7, 8, "O"}}, 18, 8, "D", 8, 8, 6, 8};
    // DOG read upwards from the D landed on (10, 9).
    const Position upwards{{{10, 7, "G"}, {10, 8, "O"}}, 10, 14, "D", 10, 9, 10, 7};
    // T lands on (5, 5), stopped by the X below it, and reads TEA down to
    // the right.
    const Position diagonal{{{6, 6, "E"}, {7, 7, "A"}, {5, 6, "X"}}, 5, 2, "T", 5, 5, 7, 7};
    struct Case {
        const char* name;
        const Position& position;
        bool lr, rl, up, diag;
        bool match;
    } cases[] = {
        {"right to left, off", leftwards, 1, 0, 0, 0, false},
        {"right to left, on", leftwards, 1, 1, 0, 0, true},
        {"upwards, off", upwards, 1, 0, 0, 0, false},
        {"upwards, on", upwards, 1, 0, 1, 0, true},
        {"diagonal, off", diagonal, 1, 0, 0, 0, false},
        {"diagonal, on", diagonal, 1, 0, 0, 1, true},
        // A diagonal is read only when both its directions are.
        {"diagonal without left to right", diagonal, 0, 0, 0, 1, false},
    };
    options.setChecked(Opt::AutoMatch, true);
    options.setValue(Opt::minAccept, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        relay();
        options.setChecked(Opt::MatchLR, c.lr);
        options.setChecked(Opt::MatchRL, c.rl);
        options.setChecked(Opt::MatchUp, c.up);
        options.setChecked(Opt::MatchDiag, c.diag);
        const Position& p = c.position;
        for (const Tile& t : p.laid)
            target(t.x, t.y, t.face);
        shoot(p.sx, p.sy, p.shot);
        ASSERT_EQ(game.board().at(p.landX, p.landY).Face, p.shot);
        EXPECT_EQ(game.board().at(p.wordX, p.wordY).Matched, c.match);
    }
}

TEST_F(EvaluateTest, AWordEndingAtTheLandedTileWaitsForTheBoardPass) {
    options.setChecked(Opt::AutoMatch, true);
    word(5, 8, 1, 0, "CAT");
    shoot(18, 8, "S");  // lands on (8, 8), reading only S to its right
    ASSERT_EQ(game.board().at(8, 8).Face, "S");
    EXPECT_EQ(matched(5, 8, 1, 0, 4), "....");
    const int thinking = frameView.thinkingShown;
    game.idle();
    EXPECT_EQ(matched(5, 8, 1, 0, 4), "mmmm");
    EXPECT_EQ(frameView.thinkingShown, thinking + 1);
}

TEST_F(EvaluateTest, LinesAreReadAsTheirFirstTenCells) {
    options.setChecked(Opt::AutoMatch, true);
    options.setValue(Opt::minAccept, 3);
    useWords({"ABCDEFGHIJ", "ABCDEFGHIJK"});
    word(5, 8, 1, 0, "BCDEFGHIJK");
    shoot(2, 8, "A");
    EXPECT_EQ(matched(4, 8, 1, 0, 11), "mmmmmmmmmm.");
}

TEST_F(EvaluateTest, TilesOfEarlierMatchesLimitANewLine) {
    // The first letter is shot in front of the others, laid by hand; some of
    // those are tiles of earlier matches, by their group.
    struct Case {
        const char* name;
        const char* line;
        std::vector<int> groups;  // of the laid letters
        const char* marks;
    } cases[] = {
        {"all fresh", "TEAS", {0, 0, 0}, "mmmm"},
        {"one earlier tile among fresh ones", "TEAS", {7, 0, 0}, "...."},
        {"an earlier tile at the end", "TEAS", {0, 0, 7}, "...."},
        {"two of one earlier group", "TEAS", {7, 7, 0}, "...."},
        {"three of one earlier group", "TEAS", {7, 7, 7}, "mmmm"},
        {"two earlier groups", "TEAS", {7, 8, 8}, "...."},
        // CATER would reach into a second earlier group.
        {"a second earlier group ends the line", "CATER", {7, 7, 7, 8}, "mmm.."},
        // TEASER would join fresh tiles across the earlier group.
        {"fresh tiles after an earlier group", "TEASER", {7, 7, 7, 0, 0}, "mmmm.."},
        {"all fresh, longer", "TEASER", {0, 0, 0, 0, 0}, "mmmmmm"},
    };
    options.setChecked(Opt::AutoMatch, true);
    options.setValue(Opt::minAccept, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        relay();
        const std::string line = c.line;
        word(5, 8, 1, 0, line.substr(1));
        for (size_t i = 0; i < c.groups.size(); i++)
            cell(5 + static_cast<int>(i), 8).GroupId = c.groups[i];
        shoot(2, 8, line.substr(0, 1));
        ASSERT_EQ(game.board().at(4, 8).Face, line.substr(0, 1));
        EXPECT_EQ(matched(4, 8, 1, 0, static_cast<int>(line.size())), c.marks);
    }
}

TEST_F(EvaluateTest, TheFirstWordEndingAtACellLocksItsDirection) {
    // CAT and DOG both end at the empty cell (8, 8). The board pass reads
    // CAT first (its column comes first), which locks the cell to CAT's
    // direction, so DOG is not counted: whether its direction differs in
    // both steps or only in one.
    struct Word {
        int x, y, dx, dy;
    };
    struct Case {
        const char* name;
        Word cat, dog;
        Opt direction;  // enabled besides left to right and down
    } cases[] = {
        {"across, then down", {5, 8, 1, 0}, {8, 5, 0, 1}, Opt::MatchDown},
        {"across, then right to left", {5, 8, 1, 0}, {11, 8, -1, 0}, Opt::MatchRL},
        {"diagonal, then down", {5, 5, 1, 1}, {8, 5, 0, 1}, Opt::MatchDiag},
    };
    options.setValue(Opt::minAccept, 3);
    for (const auto& c : cases) {
        options.setChecked(c.direction, true);
        for (bool withCat : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (withCat ? ", with CAT" : ", without CAT"));
            relay();
            if (withCat) word(c.cat.x, c.cat.y, c.cat.dx, c.cat.dy, "CAT");
            word(c.dog.x, c.dog.y, c.dog.dx, c.dog.dy, "DOG");
            // A shot elsewhere is the change that lets the tick read the board.
            target(14, 12, "X");
            shoot(14, 2, "Z");
            ASSERT_EQ(game.board().at(14, 11).Face, "Z");
            game.idle();
            EXPECT_EQ(matched(c.cat.x, c.cat.y, c.cat.dx, c.cat.dy, 3), withCat ? "mmm" : "...");
            EXPECT_EQ(matched(c.dog.x, c.dog.y, c.dog.dx, c.dog.dy, 3), withCat ? "..." : "mmm");
            if (withCat) {
                EXPECT_EQ(game.board().at(8, 8).LockDX, c.cat.dx);
                EXPECT_EQ(game.board().at(8, 8).LockDY, c.cat.dy);
            }
        }
        options.setChecked(c.direction, c.direction == Opt::MatchDown);
    }
}

TEST_F(EvaluateTest, BlockLinesOfOneColourMatchWhole) {
    options.setChecked(Opt::SerialBlocks, true);
    game.changeMode(Mode::Block);
    relay();
    constexpr Colour kBlue = 0xFF0000, kRed = 0x0000FF;
    for (int x = 5; x <= 8; x++) {
        target(x, 8, " ");
        cell(x, 8).TileColor = x < 8 ? kBlue : kRed;
    }
    cell(2, 8).BaseColor = kBlue;
    const int before = game.score();
    fire(2, 8);
    // The landed block took the shooter's colour and joined the blue line.
    ASSERT_TRUE(game.board().at(4, 8).Occupied);
    EXPECT_EQ(matched(4, 8, 1, 0, 5), "mmmm.");
    EXPECT_EQ(game.score() - before, -1 + 2 * 4);
    EXPECT_EQ(game.board().at(4, 8).Expiry, 0u);  // removed at the next removal pass
}

}  // namespace
}  // namespace quellion::test
