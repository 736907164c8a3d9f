// The grid: cell lookups that answer empty beyond the array, clearing,
// the perimeter rings, pixel geometry and the board printed as text.
#include "board/Board.h"

#include <algorithm>
#include <sstream>

namespace quellion {

const Cell Board::kEmptyCell{};

int ClampColumns(int maxX) {
    return std::clamp(maxX, 16, 26);
}

// Rows are not bounded by the settings file. The grid array holds 26 rows,
// and three rings need ten rows to leave an inner field for the scattered
// layouts, so rows are kept within 10..26.
int ClampRows(int maxY) {
    return std::clamp(maxY, 10, 26);
}

const Cell& Board::at(int x, int y) const {
    if (!InArray(x, y)) return kEmptyCell;
    return Cells[x][y];
}

void Board::ClearCell(int x, int y) {
    if (!InArray(x, y)) return;
    Cell& c = Cells[x][y];
    c.MatchText.clear();
    c.Face.clear();
    c.Value = 0;
    c.TileColor = style_.tTileColor;
    c.Selected = c.Matched = c.Occupied = c.Blocked = false;
    c.Expiry = 0;
    c.LockDX = c.LockDY = 99;
    c.GroupId = 0;
    c.Heading = NoHeading;
}

void Board::ResetGrid() {
    for (int x = 1; x <= MaxX; x++)
        for (int y = 1; y <= MaxY; y++) {
            Cell& c = Cells[x][y];
            c.Perimeter = c.Shootable = c.Textured = false;
            ClearCell(x, y);
        }
}

bool Board::InCornerSquare(int x, int y) const {
    const int r = Rings;
    const bool col = x <= r || x >= MaxX - r + 1;
    const bool row = y <= r || y >= MaxY - r + 1;
    return col && row;
}

void Board::BuildRings(TileDealer& dealer) {
    const int R = Rings;
    for (int k = 1; k <= R; k++) {
        const int x0 = k, x1 = MaxX - k + 1, y0 = k, y1 = MaxY - k + 1;
        // Rings are visited column by column so a generator that looks at
        // neighbours sees the ring cells to its left and above already filled.
        for (int x = x0; x <= x1; x++)
            for (int y = y0; y <= y1; y++) {
                if (x != x0 && x != x1 && y != y0 && y != y1) continue;
                Cell& c = Cells[x][y];
                c.Face.clear();
                c.Perimeter = true;
                c.Textured = false;
                if (InCornerSquare(x, y)) continue;
                c.Face = " ";
                dealer.dealShooter(x, y);
                if (x == k) c.Heading = East;
                if (x == MaxX - k + 1) c.Heading = West;
                if (y == k) c.Heading = South;
                if (y == MaxY - k + 1) c.Heading = North;
                if (k == R) c.Shootable = true;
            }
    }
}

bool Board::NoSameNeighbour(int x, int y) const {
    const Colour colour = at(x, y).TileColor;
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++) {
            if (dx == 0 && dy == 0) continue;
            const Cell& n = at(x + dx, y + dy);
            if (n.Occupied && n.TileColor == colour) return false;
        }
    return true;
}

int Board::CountOccupied() const {
    int n = 0;
    for (int x = 1; x <= MaxX; x++)
        for (int y = 1; y <= MaxY; y++)
            if (Cells[x][y].Occupied) n++;
    return n;
}

Board::Rect Board::CellRect(int x, int y) const {
    return {10 + (x - 1) * TileW, 10 + (y - 1) * TileH, TileW, TileH};
}

bool Board::CellUnder(int px, int py, int& x, int& y) const {
    CellAt(px, py, x, y);
    // The margin around the grid is no cell at all.
    if (px >= 10 && py >= 10 && InGrid(x, y)) return true;
    x = y = 0;
    return false;
}

void Board::CellAt(int px, int py, int& x, int& y) const {
    // Division truncates toward zero, so the margin left of or above the
    // grid maps to column or row 1, as the pointer formula always did.
    x = (px - 10) / std::max<int>(1, TileW) + 1;
    y = (py - 10) / std::max<int>(1, TileH) + 1;
}

// One character per cell: '#' a corner square, '.' an empty cell, '_' a
// blank face, '~' a face that is no printable character (cards, the release
// marker), otherwise the face's first character. Ring letters print in lower
// case so shooters and targets read apart.
std::string Board::Print() const {
    std::ostringstream out;
    for (int y = 1; y <= MaxY; y++) {
        for (int x = 1; x <= MaxX; x++) {
            const Cell& c = Cells[x][y];
            char ch;
            if (c.Perimeter && c.Face.empty())
                ch = '#';
            else if (c.Face.empty())
                ch = '.';
            else if (c.Face == " ")
                ch = '_';
            else {
                unsigned char f = static_cast<unsigned char>(c.Face[0]);
                if (f < 32 || f > 126)
                    ch = '~';
                else
                    ch = static_cast<char>(f);
                if (c.Perimeter && ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
            }
            out << ch;
        }
        out << '\n';
    }
    return out.str();
}

void Board::CopyGrid(const Board& other) {
    for (int x = 0; x < kGridSize; x++)
        for (int y = 0; y < kGridSize; y++)
            Cells[x][y] = other.Cells[x][y];
    MaxX = other.MaxX;
    MaxY = other.MaxY;
    Rings = other.Rings;
    CellWH = other.CellWH;
    TileW = other.TileW;
    TileH = other.TileH;
}

}  // namespace quellion
