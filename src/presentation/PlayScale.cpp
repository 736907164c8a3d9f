// Fitting the board into a play area and mapping pixels both ways.
#include "presentation/PlayScale.h"

#include <algorithm>
#include <cmath>

namespace quellion {

namespace {
// Division rounding toward minus infinity, so pixels left of or above the
// origin map to board pixels before the grid, one board pixel per step.
int FloorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) q--;
    return static_cast<int>(q);
}
}  // namespace

PlayScale PlayScale::Fit(const Board& board, int deviceWidth, int deviceHeight,
                         int reservedBottom) {
    PlayScale s;
    s.boardTileW_ = std::max<int>(1, board.TileW);
    s.boardTileH_ = std::max<int>(1, board.TileH);
    const int designW = DesignWidth(board), designH = DesignHeight(board);
    const int roomW = std::max(1, deviceWidth);
    const int roomH = std::max(1, deviceHeight - reservedBottom);
    const double fit = std::min(double(roomW) / designW, double(roomH) / designH);
    // A tile is never less than a device pixel, however small the area.
    s.tileW_ = std::max(1, static_cast<int>(std::floor(s.boardTileW_ * fit + 1e-9)));
    s.tileH_ = std::max(1, static_cast<int>(std::floor(s.boardTileH_ * fit + 1e-9)));
    // The margins scale with the tiles, rounded to whole pixels.
    const int marginLeft = static_cast<int>(std::lround(10 * s.scaleX()));
    const int marginTop = static_cast<int>(std::lround(10 * s.scaleY()));
    const int usedW = static_cast<int>(std::lround(designW * s.scaleX()));
    const int usedH = static_cast<int>(std::lround(designH * s.scaleY()));
    s.left_ = std::max(0, (roomW - usedW) / 2);
    const int top = std::max(0, (roomH - usedH) / 2);
    s.originX_ = s.left_ + marginLeft;
    s.originY_ = top + marginTop;
    s.bottom_ = top + usedH;
    return s;
}

int PlayScale::toBoard(int device, int origin, int tile, int boardTile) {
    return 10 + FloorDiv(static_cast<long long>(device - origin) * boardTile, tile);
}

PlayScale::Rect PlayScale::cover(int left, int top, int width, int height) const {
    const int l = static_cast<int>(std::floor(toDeviceX(left)));
    const int t = static_cast<int>(std::floor(toDeviceY(top)));
    const int r = static_cast<int>(std::ceil(toDeviceX(left + width)));
    const int b = static_cast<int>(std::ceil(toDeviceY(top + height)));
    return {l, t, r - l, b - t};
}

}  // namespace quellion
