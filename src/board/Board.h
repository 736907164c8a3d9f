// The grid: 27 x 27 cells used 1-based over MaxX columns and MaxY rows, the
// perimeter rings, the cell geometry in pixels and the board printed as text.
#pragma once

#include <cstdint>
#include <string>

#include "base/Cell.h"
#include "base/GameTypes.h"

namespace quellion {

constexpr int kGridSize = 27;

// Columns are kept within 16..26 whenever they are read; rows within 10..26
// (the array holds 26 rows and three rings need ten to leave a field).
int ClampColumns(int maxX);
int ClampRows(int maxY);

// Deals the tiles of the current mode into cells; the mode rules implement it.
class TileDealer {
  public:
    virtual ~TileDealer() = default;
    // A target tile of a layout.
    virtual void dealTarget(int x, int y) = 0;
    // A shooter of a ring being built.
    virtual void dealShooter(int x, int y) = 0;
};

class Board {
  public:
    // Cleared cells take the style's target colour.
    explicit Board(const TileStyle& style) : style_(style) {}

    Cell Cells[kGridSize][kGridSize];
    uint16_t MaxX = 20, MaxY = 16;
    // Ring depth of the board as built.
    int Rings = 2;
    // The tile size and the cell pitch (24 x 27 for cards).
    uint16_t CellWH = 26, TileW = 26, TileH = 26;

    // A cell or, for any index outside the array, an empty cell.
    const Cell& at(int x, int y) const;
    static bool InArray(int x, int y) { return x >= 0 && y >= 0 && x < kGridSize && y < kGridSize; }
    bool InGrid(int x, int y) const { return x >= 1 && y >= 1 && x <= MaxX && y <= MaxY; }
    bool InCornerSquare(int x, int y) const;

    void ClearCell(int x, int y);
    // Empties every cell of the grid, rings included.
    void ResetGrid();
    // Takes another board's cells and geometry; the style stays this board's.
    void CopyGrid(const Board& other);
    // Lays the rings, the shooters dealt column by column.
    void BuildRings(TileDealer& dealer);
    // No occupied neighbour of (x, y) of the eight has its tile colour.
    bool NoSameNeighbour(int x, int y) const;
    int CountOccupied() const;

    struct Rect {
        int left, top, width, height;
    };
    Rect CellRect(int x, int y) const;
    // The cell under a pixel of the play area (may lie outside the grid).
    void CellAt(int px, int py, int& x, int& y) const;
    // The grid cell under a pixel; false (and 0, 0) in the margin or beyond.
    bool CellUnder(int px, int py, int& x, int& y) const;

    // The board as text, one line per row: see Board.cpp for the legend.
    std::string Print() const;

  private:
    const TileStyle& style_;
    static const Cell kEmptyCell;
};

}  // namespace quellion
