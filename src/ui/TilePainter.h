// Paints cells into the retained play-area image: tiles of every mode, the
// landing mark, and erasing a cell from the background copy.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <memory>

#include "base/Random.h"
#include "shell/Game.h"

class QPainter;

namespace quellion::ui {

// The pictures tiles are drawn from.
struct TilePictures {
    // iClub, iSpade, iHeart, iDiamond, white already made transparent.
    std::array<QImage, 4> suits;
    // iBlock1..iBlock9, the block textures.
    std::array<QImage, 9> blocks;
    // The current style's role textures (null when the style has none).
    QImage pTile, tTile, mTile;
};

class TilePainter {
  public:
    TilePainter(const Game& game, Random& rng, const TilePictures& pictures);
    ~TilePainter();

    // TileFontName, the face font of tiles ("Arial" unless the settings name
    // another).
    void setFaceName(const QString& name);
    const QString& faceName() const { return faceName_; }

    // The canvas font size DrawField sets: CellWH div 2 points when that is 16
    // or more, else 14 points. DrawTile keeps whatever size was set last.
    void setFieldFontSize();
    int fontPoints() const { return fontPoints_; }

    // DrawTile: paints cell (x, y) into canvas.
    void drawTile(QImage& canvas, int x, int y);
    // DrawField: paints every cell whose face is not empty, row by row. The
    // canvas font size is set first.
    void drawField(QImage& canvas);
    // The dotted silver rectangle inside cell (x, y).
    void drawLandingMark(QImage& canvas, int x, int y);
    // EraseCell: copies the cell's rectangle, one pixel taller, back from the
    // background.
    void eraseCell(QImage& canvas, const QImage& background, int x, int y);

    // The pixels a cell's drawing may touch (for repainting the widget).
    QRect dirtyRect(int x, int y) const;

  private:
    struct Faces;
    Faces& faces();
    void paint(QPainter& p, int x, int y);
    void paintCard(QPainter& p, const Cell& c, int left, int top, const QRect& r);
    void paintTexture(QPainter& p, const QRect& target, const QImage* texture, QRect source);
    void paintBevel(QPainter& p, const Cell& c, int left, int top);

    const Game& game_;
    Random& rng_;
    const TilePictures& pictures_;
    QString faceName_ = "Arial";
    int fontPoints_ = 14;
    std::unique_ptr<Faces> faces_;
};

}  // namespace quellion::ui
