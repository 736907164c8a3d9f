// Gravity and gliding.
#include "engine/Gravity.h"

#include <cmath>

namespace quellion {

// Names are looked up in table order by exact match. Entry 8 is Center, which any unknown name
// also gets, so reordering the table changes the fallback.
const GravityMark& GravityMarkOf(const std::string& direction) {
    static constexpr GravityMark kMarks[] = {
        {"Top Left", 1, 0}, {"Top Right", 43, 0}, {"Bottom Left", 1, 27}, {"Bottom Right", 43, 27},
        {"Left", 1, 13},    {"Right", 42, 13},    {"Up", 22, 0},          {"Down", 22, 27},
        {"Center", 22, 14},
    };
    for (const GravityMark& m : kMarks)
        if (direction == m.name) return m;
    return kMarks[8];
}

// Examples: 2.5 gives 2, 3.5 gives 4 and 2.6 gives 3. For -0.5 the floor is -1, whose remainder by
// 2 is -1, so the result is 0.
int RoundHalfEven(double v) {
    // Spelled out rather than left to the floating-point rounding mode.
    const double f = std::floor(v);
    const double diff = v - f;
    const int lower = static_cast<int>(f);
    if (diff > 0.5) return lower + 1;
    if (diff < 0.5) return lower;
    return lower % 2 == 0 ? lower : lower + 1;
}

void HotSpot(const std::string& direction, int maxX, int maxY, int& col, int& row) {
    const GravityMark& m = GravityMarkOf(direction);
    // Example: Right has its mark at (42, 13). On 19 x 15 cells, 42 / 47 x 19 = 16.98 gives column
    // 17, and 13 / 33 x 15 = 5.91 gives row 6.
    col = RoundHalfEven(static_cast<double>(m.left) / kGravityPictureWidth * maxX);
    row = RoundHalfEven(static_cast<double>(m.top) / kGravityPictureHeight * maxY);
}

bool Gravity::inField(int x, int y) const {
    const Board& b = ctx_.board;
    const int R = b.Rings;
    // Ring cells and any cell marked Perimeter lie outside the field.
    return x > R && y > R && x <= b.MaxX - R && y <= b.MaxY - R && !b.at(x, y).Perimeter;
}

bool Gravity::canFall(int x, int y) const {
    const Board& b = ctx_.board;
    // With full gravity pulling down, a tile may fall into an empty cell below even while it
    // touches others.
    if (ctx_.options.checked(Opt::FullGravity) && ctx_.state.toggles.GravityDir == "Down" &&
        !b.at(x, y + 1).Occupied)
        return true;
    // Otherwise only a tile that touches no other, not even at a corner.
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
            if ((dx != 0 || dy != 0) && b.at(x + dx, y + dy).Occupied) return false;
    return true;
}

void Gravity::fallTile(int x, int y) {
    const Board& b = ctx_.board;
    const std::string& dir = ctx_.state.toggles.GravityDir;
    int fixedX = 0, fixedY = 0;
    // The four side names give a fixed step, while corners, Center and unknown names steer toward
    // the hot spot instead.
    const bool straight = dir == "Left" || dir == "Right" || dir == "Up" || dir == "Down";
    if (dir == "Left") fixedX = -1;
    if (dir == "Right") fixedX = 1;
    if (dir == "Up") fixedY = -1;
    if (dir == "Down") fixedY = 1;
    int col = 0, row = 0;
    HotSpot(dir, b.MaxX, b.MaxY, col, row);

    // The walk stops before a cell with a face, at the edge of the field and,
    // toward a hot spot, once within a cell of it: the step toward the hot
    // spot is worked out afresh at every cell, so a tile never passes it.
    int cx = x, cy = y;
    for (;;) {
        int dx = fixedX, dy = fixedY;
        if (!straight) {
            // Example with free cells: a tile at (3, 10) with hot spot (9, 6) steps by (1, -1) to
            // (4, 9), (5, 8) and (6, 7). Row 7 is within one of 6, so dy becomes 0 and the tile
            // goes along the row to (8, 7), where both steps are 0 and it stops.
            dx = std::abs(cx - col) <= 1 ? 0 : (cx <= col ? 1 : -1);
            dy = std::abs(cy - row) <= 1 ? 0 : (cy <= row ? 1 : -1);
        }
        if (dx == 0 && dy == 0) break;
        const int nx = cx + dx, ny = cy + dy;
        if (!inField(nx, ny)) break;
        const Cell& next = b.at(nx, ny);
        if (!next.Face.empty() || next.Occupied) break;
        cx = nx;
        cy = ny;
    }
    // A tile that cannot move is left alone, with no redraw, and BoardChanged stays as it was.
    if (cx == x && cy == y) return;
    moveTile(x, y, cx, cy);
}

void Gravity::gravityPass() {
    if (!isOn()) return;
    const Board& b = ctx_.board;
    const int R = b.Rings;
    for (int x = R + 1; x <= b.MaxX - R; x++)
        for (int y = R + 1; y <= b.MaxY - R; y++) {
            const Cell& c = b.at(x, y);
            if (c.Occupied && c.Value > 0 && canFall(x, y)) fallTile(x, y);
        }
}

void Gravity::glidingPass() {
    const Board& b = ctx_.board;
    for (int x = 1; x <= b.MaxX; x++)
        for (int y = 1; y <= b.MaxY; y++) {
            const Cell& c = b.at(x, y);
            if (!c.Occupied) continue;
            // Only the four side neighbours are checked here, unlike canFall, which also looks at
            // the corners; a face next to the tile keeps it in place.
            if (!b.at(x - 1, y).Face.empty() || !b.at(x + 1, y).Face.empty() ||
                !b.at(x, y - 1).Face.empty() || !b.at(x, y + 1).Face.empty())
                continue;
            // A tile of the starting layout has no heading and stays.
            int dx = 0, dy = 0;
            if (!HeadingStep(c.Heading, dx, dy)) continue;
            int cx = x, cy = y;
            for (;;) {
                const int nx = cx + dx, ny = cy + dy;
                // Unlike fallTile, the glide runs over the whole grid, rings included, and stops
                // only at a face, an occupied cell or a Perimeter cell.
                if (!b.InGrid(nx, ny)) break;
                const Cell& next = b.at(nx, ny);
                if (!next.Face.empty() || next.Occupied || next.Perimeter) break;
                cx = nx;
                cy = ny;
            }
            if (cx != x || cy != y) moveTile(x, y, cx, cy);
        }
}

void Gravity::moveTile(int fromX, int fromY, int toX, int toY) {
    Board& b = ctx_.board;
    PlayState& s = ctx_.state;
    s.EvalSuspended = true;
    // The record is copied before ClearCell empties the source; in the other order the tile would
    // be lost.
    b.Cells[toX][toY] = b.Cells[fromX][fromY];
    b.Cells[toX][toY].Occupied = true;
    b.ClearCell(fromX, fromY);
    ctx_.boardView.eraseCell(fromX, fromY);
    ctx_.boardView.eraseCell(toX, toY);
    ctx_.boardView.drawTile(toX, toY);
    s.BoardChanged = true;
    s.EvalSuspended = false;
}

}  // namespace quellion
