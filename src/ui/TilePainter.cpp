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
// Ranks dark enough to read on white and on cream.
const QColor kDarkRank(64, 64, 64);
const QColor kLightRank(192, 0, 0);
const QColor kSelectedRank(0, 128, 128);
const QColor kMatchedRank(0, 0, 255);
const QColor kMarkColour(192, 192, 192);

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

// The faces laid out in the current face name and size, each shrunk until
// it fits the box it is painted in: shaping and fitting a face once instead
// of at every drawing keeps a whole field well inside a frame.
struct TilePainter::Faces {
    Faces(const QString& name, int points) : name(name), pixels(PointsToPixels(points)) {}
    const FaceFit& fit(const std::string& face, FaceKind kind, QSize box) {
        std::string key = face;
        key += char('0' + static_cast<int>(kind));
        key += std::to_string(box.width()) + "x" + std::to_string(box.height());
        auto it = fits.find(key);
        if (it == fits.end())
            it = fits.emplace(key, FitFace(Latin1(face), kind, name, pixels, box)).first;
        return it->second;
    }
    QString name;
    int pixels;
    std::unordered_map<std::string, FaceFit> fits;
};

FaceFit FitFace(const QString& text, FaceKind kind, const QString& faceName, int pixels,
                QSize box) {
    FaceFit f;
    // The black shadow lies one pixel right of and below the face.
    const int shadow = kind == FaceKind::Card ? 0 : 1;
    auto fontAt = [&](int px, int stretch) {
        QFont font = kind == FaceKind::Card ? ScreenFontPx("Tahoma", px)
                                            : ScreenFontPx(faceName, px, kind == FaceKind::Bold);
        if (stretch != 100) font.setStretch(stretch);
        return font;
    };
    auto measure = [&](const QFont& font) {
        const QFontMetrics m(font);
        // The ink's box from the top-left corner the text is drawn at.
        return m.tightBoundingRect(text).translated(0, m.ascent());
    };
    auto fits = [&](const QRect& ink) {
        return ink.width() + shadow <= box.width() && ink.height() + shadow <= box.height();
    };
    // The largest size from the field's size down to the smallest legible one;
    // below that the face narrows instead.
    f.font = fontAt(std::max(pixels, kMinFacePixels), 100);
    f.ink = measure(f.font);
    for (int px = pixels; px >= kMinFacePixels; px--) {
        f.font = fontAt(px, 100);
        f.ink = measure(f.font);
        if (fits(f.ink)) break;
    }
    for (int stretch : {88, 76, 66}) {
        if (fits(f.ink)) break;
        f.font = fontAt(kMinFacePixels, stretch);
        f.ink = measure(f.font);
    }
    f.layout.setText(text);
    f.layout.setTextFormat(Qt::PlainText);
    f.layout.setPerformanceHint(QStaticText::AggressiveCaching);
    f.layout.prepare(QTransform(), f.font);
    // Centred, the shadow included.
    f.origin = QPoint((box.width() - f.ink.width() - shadow) / 2 - f.ink.left(),
                      (box.height() - f.ink.height() - shadow) / 2 - f.ink.top());
    return f;
}

QColor CardRankColour(int code, bool selected, bool matched) {
    if (matched) return kMatchedRank;
    if (selected) return kSelectedRank;
    return code % 52 < 26 ? kDarkRank : kLightRank;
}

QRect TilePainter::faceBox(int x, int y) const {
    const Board& b = game_.board();
    const int left = (x - 1) * b.TileW + 10;
    const int top = (y - 1) * b.TileH + 10;
    if (game_.mode() == Mode::Card)
        // Right of and below the suit's mark, inside the card.
        return QRect(left + 6, top + 9, b.TileW - 8, b.TileH - 11);
    // Inside the tile's rectangle, clear of the bevel's lines.
    return QRect(left + 3, top + 3, b.TileW - 5, b.TileH - 5);
}

QRect TilePainter::tileRect(int x, int y) const {
    const Board& b = game_.board();
    const int left = (x - 1) * b.TileW + 10;
    const int top = (y - 1) * b.TileH + 10;
    return QRect(left + 1, top + 1, b.TileW - 2, b.TileH - 2);
}

const FaceFit& TilePainter::fitFace(const std::string& face, FaceKind kind, QSize box) {
    return faces().fit(face, kind, box);
}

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
    // Faces stay inside their tiles; the erase copies one row more.
    return QRect(left, top, game_.board().TileW, game_.board().TileH + 1);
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
    const int tileW = game_.board().TileW, tileH = game_.board().TileH;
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
            paintCard(p, c, x, y, left, top, r);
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
    const bool bomb = c.Face == "@";
    const QRect box = faceBox(x, y);
    const QColor fontColour = ToQColor(bold ? game_.style().mTileFontColor : c.FontColor);
    // Nothing of a face reaches past its tile, whatever the font.
    p.save();
    p.setClipRect(tileRect(x, y));
    auto write = [&](int dx, const QColor& colour) {
        if (bomb) {
            const int side = std::min(box.width(), box.height()) - 1;
            DrawBomb(p,
                     QRectF(box.left() + (box.width() - 1 - side) / 2 + dx,
                            box.top() + (box.height() - 1 - side) / 2 + dx, side, side),
                     colour);
        } else {
            const FaceFit& fit =
                fitFace(c.Face, bold ? FaceKind::Bold : FaceKind::Regular, box.size());
            p.setFont(fit.font);
            p.setPen(colour);
            p.drawStaticText(box.topLeft() + fit.origin + QPoint(dx, dx), fit.layout);
        }
    };
    write(1, Qt::black);
    if ((blocks || mode == Mode::Word) && !c.Textured) paintBevel(p, c, left, top);
    write(0, fontColour);
    p.restore();
}

void TilePainter::paintCard(QPainter& p, const Cell& c, int x, int y, int left, int top,
                            const QRect& r) {
    p.fillRect(r, c.Occupied ? QColor(Qt::white) : kCream);
    if (c.Face.empty()) return;
    const int code = static_cast<unsigned char>(c.Face[0]);
    const int s = code % 52;
    const QImage& suit = pictures_.suit(static_cast<size_t>(s / 13));
    if (shapeOf_)
        DrawGlyph(p, SuitShape(s / 13, QRectF(left + 2, top + 2, 10, 10)),
                  s < 26 ? QColor(Qt::black) : QColor(200, 0, 0));
    else if (!suit.isNull())
        p.drawImage(QPoint(left + 1, top + 1), suit, QRect(QPoint(0, 0), r.size()));

    // The card under the pointer gets a frame of the highlight colour, so
    // that the hover shows on the whole card and not in the rank alone.
    if (c.Selected && !c.Matched) {
        p.save();
        p.setPen(QPen(kSelectedRank, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
        p.restore();
    }
    const char rank = CardRankChar(code);
    const QRect box = faceBox(x, y);
    const FaceFit& fit =
        fitFace(rank == 'T' ? std::string("10") : std::string(1, rank), FaceKind::Card, box.size());
    p.save();
    p.setClipRect(r);
    p.setFont(fit.font);
    p.setPen(CardRankColour(code, c.Selected, c.Matched));
    p.drawStaticText(box.topLeft() + fit.origin, fit.layout);
    p.restore();
}

}  // namespace quellion::ui
