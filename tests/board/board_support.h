// A board with a dealer that records what it was asked to deal: shooters
// keep the blank face the rings give them, targets show "X", so a printed
// board shows the shape of a layout and nothing else.
#pragma once

#include <utility>
#include <vector>

#include "board/Board.h"

namespace quellion::test {

class RecordingDealer : public TileDealer {
  public:
    explicit RecordingDealer(Board& board) : board_(board) {}

    std::vector<std::pair<int, int>> shooters, targets;

    void dealTarget(int x, int y) override {
        targets.emplace_back(x, y);
        if (!Board::InArray(x, y)) return;
        Cell& c = board_.Cells[x][y];
        c.Face = "X";
        c.Occupied = true;
    }
    void dealShooter(int x, int y) override { shooters.emplace_back(x, y); }

  private:
    Board& board_;
};

// A board of the given size and ring depth with its rings laid.
struct RingedBoard {
    TileStyle style;
    Board board{style};
    RecordingDealer dealer{board};

    RingedBoard(int maxX = 19, int maxY = 15, int rings = 2) { rebuild(maxX, maxY, rings); }

    void rebuild(int maxX, int maxY, int rings) {
        // Cells outside the new size keep nothing from an earlier one.
        for (auto& column : board.Cells)
            for (auto& c : column)
                c = Cell{};
        board.MaxX = static_cast<uint16_t>(maxX);
        board.MaxY = static_cast<uint16_t>(maxY);
        board.Rings = rings;
        board.ResetGrid();
        dealer.shooters.clear();
        dealer.targets.clear();
        board.BuildRings(dealer);
    }
};

}  // namespace quellion::test
