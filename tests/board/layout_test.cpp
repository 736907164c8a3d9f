// Layout patterns: the printed shape of every fixed pattern and of those
// that follow the ring depth and board size, the scattered and line
// placements, the choice of a level's pattern and the letter glyphs.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/Layouts.h"
#include "board/board_support.h"
#include "options/Options.h"
#include "support/TempDir.h"

namespace quellion::test {
namespace {

// Each test lays patterns through lay(), which rebuilds the board and builds a new Layouts from
// the current rng and glyphFile on every call, so reseeding rng or changing glyphFile affects the
// next call.
class LayoutTest : public ::testing::Test {
  protected:
    // Holds the board and its dealer, whose targets list records the cells a layout deals, in
    // dealing order. The tests compare its length with the occupied count after each lay.
    RingedBoard rb;
    Random rng{1};
    // The shipped glyph file in the data directory; a test may point this at a temporary file
    // before calling lay.
    std::string glyphFile = QUELLION_DATA_DIR "qn/A-Z";

    // Lays a pattern on a fresh board and prints the board.
    std::string lay(const std::string& name, int maxX = 19, int maxY = 15, int rings = 2) {
        // Starts each call from an empty board of the given size and ring depth, so no earlier
        // layout shows in the print.
        rb.rebuild(maxX, maxY, rings);
        Layouts(rb.board, rb.dealer, rng, glyphFile).LayOutNamed(name);
        // In the expected boards, '#' marks the ring cells at the corners, '_' the other ring
        // cells, '.' free interior cells and 'X' occupied cells, with one text row per y.
        return rb.board.Print();
    }
    // The number of occupied cells, which is the number of 'X' marks in the print.
    int targets() const { return rb.board.CountOccupied(); }
};

// Each case names a pattern, a board size and a ring depth, and gives the whole expected print. On
// 19 x 15 with two rings, the free interior spans columns 2..16 and rows 2..12. The fixed shapes
// are centred on cell (9,7): "Center", for example, is (9,7) and its four edge neighbours. The
// later cases show the patterns whose placement follows the ring depth or the board size.
TEST_F(LayoutTest, EachPatternHasItsShape) {
    struct Case {
        const char* name;
        int maxX, maxY, rings;
        const char* board;
    } cases[] = {
        {"Center", 19, 15, 2,
         "##_______________##\n"
         "##_______________##\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__.......X.......__\n"
         "__......XXX......__\n"
         "__.......X.......__\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "##_______________##\n"
         "##_______________##\n"},
        {"Small Square", 19, 15, 2,
         "##_______________##\n"
         "##_______________##\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__......XXX......__\n"
         "__......X.X......__\n"
         "__......XXX......__\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "##_______________##\n"
         "##_______________##\n"},
        {"Box", 19, 15, 2,
         "##_______________##\n"
         "##_______________##\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__......XXX......__\n"
         "__......XXX......__\n"
         "__......XXX......__\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "##_______________##\n"
         "##_______________##\n"},
        {"Ring", 19, 15, 2,
         "##_______________##\n"
         "##_______________##\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__......XXX......__\n"
         "__.....X...X.....__\n"
         "__.....X.X.X.....__\n"
         "__.....X...X.....__\n"
         "__......XXX......__\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "##_______________##\n"
         "##_______________##\n"},
        {"Diamond", 19, 15, 2,
         "##_______________##\n"
         "##_______________##\n"
         "__...............__\n"
         "__...............__\n"
         "__.......X.......__\n"
         "__......X.X......__\n"
         "__.....X...X.....__\n"
         "__....X..X..X....__\n"
         "__.....X...X.....__\n"
         "__......X.X......__\n"
         "__.......X.......__\n"
         "__...............__\n"
         "__...............__\n"
         "##_______________##\n"
         "##_______________##\n"},
        {"Mid Point", 19, 15, 2,
         "##_______________##\n"
         "##_______________##\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__......X.X......__\n"
         "__.....XX.XX.....__\n"
         "__...............__\n"
         "__.....XX.XX.....__\n"
         "__......X.X......__\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "##_______________##\n"
         "##_______________##\n"},
        {"Center Point", 19, 15, 2,
         "##_______________##\n"
         "##_______________##\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__.....XX.XX.....__\n"
         "__.....X...X.....__\n"
         "__...............__\n"
         "__.....X...X.....__\n"
         "__.....XX.XX.....__\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "##_______________##\n"
         "##_______________##\n"},
        {"Cross", 19, 15, 2,
         "##_______________##\n"
         "##_______________##\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__.......X.......__\n"
         "__.......X.......__\n"
         "__.....XXXXX.....__\n"
         "__.......X.......__\n"
         "__.......X.......__\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "##_______________##\n"
         "##_______________##\n"},
        {"X-Cross", 19, 15, 2,
         "##_______________##\n"
         "##_______________##\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__.....X...X.....__\n"
         "__......X.X......__\n"
         "__.......X.......__\n"
         "__......X.X......__\n"
         "__.....X...X.....__\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "##_______________##\n"
         "##_______________##\n"},
        {"Large Square", 19, 15, 2,
         "##_______________##\n"
         "##_______________##\n"
         "__...............__\n"
         "__...............__\n"
         "__....XXXXXXX....__\n"
         "__....X.....X....__\n"
         "__....X.....X....__\n"
         "__....X.....X....__\n"
         "__....X.....X....__\n"
         "__....X.....X....__\n"
         "__....XXXXXXX....__\n"
         "__...............__\n"
         "__...............__\n"
         "##_______________##\n"
         "##_______________##\n"},
        {"Large Box", 19, 15, 2,
         "##_______________##\n"
         "##_______________##\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__.....XXXXX.....__\n"
         "__.....XXXXX.....__\n"
         "__.....XXXXX.....__\n"
         "__.....XXXXX.....__\n"
         "__.....XXXXX.....__\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "##_______________##\n"
         "##_______________##\n"},
        {"Rings", 19, 15, 2,
         "##_______________##\n"
         "##_______________##\n"
         "__...............__\n"
         "__......XXX......__\n"
         "__....X.....X....__\n"
         "__...X..XXX..X...__\n"
         "__..X..X...X..X..__\n"
         "__..X..X.X.X..X..__\n"
         "__..X..X...X..X..__\n"
         "__...X..XXX..X...__\n"
         "__....X.....X....__\n"
         "__......XXX......__\n"
         "__...............__\n"
         "##_______________##\n"
         "##_______________##\n"},
        {"Cells", 19, 15, 2,
         "##_______________##\n"
         "##_______________##\n"
         "__...............__\n"
         "__...............__\n"
         "__...XXXXXXXXX...__\n"
         "__...X.X.X.X.X...__\n"
         "__...XXXXXXXXX...__\n"
         "__...X.X.X.X.X...__\n"
         "__...XXXXXXXXX...__\n"
         "__...X.X.X.X.X...__\n"
         "__...XXXXXXXXX...__\n"
         "__...............__\n"
         "__...............__\n"
         "##_______________##\n"
         "##_______________##\n"},
        {"Corners", 19, 15, 2,
         "##_______________##\n"
         "##_______________##\n"
         "__...............__\n"
         "__.X...........X.__\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__.X...........X.__\n"
         "__...............__\n"
         "##_______________##\n"
         "##_______________##\n"},
        {"Extended Corners", 19, 15, 2,
         "##_______________##\n"
         "##_______________##\n"
         "__...............__\n"
         "__.X...........X.__\n"
         "__..X.........X..__\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__..X.........X..__\n"
         "__.X...........X.__\n"
         "__...............__\n"
         "##_______________##\n"
         "##_______________##\n"},
        {"Quad Corners", 19, 15, 2,
         "##_______________##\n"
         "##_______________##\n"
         "__...............__\n"
         "__...............__\n"
         "__..XX.......XX..__\n"
         "__..XX.......XX..__\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__..XX.......XX..__\n"
         "__..XX.......XX..__\n"
         "__...............__\n"
         "__...............__\n"
         "##_______________##\n"
         "##_______________##\n"},
        {"Almost Full", 19, 15, 2,
         "##_______________##\n"
         "##_______________##\n"
         "__...............__\n"
         "__.XXXXXXXXXXXXX.__\n"
         "__.XXXXXXXXXXXXX.__\n"
         "__.XXXXXXXXXXXXX.__\n"
         "__.XXXXXXXXXXXXX.__\n"
         "__.XXXXXXXXXXXXX.__\n"
         "__.XXXXXXXXXXXXX.__\n"
         "__.XXXXXXXXXXXXX.__\n"
         "__.XXXXXXXXXXXXX.__\n"
         "__.XXXXXXXXXXXXX.__\n"
         "__...............__\n"
         "##_______________##\n"
         "##_______________##\n"},
        {"BP", 19, 15, 2,
         "##_______________##\n"
         "##_______________##\n"
         "__...............__\n"
         "__..XXXXXXXXXXX..__\n"
         "__..XXXXXXXXXXX..__\n"
         "__..XXXXXXXXXXX..__\n"
         "__..XXXXXXXXXXX..__\n"
         "__..XXXXXXXXXXX..__\n"
         "__..XXXXXXXXXXX..__\n"
         "__..XXXXXXXXXXX..__\n"
         "__..XXXXXXXXXXX..__\n"
         "__..XXXXXXXXXXX..__\n"
         "__..XXXXXXXXXXX..__\n"
         "##_______________##\n"
         "##_______________##\n"},
        {"Pyramid", 19, 15, 2,
         "##_______________##\n"
         "##_______________##\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__.......X.......__\n"
         "__......XXX......__\n"
         "__.....XXXXX.....__\n"
         "__....XXXXXXX....__\n"
         "__...XXXXXXXXX...__\n"
         "__..XXXXXXXXXXX..__\n"
         "__.XXXXXXXXXXXXX.__\n"
         "__XXXXXXXXXXXXXXX__\n"
         "##_______________##\n"
         "##_______________##\n"},
        {"Pyramid Outline", 19, 15, 2,
         "##_______________##\n"
         "##_______________##\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__.......X.......__\n"
         "__......X.X......__\n"
         "__.....X...X.....__\n"
         "__....X.....X....__\n"
         "__...X.......X...__\n"
         "__..X.........X..__\n"
         "__.X...........X.__\n"
         "__X.............X__\n"
         "##_______________##\n"
         "##_______________##\n"},
        {"Corners", 19, 15, 3,
         "###_____________###\n"
         "###_____________###\n"
         "###_____________###\n"
         "___.............___\n"
         "___.X.........X.___\n"
         "___.............___\n"
         "___.............___\n"
         "___.............___\n"
         "___.............___\n"
         "___.............___\n"
         "___.X.........X.___\n"
         "___.............___\n"
         "###_____________###\n"
         "###_____________###\n"
         "###_____________###\n"},
        {"Quad Corners", 26, 18, 2,
         "##______________________##\n"
         "##______________________##\n"
         "__......................__\n"
         "__......................__\n"
         "__..XX..............XX..__\n"
         "__..XX..............XX..__\n"
         "__......................__\n"
         "__......................__\n"
         "__......................__\n"
         "__......................__\n"
         "__......................__\n"
         "__......................__\n"
         "__..XX..............XX..__\n"
         "__..XX..............XX..__\n"
         "__......................__\n"
         "__......................__\n"
         "##______________________##\n"
         "##______________________##\n"},
        {"Almost Full", 19, 15, 1,
         "#_________________#\n"
         "_................._\n"
         "_.XXXXXXXXXXXXXXX._\n"
         "_.XXXXXXXXXXXXXXX._\n"
         "_.XXXXXXXXXXXXXXX._\n"
         "_.XXXXXXXXXXXXXXX._\n"
         "_.XXXXXXXXXXXXXXX._\n"
         "_.XXXXXXXXXXXXXXX._\n"
         "_.XXXXXXXXXXXXXXX._\n"
         "_.XXXXXXXXXXXXXXX._\n"
         "_.XXXXXXXXXXXXXXX._\n"
         "_.XXXXXXXXXXXXXXX._\n"
         "_.XXXXXXXXXXXXXXX._\n"
         "_................._\n"
         "#_________________#\n"},
        {"Pyramid", 19, 15, 1,
         "#_________________#\n"
         "_................._\n"
         "_................._\n"
         "_................._\n"
         "_................._\n"
         "_........X........_\n"
         "_.......XXX......._\n"
         "_......XXXXX......_\n"
         "_.....XXXXXXX....._\n"
         "_....XXXXXXXXX...._\n"
         "_...XXXXXXXXXXX..._\n"
         "_..XXXXXXXXXXXXX.._\n"
         "_.XXXXXXXXXXXXXXX._\n"
         "_XXXXXXXXXXXXXXXXX_\n"
         "#_________________#\n"},
        {"Pyramid", 19, 15, 3,
         "###_____________###\n"
         "###_____________###\n"
         "###_____________###\n"
         "___.............___\n"
         "___.............___\n"
         "___......X......___\n"
         "___.....XXX.....___\n"
         "___....XXXXX....___\n"
         "___...XXXXXXX...___\n"
         "___..XXXXXXXXX..___\n"
         "___.XXXXXXXXXXX.___\n"
         "___XXXXXXXXXXXXX___\n"
         "###_____________###\n"
         "###_____________###\n"
         "###_____________###\n"},
        {"Pyramid Outline", 19, 15, 1,
         "#_________________#\n"
         "_................._\n"
         "_................._\n"
         "_................._\n"
         "_................._\n"
         "_........X........_\n"
         "_.......X.X......._\n"
         "_......X...X......_\n"
         "_.....X.....X....._\n"
         "_....X.......X...._\n"
         "_...X.........X..._\n"
         "_..X...........X.._\n"
         "_.X.............X._\n"
         "_X...............X_\n"
         "#_________________#\n"},
        {"Pyramid Outline", 19, 15, 3,
         "###_____________###\n"
         "###_____________###\n"
         "###_____________###\n"
         "___.............___\n"
         "___.............___\n"
         "___......X......___\n"
         "___.....X.X.....___\n"
         "___....X...X....___\n"
         "___...X.....X...___\n"
         "___..X.......X..___\n"
         "___.X.........X.___\n"
         "___X...........X___\n"
         "###_____________###\n"
         "###_____________###\n"
         "###_____________###\n"},
        // A letter from the shipped glyph file.
        {"F", 19, 15, 2,
         "##_______________##\n"
         "##_______________##\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "__....XXXXXX.....__\n"
         "__....X..........__\n"
         "__....XXXX.......__\n"
         "__....X..........__\n"
         "__....X..........__\n"
         "__...............__\n"
         "__...............__\n"
         "__...............__\n"
         "##_______________##\n"
         "##_______________##\n"},
    };
    // Corners sits one cell in from each interior corner: (3,3), (15,3), (3,11) and (15,11) with
    // two rings, and (4,4) to (14,10) with three. Quad Corners places 2 x 2 blocks two cells in:
    // columns 4..5 and 13..14 on a 19-wide board, and 4..5 and 20..21 on a 26-wide one.
    for (const auto& c : cases) {
        // Some patterns appear with more than one ring depth, so the trace names the depth as
        // well.
        SCOPED_TRACE(std::string(c.name) + " rings " + std::to_string(c.rings));
        // Pyramid widens by one cell on each side per row, from its apex at row 5 down to the last
        // interior row, which it fills. It therefore has nine rows with one ring (17 wide), eight
        // with two (15 wide) and seven with three (13 wide). Letter F shows a 6 x 5 glyph with its
        // top left at (6,5).
        EXPECT_EQ(lay(c.name, c.maxX, c.maxY, c.rings), c.board);
    }
}

// For each scattered pattern, ring depth 1..3 and seed 1..5, the laid count must equal the
// pattern's number, no cell may be dealt twice, and no target may lie on a ring or next to one
// across an edge.
TEST_F(LayoutTest, ScatteredTargetsTouchNoRingAndNeverShareACell) {
    struct Case {
        const char* name;
        int count;
    } cases[] = {{"Scattered 4", 4},
                 {"Scattered 10", 10},
                 {"Random Mess", 25},
                 {"Bigger Mess", 37},
                 {"Biggest Mess", 50}};
    for (const auto& c : cases)
        for (int R = 1; R <= 3; R++)
            for (uint64_t seed = 1; seed <= 5; seed++) {
                SCOPED_TRACE(std::string(c.name) + " rings " + std::to_string(R) + " seed " +
                             std::to_string(seed));
                rng.seed(seed);
                lay(c.name, 19, 15, R);
                EXPECT_EQ(targets(), c.count);
                const auto& dealt = rb.dealer.targets;
                // A set built from the dealt positions is smaller than the list only if some
                // position repeats.
                EXPECT_EQ(std::set(dealt.begin(), dealt.end()).size(), dealt.size());
                const Board& b = rb.board;
                for (auto [x, y] : dealt) {
                    EXPECT_FALSE(b.at(x, y).Perimeter) << x << "," << y;
                    // Every target needs a free cell between itself and the ring on each edge
                    // side, so with two rings the nearest allowed column or row is 3.
                    for (auto [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}})
                        EXPECT_FALSE(b.at(nx, ny).Perimeter) << x << "," << y;
                }
            }
}

// Seed 7 must give exactly this placement of eight targets; a change to the order of draws or to
// the random generator changes it.
TEST_F(LayoutTest, ScatteredLayoutIsReproducibleForASeed) {
    rng.seed(7);
    EXPECT_EQ(lay("Scattered 8"),
              "##_______________##\n"
              "##_______________##\n"
              "__...............__\n"
              "__...............__\n"
              "__...............__\n"
              "__...............__\n"
              "__...............__\n"
              "__..X......X.....__\n"
              "__.............X.__\n"
              "__...........X...__\n"
              "__........X..X...__\n"
              "__..X.....X......__\n"
              "__...............__\n"
              "##_______________##\n"
              "##_______________##\n");
}

TEST_F(LayoutTest, ScatteredOnABoardTooSmallLaysWhatFits) {
    // Three rings on 16 x 10 leave 8 x 2 cells that touch no ring.
    lay("Biggest Mess", 16, 10, 3);
    // The interior is 10 x 4 (columns 3..12, rows 3..6). Leaving out the cells next to the ring
    // leaves columns 4..11 and rows 4..5, which is 16 cells. All 16 are laid, although Biggest
    // Mess asks for 50.
    EXPECT_EQ(targets(), 16);
}

// A Random Line lays one to nine targets, none on a ring, dealt in order along one step of (1,0),
// (0,1), (1,1) or (1,-1). The step is read from the first two targets, and each later pair must
// repeat it.
TEST_F(LayoutTest, RandomLineIsAStraightRunInsideTheRings) {
    for (int R = 1; R <= 3; R++)
        for (uint64_t seed = 1; seed <= 40; seed++) {
            SCOPED_TRACE("rings " + std::to_string(R) + " seed " + std::to_string(seed));
            rng.seed(seed);
            lay("Random Line", 19, 15, R);
            const auto& dealt = rb.dealer.targets;
            ASSERT_GE(dealt.size(), 1u);
            EXPECT_LE(dealt.size(), 9u);
            EXPECT_EQ(targets(), static_cast<int>(dealt.size()));
            for (auto [x, y] : dealt)
                EXPECT_FALSE(rb.board.at(x, y).Perimeter) << x << "," << y;
            // A single target has no step to check.
            if (dealt.size() < 2) continue;
            const int dx = dealt[1].first - dealt[0].first, dy = dealt[1].second - dealt[0].second;
            EXPECT_TRUE((dx == 1 && dy == 0) || (dx == 0 && dy == 1) || (dx == 1 && dy == 1) ||
                        (dx == 1 && dy == -1))
                << dx << "," << dy;
            for (size_t i = 1; i < dealt.size(); i++) {
                EXPECT_EQ(dealt[i].first - dealt[i - 1].first, dx);
                EXPECT_EQ(dealt[i].second - dealt[i - 1].second, dy);
            }
        }
}

// Three rings on 16 x 10 leave the smallest interior; here the test checks only that every target
// is a cell of the grid.
TEST_F(LayoutTest, RandomLineOnTheSmallestBoardStaysInTheGrid) {
    for (uint64_t seed = 1; seed <= 40; seed++) {
        rng.seed(seed);
        lay("Random Line", 16, 10, 3);
        for (auto [x, y] : rb.dealer.targets)
            EXPECT_TRUE(rb.board.InGrid(x, y)) << x << "," << y << " seed " << seed;
    }
}

TEST_F(LayoutTest, LetterGlyphsComeFromTheLetterFile) {
    TempDir dir;
    // Letter k's record marks row k % 5 with "**  * ", so a glyph turned
    // round or shifted shows.
    std::string file;
    // Each row is six characters plus CR LF, eight bytes in all, so each letter's five rows fill a
    // 40-byte record.
    for (int letter = 0; letter < 26; letter++)
        for (int r = 0; r < 5; r++)
            file += (r == letter % 5 ? "**  * " : "      ") + std::string("\r\n");
    dir.write("A-Z", file);
    glyphFile = dir.dir() + "A-Z";
    // The Box print is what a letter must fall back to when its glyph cannot be read.
    const std::string box = lay("Box");
    // C is letter 2, so its marked row is glyph row 2. With the glyph's top left at (6,5), that
    // row lands on board row 7, and the '*' marks at glyph columns 0, 1 and 4 become X at columns
    // 6, 7 and 10.
    EXPECT_EQ(lay("C"),
              "##_______________##\n"
              "##_______________##\n"
              "__...............__\n"
              "__...............__\n"
              "__...............__\n"
              "__...............__\n"
              "__...............__\n"
              "__....XX..X......__\n"
              "__...............__\n"
              "__...............__\n"
              "__...............__\n"
              "__...............__\n"
              "__...............__\n"
              "##_______________##\n"
              "##_______________##\n");

    // A file too short for the letter, or none at all, gives the plain box
    // rather than an empty field.
    dir.write("A-Z", file.substr(0, 100));
    // Z's record would start at byte 1000, far past the 100 bytes written.
    EXPECT_EQ(lay("Z"), box);
    EXPECT_EQ(lay("C"), box);  // 100 bytes hold A and B only
    // A file that does not exist falls back to the box in the same way.
    glyphFile = dir.dir() + "missing";
    EXPECT_EQ(lay("B"), box);
}

// ReadLetterGlyph takes the file contents and a letter and returns five rows of six flags, set
// where the record holds '*'. Row r of letter k starts at byte 40k + 8r, so B's row 1 column 5 is
// byte 53.
TEST(LetterGlyph, ReadsFiveRowsOfSixFromEachFortyByteRecord) {
    std::string file(26 * 40, ' ');
    // The glyph of B: its record starts at byte 40; row 2 column 5 and row
    // 4 column 0.
    file[40 + 1 * 8 + 5] = '*';
    file[40 + 3 * 8 + 0] = '*';
    file[40 + 3 * 8 + 6] = '*';  // the seventh character of a row is no cell
    const auto glyph = ReadLetterGlyph(file, 'B');
    ASSERT_TRUE(glyph.has_value());
    for (size_t r = 0; r < 5; r++)
        for (size_t c = 0; c < 6; c++)
            EXPECT_EQ((*glyph)[r][c], (r == 1 && c == 5) || (r == 3 && c == 0)) << r << "," << c;

    // A record needs only 38 bytes: five 8-byte rows without the last row's two trailing bytes. Z
    // starts at byte 1000, so 1038 bytes suffice and 1037 do not. Lowercase letters, '@' and '[',
    // which lie just outside 'A'..'Z', find nothing.
    struct Case {
        size_t size;
        char letter;
        bool found;
    } cases[] = {
        {26 * 40, 'Z', true},  {25 * 40 + 38, 'Z', true}, {25 * 40 + 37, 'Z', false},
        {40, 'B', false},      {26 * 40, 'a', false},     {26 * 40, '@', false},
        {26 * 40, '[', false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadLetterGlyph(std::string(c.size, '*'), c.letter).has_value(), c.found)
            << c.size << " " << c.letter;
}

// Every letter in the shipped file must give a shape other than the fallback box, with at least
// five targets.
TEST_F(LayoutTest, ShippedGlyphsAreAllPresent) {
    const std::string box = lay("Box");
    for (char c = 'A'; c <= 'Z'; c++) {
        EXPECT_NE(lay(std::string(1, c)), box) << c;
        EXPECT_GE(targets(), 5) << c;
    }
}

// ChoosePattern returns the name of the pattern to play. A known name plays itself, while
// "Random", an unknown name or an empty one gives some known name other than "Random". With
// blockRelease set, the result is "BP" whatever the format.
TEST_F(LayoutTest, ALevelPlaysItsPatternRandomOrBP) {
    Layouts layouts(rb.board, rb.dealer, rng, glyphFile);
    struct Case {
        const char* format;
        bool blockRelease;
        const char* played;  // nullptr: any named pattern but "Random"
    } cases[] = {
        {"Cells", false, "Cells"},  {"A", false, "A"},           {"BP", false, "BP"},
        {"Random", false, nullptr}, {"Nowhere", false, nullptr}, {"", false, nullptr},
        {"Cells", true, "BP"},      {"Random", true, "BP"},
    };
    // The list of known names that any random or unknown format must choose from.
    const auto& names = FormatNames();
    for (const auto& c : cases)
        for (uint64_t seed = 1; seed <= 30; seed++) {
            rng.seed(seed);
            const std::string played = layouts.ChoosePattern(c.format, c.blockRelease);
            if (c.played) {
                EXPECT_EQ(played, c.played) << c.format;
            } else {
                EXPECT_NE(played, "Random") << c.format;
                EXPECT_NE(std::find(names.begin(), names.end(), played), names.end())
                    << c.format << " gave " << played;
            }
        }
    // "Random" draws among the names after itself: draw 20 is entry 21, "A".
    rng.script({20});
    EXPECT_EQ(layouts.ChoosePattern("Random", false), "A");
    // Draw 54 lands on "Almost Full" by the same offset past "Random".
    rng.script({54});
    EXPECT_EQ(layouts.ChoosePattern("Random", false), "Almost Full");
}

}  // namespace
}  // namespace quellion::test
