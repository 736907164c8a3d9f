// The grid: the rings, the cell operations, the pixel geometry, the size
// limits and the board printed as text.
#include "board/Board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "board/board_support.h"

namespace quellion::test {
namespace {

// A cell's depth counts from 1 at the nearest edge: on 19 by 15, cell (2,7) has depth
// min(2,7,18,9) = 2. Every cell of depth up to R is ring, and only the innermost ring outside the
// corner squares is shootable.
TEST(BoardRings, HoldTheirInvariantsForEveryDepth) {
    for (int R = 1; R <= 3; R++) {
        SCOPED_TRACE("rings " + std::to_string(R));
        RingedBoard rb(19, 15, R);
        const Board& b = rb.board;
        int shooters = 0;
        for (int x = 1; x <= 19; x++)
            for (int y = 1; y <= 15; y++) {
                const Cell& c = b.at(x, y);
                const int depth = std::min({x, y, 19 - x + 1, 15 - y + 1});
                const bool ring = depth <= R;
                // The corner squares are the R by R blocks at the four corners; with R = 2, cell
                // (2,2) is one and (3,2) is not.
                const bool corner = (x <= R || x > 19 - R) && (y <= R || y > 15 - R);
                EXPECT_EQ(c.Perimeter, ring) << x << "," << y;
                EXPECT_EQ(b.InCornerSquare(x, y), corner) << x << "," << y;
                EXPECT_EQ(c.Shootable, ring && depth == R && !corner) << x << "," << y;
                EXPECT_FALSE(c.Occupied);
                if (!ring) continue;
                if (corner) {
                    EXPECT_TRUE(c.Face.empty()) << x << "," << y;
                    EXPECT_EQ(c.Heading, NoHeading);
                    continue;
                }
                shooters++;
                EXPECT_EQ(c.Face, " ") << x << "," << y;
                // Every shooter points into the field.
                const uint8_t want = x == depth            ? East
                                     : x == 19 - depth + 1 ? West
                                     : y == depth          ? South
                                                           : North;
                EXPECT_EQ(c.Heading, want) << x << "," << y;
            }
        // The dealer is asked once for each non-corner ring cell of every depth, not just the
        // shootable ones; laying rings never deals a target.
        EXPECT_EQ(static_cast<int>(rb.dealer.shooters.size()), shooters);
        EXPECT_TRUE(rb.dealer.targets.empty());
    }
}

// A generator that looks at its neighbours (blocks avoid equal colours)
// must find the cells of the same ring to its left and above already dealt.
TEST(BoardRings, EachRingIsDealtColumnByColumn) {
    for (int R = 1; R <= 3; R++) {
        SCOPED_TRACE("rings " + std::to_string(R));
        RingedBoard rb(19, 15, R);
        auto depth = [](std::pair<int, int> c) {
            return std::min({c.first, c.second, 19 - c.first + 1, 15 - c.second + 1});
        };
        // Each dealt cell is mapped to its position in the dealer's call order.
        std::map<std::pair<int, int>, size_t> order;
        for (size_t i = 0; i < rb.dealer.shooters.size(); i++)
            order[rb.dealer.shooters[i]] = i;
        int checked = 0;
        for (const auto& [cell, index] : order) {
            const auto [x, y] = cell;
            for (auto before : {std::pair{x - 1, y}, std::pair{x, y - 1}}) {
                auto it = order.find(before);
                // Only the left and upper neighbours in the same ring are compared, since cells of
                // another ring may come in any order.
                if (it == order.end() || depth(before) != depth(cell)) continue;
                EXPECT_LT(it->second, index) << x << "," << y;
                checked++;
            }
        }
        // This fails if no pair was compared at all, so the test cannot pass with nothing checked.
        EXPECT_GT(checked, 0);
    }
}

TEST(BoardRings, ThreeRingsOnSixteenByFifteenLeaveATenByNineField) {
    RingedBoard rb(16, 15, 3);
    int field = 0;
    for (int x = 1; x <= 16; x++)
        for (int y = 1; y <= 15; y++)
            if (!rb.board.at(x, y).Perimeter) field++;
    // The field is 16 - 2·3 = 10 columns by 15 - 2·3 = 9 rows, beginning at (4,4).
    EXPECT_EQ(field, 10 * 9);
    EXPECT_FALSE(rb.board.at(4, 4).Perimeter);
    EXPECT_TRUE(rb.board.at(3, 4).Perimeter);
}

TEST(BoardCells, ClearCellKeepsRingMembershipAndResetGridDropsIt) {
    RingedBoard rb;
    Board& b = rb.board;
    // The style is changed after the board was built, so ClearCell must read the target colour
    // from the style at the time it runs.
    rb.style.tTileColor = 0x123456;
    Cell& c = b.Cells[2][7];
    c.Matched = c.Selected = c.Occupied = true;
    c.GroupId = 4;
    c.LockDX = 1;
    c.Expiry = 77;
    b.ClearCell(2, 7);
    EXPECT_TRUE(c.Face.empty());
    EXPECT_TRUE(c.Perimeter);
    EXPECT_TRUE(c.Shootable);
    EXPECT_FALSE(c.Matched || c.Selected || c.Occupied);
    EXPECT_EQ(c.GroupId, 0);
    EXPECT_EQ(c.Expiry, 0u);
    EXPECT_EQ(c.Heading, NoHeading);
    // ClearCell resets the lock offset to 99 rather than 0.
    EXPECT_EQ(c.LockDX, 99);
    EXPECT_EQ(c.TileColor, 0x123456);  // the style's target colour

    b.ResetGrid();
    EXPECT_FALSE(c.Perimeter);
    EXPECT_FALSE(c.Shootable);
    // Once the rings are gone, every cell prints as an empty field cell.
    EXPECT_EQ(b.Print().find_first_not_of(".\n"), std::string::npos);
}

TEST(BoardCells, NeighboursBeyondTheArrayReadAsEmpty) {
    RingedBoard rb(26, 26, 1);
    Board& b = rb.board;
    // 26 is the largest size, so the neighbours at index 27 lie outside the array.
    b.Cells[26][26].TileColor = 5;
    b.Cells[25][25].Occupied = true;
    b.Cells[25][25].TileColor = 6;
    EXPECT_TRUE(b.NoSameNeighbour(26, 26));
    b.Cells[25][25].TileColor = 5;
    EXPECT_FALSE(b.NoSameNeighbour(26, 26));
    // An empty neighbour of the same colour does not count.
    b.Cells[25][25].Occupied = false;
    // Only occupied neighbours take part in the colour comparison.
    EXPECT_TRUE(b.NoSameNeighbour(26, 26));
    // Out-of-range coordinates read through at() as an empty cell instead of indexing out of
    // bounds.
    for (auto [x, y] : {std::pair{27, 3}, {-1, 3}, {3, 27}, {3, -1}}) {
        EXPECT_FALSE(b.at(x, y).Occupied) << x << "," << y;
        EXPECT_FALSE(b.at(x, y).Perimeter) << x << "," << y;
    }
}

TEST(BoardCells, CountOccupiedCountsTheGridOnly) {
    RingedBoard rb(16, 10, 1);
    Board& b = rb.board;
    b.Cells[5][5].Occupied = true;
    b.Cells[16][10].Occupied = true;
    // The array is larger than the 16 by 10 grid, and cells beyond MaxX or MaxY are not counted.
    b.Cells[17][5].Occupied = true;  // in the array, beyond the grid
    EXPECT_EQ(b.CountOccupied(), 2);
}

TEST(BoardGeometry, PixelsMapToCellsAndBack) {
    RingedBoard rb(19, 15, 2);
    Board& b = rb.board;
    b.TileW = 24;
    b.TileH = 27;
    const auto r = b.CellRect(3, 2);
    // The grid starts 10 pixels in, so cell (3,2) starts at 10 + 2·24 = 58 across and 10 + 27 = 37
    // down.
    EXPECT_EQ(r.left, 10 + 2 * 24);
    EXPECT_EQ(r.top, 10 + 27);
    EXPECT_EQ(r.width, 24);
    EXPECT_EQ(r.height, 27);

    struct Case {
        int px, py;
        bool inGrid;
        int x, y;
    } cases[] = {
        {r.left, r.top, true, 3, 2},
        {r.left + 23, r.top + 26, true, 3, 2},
        {r.left + 24, r.top + 27, true, 4, 3},
        {10, 10, true, 1, 1},
        {9, 50, false, 0, 0},  // the margin left of the grid
        {50, 9, false, 0, 0},  // and above it
        {10 + 19 * 24, 50, false, 0, 0},
        {50, 10 + 15 * 27, false, 0, 0},
    };
    for (const auto& c : cases) {
        int x = -1, y = -1;
        EXPECT_EQ(b.CellUnder(c.px, c.py, x, y), c.inGrid) << c.px << "," << c.py;
        EXPECT_EQ(x, c.x) << c.px << "," << c.py;
        EXPECT_EQ(y, c.y) << c.px << "," << c.py;
    }
    // The raw mapping reads the margin as the first column or row.
    int x, y;
    // Pixel (3,3) lies in the margin, yet CellAt maps it to (1,1); only CellUnder reports the
    // margin as a miss.
    b.CellAt(3, 3, x, y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
}

TEST(BoardSize, ColumnsAndRowsAreKeptWithinTheGrid) {
    struct Case {
        int asked, columns, rows;
    } cases[] = {{-5, 16, 10}, {3, 16, 10},  {12, 16, 12}, {15, 16, 15},
                 {19, 19, 19}, {26, 26, 26}, {40, 26, 26}, {99, 26, 26}};
    for (const auto& c : cases) {
        EXPECT_EQ(ClampColumns(c.asked), c.columns) << c.asked;
        EXPECT_EQ(ClampRows(c.asked), c.rows) << c.asked;
    }
}

TEST(BoardPrint, ShowsEachKindOfCell) {
    RingedBoard rb(16, 10, 1);
    Board& b = rb.board;
    // '#' is a corner, '_' a blank ring cell and '.' an empty field cell. With one ring, x = 2 is
    // already field.
    b.Cells[1][3].Face = "Q";  // a ring letter prints in lower case
    b.Cells[16][4].Face = "7";
    b.Cells[3][3].Face = "C";   // a target letter stays a capital
    b.Cells[4][3].Face = "12";  // only the first character shows
    // A blank target prints as '_', like a blank ring cell.
    b.Cells[5][3].Face = " ";   // a blank target
    b.Cells[6][3].Face = std::string(1, kReleaseMarker);
    // A release marker and a card code both print as '~'.
    b.Cells[7][3].Face = std::string(1, static_cast<char>(14));  // a card code
    b.Cells[8][3].Face = "?";
    EXPECT_EQ(b.Print(),
              "#______________#\n"
              "_.............._\n"
              "q.C1_~~?......._\n"
              "_..............7\n"
              "_.............._\n"
              "_.............._\n"
              "_.............._\n"
              "_.............._\n"
              "_.............._\n"
              "#______________#\n");
}

}  // namespace
}  // namespace quellion::test
