// The one mapping between the board's own pixels (cell (X, Y) starts at
// 10 + (X - 1) * TileW) and the device pixels of a play area of any size and
// pixel ratio: painting and aiming both go through it.
#pragma once

#include "board/Board.h"

namespace quellion {

class PlayScale {
  public:
    // The board's own size in its pixels: the grid, its 10-pixel margin
    // above and left, 8 right and 9 below (where the strip begins).
    static int DesignWidth(const Board& board) { return board.TileW * board.MaxX + 18; }
    static int DesignHeight(const Board& board) { return board.TileH * board.MaxY + 19; }

    // The identity: board pixels are device pixels.
    PlayScale() = default;
    // The largest whole-pixel tile whose board fits deviceWidth x
    // (deviceHeight - reservedBottom) device pixels, centred across and
    // down that space; the reserved band (the control strip) lies under
    // it. Each axis keeps a whole number of device pixels per tile, so cell
    // edges fall on pixel edges; the two differ from one proportion by less
    // than a pixel per tile.
    static PlayScale Fit(const Board& board, int deviceWidth, int deviceHeight, int reservedBottom);

    // A device pixel to the board pixel it shows (may lie outside the board).
    int toBoardX(int deviceX) const { return toBoard(deviceX, originX_, tileW_, boardTileW_); }
    int toBoardY(int deviceY) const { return toBoard(deviceY, originY_, tileH_, boardTileH_); }
    // A board pixel's left or top edge in device pixels (not always whole).
    double toDeviceX(double boardX) const {
        return originX_ + (boardX - 10) * tileW_ / boardTileW_;
    }
    double toDeviceY(double boardY) const {
        return originY_ + (boardY - 10) * tileH_ / boardTileH_;
    }

    struct Rect {
        int left, top, width, height;
        bool contains(int x, int y) const {
            return x >= left && y >= top && x < left + width && y < top + height;
        }
    };
    // Cell (x, y) in device pixels: exactly the device pixels whose board
    // pixel lies in the cell.
    Rect cellRect(int x, int y) const {
        return {originX_ + (x - 1) * tileW_, originY_ + (y - 1) * tileH_, tileW_, tileH_};
    }
    // The smallest device rectangle covering a rectangle of board pixels.
    Rect cover(int left, int top, int width, int height) const;
    // The device pixel under a cell's centre: where aiming at it points.
    int centreX(int x) const { return originX_ + (x - 1) * tileW_ + tileW_ / 2; }
    int centreY(int y) const { return originY_ + (y - 1) * tileH_ + tileH_ / 2; }

    // Device pixels per board pixel along each axis.
    double scaleX() const { return double(tileW_) / boardTileW_; }
    double scaleY() const { return double(tileH_) / boardTileH_; }
    int tileWidth() const { return tileW_; }
    int tileHeight() const { return tileH_; }
    // Where the board's design area ends below, in device pixels: the strip
    // goes there.
    int bottom() const { return bottom_; }
    int left() const { return left_; }

    bool operator==(const PlayScale&) const = default;

  private:
    static int toBoard(int device, int origin, int tile, int boardTile);
    int originX_ = 10, originY_ = 10;
    int tileW_ = 26, tileH_ = 26;
    int boardTileW_ = 26, boardTileH_ = 26;
    int left_ = 0, bottom_ = 0;
};

}  // namespace quellion
