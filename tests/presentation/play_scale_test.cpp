// The play area's scale: pointer to cell and cell to rectangle agree at
// every size and pixel ratio, the tile is the largest that fits, and the
// size the window opens at is the board's own.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "presentation/PlayScale.h"

namespace quellion::test {
namespace {

struct Geometry {
    int maxX, maxY, tileW, tileH;
};

// The cell a device pixel shows, through the board's own pixel rule; 0, 0
// in the margin.
std::pair<int, int> CellOfDevicePixel(const Board& b, const PlayScale& s, int qx, int qy) {
    int x, y;
    if (!b.CellUnder(s.toBoardX(qx), s.toBoardY(qy), x, y)) return {0, 0};
    return {x, y};
}

// Random boards and play areas: logical sizes from a third of the board's
// own size to four times it, at the pixel ratios screens use.
TEST(PlayScale, PointerToCellAndCellToRectangleAgreeAtAnySizeAndRatio) {
    const Geometry geometries[] = {
        {20, 16, 26, 26}, {26, 26, 18, 18}, {16, 10, 22, 22}, {26, 12, 24, 27}, {19, 23, 24, 24}};
    const double ratios[] = {1.0, 1.25, 1.5, 2.0, 3.0};
    std::mt19937 draw(20);
    TileStyle style;
    for (int round = 0; round < 60; round++) {
        const Geometry g = geometries[draw() % std::size(geometries)];
        const double ratio = ratios[draw() % std::size(ratios)];
        Board b(style);
        b.MaxX = static_cast<uint16_t>(g.maxX);
        b.MaxY = static_cast<uint16_t>(g.maxY);
        b.TileW = static_cast<uint16_t>(g.tileW);
        b.TileH = static_cast<uint16_t>(g.tileH);
        const double zoomX = 0.33 + (draw() % 1000) / 270.0;
        const double zoomY = 0.33 + (draw() % 1000) / 270.0;
        const int strip = static_cast<int>(std::lround(18 * ratio));
        const int w = static_cast<int>(std::lround(PlayScale::DesignWidth(b) * zoomX * ratio));
        const int h =
            static_cast<int>(std::lround((PlayScale::DesignHeight(b) + 18) * zoomY * ratio));
        const PlayScale s = PlayScale::Fit(b, w, h, strip);
        SCOPED_TRACE(testing::Message() << g.maxX << "x" << g.maxY << " tiles " << g.tileW << "x"
                                        << g.tileH << " in " << w << "x" << h << " at " << ratio);

        // The board fits above the strip, and one pixel more per tile would not.
        const PlayScale::Rect last = s.cellRect(b.MaxX, b.MaxY);
        EXPECT_LE(last.left + last.width, w);
        EXPECT_LE(last.top + last.height, h - strip);
        EXPECT_LE(s.bottom(), h - strip);
        const double grownW = PlayScale::DesignWidth(b) * double(s.tileWidth() + 1) / b.TileW;
        const double grownH = PlayScale::DesignHeight(b) * double(s.tileHeight() + 1) / b.TileH;
        if (s.tileWidth() > 1 && s.tileHeight() > 1) {
            EXPECT_TRUE(grownW > w || grownH > h - strip);
        }

        // Across one row and down one column, every device pixel shows the
        // cell whose rectangle holds it, and pixels outside all rectangles
        // show no cell.
        const int row = 1 + static_cast<int>(draw() % b.MaxY);
        const int column = 1 + static_cast<int>(draw() % b.MaxX);
        for (int qx = 0; qx < w; qx++) {
            const int qy = s.centreY(row);
            int expected = 0;
            for (int x = 1; x <= b.MaxX; x++)
                if (s.cellRect(x, row).contains(qx, qy)) expected = x;
            ASSERT_EQ(CellOfDevicePixel(b, s, qx, qy).first, expected) << "at device x " << qx;
        }
        for (int qy = 0; qy < h; qy++) {
            const int qx = s.centreX(column);
            int expected = 0;
            for (int y = 1; y <= b.MaxY; y++)
                if (s.cellRect(column, y).contains(qx, qy)) expected = y;
            ASSERT_EQ(CellOfDevicePixel(b, s, qx, qy).second, expected) << "at device y " << qy;
        }

        // Each cell's rectangle maps back to its cell at its corners and
        // centre, and its board rectangle's covering lies on it exactly.
        for (int i = 0; i < 20; i++) {
            const int x = 1 + static_cast<int>(draw() % b.MaxX);
            const int y = 1 + static_cast<int>(draw() % b.MaxY);
            const PlayScale::Rect r = s.cellRect(x, y);
            const std::pair<int, int> cell{x, y};
            EXPECT_EQ(CellOfDevicePixel(b, s, r.left, r.top), cell);
            EXPECT_EQ(CellOfDevicePixel(b, s, r.left + r.width - 1, r.top + r.height - 1), cell);
            EXPECT_EQ(CellOfDevicePixel(b, s, s.centreX(x), s.centreY(y)), cell);
            const Board::Rect br = b.CellRect(x, y);
            const PlayScale::Rect c = s.cover(br.left, br.top, br.width, br.height);
            EXPECT_EQ(c.left, r.left);
            EXPECT_EQ(c.top, r.top);
            EXPECT_EQ(c.width, r.width);
            EXPECT_EQ(c.height, r.height);
        }
    }
}

// The window opens at the board's own size: there a board pixel is a
// device pixel at ratio 1 and two at ratio 2, the tile the options chose.
TEST(PlayScale, TheBoardsOwnSizeIsTheChosenTileTimesTheRatio) {
    TileStyle style;
    for (const Geometry g :
         {Geometry{20, 16, 26, 26}, Geometry{26, 26, 18, 18}, Geometry{20, 16, 24, 27}}) {
        Board b(style);
        b.MaxX = static_cast<uint16_t>(g.maxX);
        b.MaxY = static_cast<uint16_t>(g.maxY);
        b.TileW = static_cast<uint16_t>(g.tileW);
        b.TileH = static_cast<uint16_t>(g.tileH);
        for (int ratio : {1, 2}) {
            const int w = PlayScale::DesignWidth(b) * ratio;
            const int h = (PlayScale::DesignHeight(b) + 18) * ratio;
            const PlayScale s = PlayScale::Fit(b, w, h, 18 * ratio);
            EXPECT_EQ(s.tileWidth(), g.tileW * ratio);
            EXPECT_EQ(s.tileHeight(), g.tileH * ratio);
            const PlayScale::Rect r = s.cellRect(3, 4);
            EXPECT_EQ(r.left, (10 + 2 * g.tileW) * ratio);
            EXPECT_EQ(r.top, (10 + 3 * g.tileH) * ratio);
            for (int p : {0, 9, 10, 11, 100, w - 1})
                EXPECT_EQ(s.toBoardX(p), p / ratio);
        }
    }
}

// A wide area centres the board across it; a tall one centres it down.
TEST(PlayScale, SpareRoomIsSharedEquallyOnBothSides) {
    TileStyle style;
    Board b(style);  // 20 x 16 tiles of 26
    const int designW = PlayScale::DesignWidth(b), designH = PlayScale::DesignHeight(b);
    const PlayScale wide = PlayScale::Fit(b, designW * 2 + 400, designH * 2 + 18, 18);
    EXPECT_EQ(wide.tileWidth(), 52);
    EXPECT_EQ(wide.left(), 200);
    const PlayScale tall = PlayScale::Fit(b, designW, designH + 18 + 300, 18);
    EXPECT_EQ(tall.tileHeight(), 26);
    EXPECT_EQ(tall.cellRect(1, 1).top, 150 + 10);
    EXPECT_EQ(tall.bottom(), 150 + designH);
}

}  // namespace
}  // namespace quellion::test
