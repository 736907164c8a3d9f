// Tile drawing: solid, textured and bevelled tiles, bombs, cards, the landing
// mark and erasing.
#include "ui/TilePainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QStaticText>
#include <unordered_map>

#include "ui/Canvas.h"
#include "ui/Glyphs.h"
#include "ui/Symbols.h"

namespace quellion::ui {

namespace {

const QColor kCream(253, 255, 202);
const QColor kDarkRank(125, 125, 125);
const QColor kLightRank(255, 138, 138);
const QColor kSelectedRank(0, 128, 128);
const QColor kMatchedRank(0, 0, 255);
const QColor kMarkColour(192, 192, 192);

// Half a difference, truncated toward zero as the layout rules expect.
int Half(int d) {
    return d / 2;
}

// The bevel's highlight: white, grey on a black tile, silver on a tile with
// any bright channel, and white again on a white tile.
QColor Highlight(Colour tile) {
    QColor c(255, 255, 255);
    if (tile == kBlack) c = QColor(128, 128, 128);
    if (RedOf(tile) > 120 || GreenOf(tile) > 120 || BlueOf(tile) > 120) c = QColor(192, 192, 192);
    if (tile == kWhite) c = QColor(255, 255, 255);
    return c;
}

// One-pixel lines as rectangles: both ends included.
void HLine(QPainter& p, int x1, int x2, int y, const QColor& c) {
    if (x2 < x1) std::swap(x1, x2);
    p.fillRect(QRect(x1, y, x2 - x1 + 1, 1), c);
}
void VLine(QPainter& p, int x, int y1, int y2, const QColor& c) {
    if (y2 < y1) std::swap(y1, y2);
    p.fillRect(QRect(x, y1, 1, y2 - y1 + 1), c);
}

}  // namespace

// The fonts of the current face name and size, with their metrics and the
// faces already laid out in them: shaping a face once instead of at every
// drawing keeps a whole field well inside a frame.
struct TilePainter::Faces {
    struct Text {
        QStaticText layout;
        int width;
    };
    struct Face {
        explicit Face(QFont f) : font(std::move(f)), metrics(font) {}
        const Text& text(const std::string& face) {
            auto it = texts.find(face);
            if (it == texts.end()) {
                QString s = Latin1(face);
                QStaticText layout(s);
                layout.setTextFormat(Qt::PlainText);
                layout.setPerformanceHint(QStaticText::AggressiveCaching);
                layout.prepare(QTransform(), font);
                it = texts.emplace(face, Text{layout, metrics.horizontalAdvance(s)}).first;
            }
            return it->second;
        }
        QFont font;
        QFontMetrics metrics;
        std::unordered_map<std::string, Text> texts;
    };
    Faces(const QString& name, int points)
        : regular(ScreenFont(name, points)),
          bold(ScreenFont(name, points, true)),
          card(ScreenFont("Tahoma", points)) {}
    Face regular, bold, card;
};

const QImage& TilePictures::suit(size_t i) const {
    static const char* const kNames[] = {"Club.bmp", "Spade.bmp", "Heart.bmp", "Diamond.bmp"};
    if (!suitRead_.at(i)) {
        suitRead_[i] = true;
        suits_[i] = KeyedOut(LoadPicture(folder_, kNames[i]), qRgb(255, 255, 255));
    }
    return suits_[i];
}

const QImage& TilePictures::block(size_t i) const {
    if (!blockRead_.at(i)) {
        blockRead_[i] = true;
        blocks_[i] = LoadPicture(folder_, QString("Block%1.bmp").arg(i + 1));
    }
    return blocks_[i];
}

TilePainter::TilePainter(const Game& game, Random& rng, const TilePictures& pictures)
    : game_(game), rng_(rng), pictures_(pictures) {}

TilePainter::~TilePainter() = default;

void TilePainter::setFaceName(const QString& name) {
    faceName_ = name.isEmpty() ? QString("Arial") : name;
    faces_.reset();
}

void TilePainter::setFieldFontSize() {
    const int half = game_.board().CellWH / 2;
    const int points = half >= 16 ? half : 14;
    if (points != fontPoints_) faces_.reset();
    fontPoints_ = points;
}

TilePainter::Faces& TilePainter::faces() {
    if (!faces_) faces_ = std::make_unique<Faces>(faceName_, fontPoints_);
    return *faces_;
}

QRect TilePainter::dirtyRect(int x, int y) const {
    const int left = (x - 1) * game_.board().TileW + 10;
    const int top = (y - 1) * game_.board().TileH + 10;
    // Faces wider than the cell (two-digit numbers on small tiles) spill a
    // little to either side.
    const int spill = game_.board().CellWH / 2;
    return QRect(left - spill, top - 2, game_.board().TileW + 2 * spill, game_.board().TileH + 4);
}

void TilePainter::setScale(const PlayScale& scale) {
    scale_ = scale;
    const double sx = scale.scaleX(), sy = scale.scaleY();
    toCanvas_ = QTransform(sx, 0, 0, sy, scale.toDeviceX(0), scale.toDeviceY(0));
}

// The painter takes board pixels from here on; pictures shown larger or
// smaller than their own size are filtered, not repeated pixel by pixel.
void TilePainter::onBoard(QPainter& p) const {
    p.setTransform(toCanvas_);
    if (!toCanvas_.isIdentity()) p.setRenderHint(QPainter::SmoothPixmapTransform);
}

void TilePainter::drawTile(QImage& canvas, int x, int y) {
    QPainter p(&canvas);
    onBoard(p);
    paint(p, x, y);
}

void TilePainter::drawField(QImage& canvas) {
    setFieldFontSize();
    QPainter p(&canvas);
    onBoard(p);
    for (int y = 1; y <= game_.board().MaxY; y++)
        for (int x = 1; x <= game_.board().MaxX; x++)
            if (!game_.board().at(x, y).Face.empty()) paint(p, x, y);
}

void TilePainter::drawLandingMark(QImage& canvas, int x, int y) {
    const int left = (x - 1) * game_.board().TileW + 10;
    const int top = (y - 1) * game_.board().TileH + 10;
    QPainter p(&canvas);
    onBoard(p);
    QPen pen(kMarkColour, 1);
    // The system's dotted pen: three pixels on, three off.
    pen.setDashPattern({3.0, 3.0});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // From (left + 3, top + 3) to (left + TileW - 3, top + TileH - 3), the far
    // edges exclusive.
    p.drawRect(QRect(left + 3, top + 3, game_.board().TileW - 7, game_.board().TileH - 7));
}

void TilePainter::eraseCell(QImage& canvas, const QImage& background, int x, int y) {
    const int left = (x - 1) * game_.board().TileW + 10;
    const int top = (y - 1) * game_.board().TileH + 10;
    const PlayScale::Rect r = scale_.cover(left, top, game_.board().TileW, game_.board().TileH + 1);
    CopyRect(canvas, background, QRect(r.left, r.top, r.width, r.height));
}

void TilePainter::paintTexture(QPainter& p, const QRect& target, const QImage* texture,
                               QRect source) {
    if (!texture || texture->isNull()) return;
    // A window reaching past the texture copies only the part inside it, to
    // the matching part of the target.
    const QRect inside = source & texture->rect();
    if (inside.isEmpty()) return;
    const double sx = double(target.width()) / source.width();
    const double sy = double(target.height()) / source.height();
    const QRectF to(target.left() + (inside.left() - source.left()) * sx,
                    target.top() + (inside.top() - source.top()) * sy, inside.width() * sx,
                    inside.height() * sy);
    p.drawImage(to, *texture, inside);
}

void TilePainter::paintBevel(QPainter& p, const Cell& c, int left, int top) {
    const int s = game_.board().CellWH;
    // Each line runs from its first point through the next; the last point
    // of a line is not drawn.
    HLine(p, left + 2, left + s - 2, top + s - 2, Qt::black);
    VLine(p, left + s - 2, top + s - 2, top + 2, Qt::black);
    if (c.TileColor != kNoColour) {
        const QColor half(RedOf(c.TileColor) / 2, GreenOf(c.TileColor) / 2,
                          BlueOf(c.TileColor) / 2);
        HLine(p, left + 3, left + s - 3, top + s - 3, half);
        VLine(p, left + s - 3, top + s - 3, top + 3, half);
    }
    const QColor light = Highlight(c.TileColor);
    VLine(p, left + 2, top + s - 3, top + 2, light);
    HLine(p, left + 2, left + s - 3, top + 2, light);
}

void TilePainter::paint(QPainter& p, int x, int y) {
    const Cell& c = game_.board().at(x, y);
    if (c.Blocked) return;
    Faces& f = faces();
    const int tileW = game_.board().TileW, tileH = game_.board().TileH,
              cellWH = game_.board().CellWH;
    const int left = (x - 1) * tileW + 10;
    const int top = (y - 1) * tileH + 10;
    const Mode mode = game_.mode();
    const bool card = mode == Mode::Card;
    const bool blocks = mode == Mode::Block || mode == Mode::BlockRelease;

    QRect r(left + 2, top + 2, tileW - 3, tileH - 3);
    if (mode == Mode::Word || mode == Mode::Math) p.fillRect(r, Qt::black);
    if (!c.Textured && !card) {
        // No colour leaves the background showing.
        if (c.TileColor != kNoColour) p.fillRect(r, ToQColor(c.TileColor));
    } else {
        // A textured tile shows a new part of its texture at every drawing.
        const int ox = rng_.random(50);
        const int oy = rng_.random(50);
        const QRect window(ox, oy, tileW - 1, tileH - 1);
        r = QRect(left + 1, top + 1, tileW - 3, tileH - 3);
        if (card) {
            paintCard(p, c, left, top, r);
            return;
        }
        const QImage* texture = nullptr;
        if (blocks) {
            if (c.BlockColor >= 1 && c.BlockColor <= 9)
                texture = &pictures_.block(static_cast<size_t>(c.BlockColor - 1));
        } else if (c.Perimeter) {
            texture = &pictures_.pTile;
        } else if (c.Matched) {
            texture = &pictures_.mTile;
        } else {
            texture = &pictures_.tTile;
        }
        paintTexture(p, r, texture, window);
    }
    if (blocks && shapeOf_) {
        const QColor tile = c.Textured ? QColor(Qt::black) : ToQColor(c.TileColor);
        const double side = std::min(r.width(), r.height()) * 0.62;
        const QRectF box(r.center().x() + 0.5 - side / 2, r.center().y() + 0.5 - side / 2, side,
                         side);
        DrawGlyph(p, BlockShape(shapeOf_(c), box), InkFor(tile));
    }

    const bool bold = c.Matched;
    Faces::Face& font = bold ? f.bold : f.regular;
    const bool bomb = c.Face == "@";
    const Faces::Text& text = font.text(c.Face);
    // The bomb symbol takes the place of a glyph one em wide, centred in the
    // text's box.
    const int em = font.font.pixelSize();
    const int tw = bomb ? em : text.width;
    const int th = font.metrics.height();
    const int tx = left + Half(cellWH - tw);
    const int ty = top + Half(cellWH - th);
    const QColor fontColour = ToQColor(bold ? game_.style().mTileFontColor : c.FontColor);

    auto write = [&](int px, int py, const QColor& colour) {
        if (bomb) {
            const int side = em * 3 / 4;
            DrawBomb(p, QRectF(px + (tw - side) / 2, py + (th - side) / 2, side, side), colour);
        } else {
            p.setPen(colour);
            p.drawStaticText(QPoint(px, py), text.layout);
        }
    };

    p.setFont(font.font);
    write(tx + 1, ty + 1, Qt::black);
    if ((blocks || mode == Mode::Word) && !c.Textured) paintBevel(p, c, left, top);
    write(tx, ty, fontColour);
}

void TilePainter::paintCard(QPainter& p, const Cell& c, int left, int top, const QRect& r) {
    p.fillRect(r, c.Occupied ? QColor(Qt::white) : kCream);
    if (c.Face.empty()) return;
    const int code = static_cast<unsigned char>(c.Face[0]);
    const int s = code % 52;
    const QImage& suit = pictures_.suit(static_cast<size_t>(s / 13));
    if (shapeOf_)
        DrawGlyph(p, SuitShape(s / 13, QRectF(left + 2, top + 2, 10, 10)),
                  s < 26 ? QColor(Qt::black) : QColor(200, 0, 0));
    else if (!suit.isNull())
        p.drawImage(QPoint(left + 1, top + 1), suit);

    const QColor base = s < 26 ? kDarkRank : kLightRank;
    const QColor colour = c.Matched ? kMatchedRank : c.Selected ? kSelectedRank : base;
    const char rank = CardRankChar(code);

    Faces::Face& font = faces().card;
    const Faces::Text& t = font.text(rank == 'T' ? std::string("10") : std::string(1, rank));
    const int tw = t.width;
    const int th = font.metrics.height();
    const int tx = left + (rank == 'T' ? 1 : 4);
    const int ty = top + (rank == 'Q' ? 2 : 4);
    p.setFont(font.font);
    p.setPen(colour);
    p.drawStaticText(
        QPoint(tx + Half(game_.board().CellWH - tw), ty + Half(game_.board().CellWH - th)),
        t.layout);
}

}  // namespace quellion::ui
