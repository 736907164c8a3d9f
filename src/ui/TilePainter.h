// Paints cells into the retained play-area image: tiles of every mode, the
// landing mark, and erasing a cell from the background copy.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <QTransform>
#include <array>
#include <functional>
#include <memory>

#include "base/Random.h"
#include "presentation/PlayScale.h"
#include "shell/Game.h"

class QPainter;

namespace quellion::ui {

// The pictures tiles are drawn from. The suits and block textures belong to
// the Card and Block modes only, so each is read from the picture folder
// when a tile first needs it.
class TilePictures {
  public:
    explicit TilePictures(QString folder = QString()) : folder_(std::move(folder)) {}

    // iClub, iSpade, iHeart, iDiamond (0..3), white made transparent.
    const QImage& suit(size_t i) const;
    // iBlock1..iBlock9 (0..8), the block textures.
    const QImage& block(size_t i) const;

    // The current style's role textures (null when the style has none).
    QImage pTile, tTile, mTile;

  private:
    QString folder_;
    mutable std::array<QImage, 4> suits_;
    mutable std::array<QImage, 9> blocks_;
    mutable std::array<bool, 4> suitRead_{};
    mutable std::array<bool, 9> blockRead_{};
};

// The smallest face size in pixels: a face that does not fit at this size
// is narrowed instead of made smaller.
inline constexpr int kMinFacePixels = 9;

enum class FaceKind : uint8_t { Regular, Bold, Card };

// A face laid out to fit a box: its font, the ink's rectangle from the
// point the text is drawn at, and where that point lies in the box.
struct FaceFit {
    QFont font;
    QStaticText layout;
    QRect ink;
    QPoint origin;
};

// Shrinks the face from pixels down to kMinFacePixels (then narrows it)
// until its ink, and the shadow of a tile face, fit the box; centred.
FaceFit FitFace(const QString& text, FaceKind kind, const QString& faceName, int pixels, QSize box);

// The colour of a card's rank: dark grey for clubs and spades, dark red for
// hearts and diamonds, teal under the pointer and blue when matched.
QColor CardRankColour(int code, bool selected, bool matched);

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
    // The tile of cell (x, y): nothing of the cell is painted outside it.
    QRect tileRect(int x, int y) const;
    // The box the face of cell (x, y) is fitted and centred in.
    QRect faceBox(int x, int y) const;
    // The face as painted into a box of that size (cached).
    const FaceFit& fitFace(const std::string& face, FaceKind kind, QSize box);

    // The canvas's device pixels per board pixel: everything is drawn for
    // that size, not scaled from a drawing at the board's own.
    void setScale(const PlayScale& scale);

    // Shapes on blocks: given, each block tile carries the shape of the
    // colour this tells (1..9, 0 for none) and the suits are drawn as
    // shapes; empty, colour alone tells them apart.
    void setShapes(std::function<int(const Cell&)> shapeOf) { shapeOf_ = std::move(shapeOf); }
    bool shapes() const { return static_cast<bool>(shapeOf_); }

  private:
    struct Faces;
    Faces& faces();
    void onBoard(QPainter& p) const;
    void paint(QPainter& p, int x, int y);
    void paintCard(QPainter& p, const Cell& c, int x, int y, int left, int top, const QRect& r);
    void paintTexture(QPainter& p, const QRect& target, const QImage* texture, QRect source);
    void paintBevel(QPainter& p, const Cell& c, int left, int top);

    const Game& game_;
    Random& rng_;
    const TilePictures& pictures_;
    QString faceName_ = "Arial";
    int fontPoints_ = 14;
    std::unique_ptr<Faces> faces_;
    PlayScale scale_;
    QTransform toCanvas_;
    std::function<int(const Cell&)> shapeOf_;
};

}  // namespace quellion::ui
