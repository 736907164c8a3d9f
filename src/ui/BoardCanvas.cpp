// Painting the board into the play area.
#include "ui/BoardCanvas.h"

#include <QApplication>
#include <QPainter>
#include <cmath>

#include "presentation/Gradient.h"
#include "ui/Canvas.h"
#include "ui/GradientPainter.h"
#include "ui/PlayArea.h"

namespace quellion::ui {

BoardCanvas::BoardCanvas(PlayArea* area, const Random& gameRng, const Options& options,
                         const QString& qnFolder)
    : area_(area),
      rng_(gameRng.state()[0] ^ 0x5DEECE66DULL),
      options_(options),
      qnFolder_(qnFolder),
      pictures_(qnFolder) {}

BoardCanvas::~BoardCanvas() {
    if (busy_) QApplication::restoreOverrideCursor();
}

void BoardCanvas::attach(const Game& game) {
    game_ = &game;
    painter_ = std::make_unique<TilePainter>(game, rng_, pictures_);
    preview_ = std::make_unique<PreviewPainter>(game);
    area_->setOverlay([this](QPainter& p) { preview_->paint(p, area_->image(), area_->scale()); });
    QObject::connect(area_, &PlayArea::resized, area_, [this] { refit(); });
    refit();
}

bool BoardCanvas::refit() {
    if (!game_) return false;
    const QSize device = area_->deviceSize();
    const int strip = static_cast<int>(std::lround(kStripRoom * area_->devicePixelRatioF()));
    const PlayScale scale = PlayScale::Fit(game_->board(), device.width(), device.height(), strip);
    if (device == area_->image().size() && scale == area_->scale()) return false;
    area_->resizeImages(device, !background_.painted);
    area_->setScale(scale);
    painter_->setScale(scale);
    if (background_.painted) paintBackgroundColours();
    painter_->drawField(area_->image());
    if (game_->markX() > 0)
        painter_->drawLandingMark(area_->image(), game_->markX(), game_->markY());
    area_->update();
    return true;
}

void BoardCanvas::previewChanged() {
    area_->update();
}

void BoardCanvas::loadStyleTextures(const std::string& name) {
    const QString base = QString::fromStdString(name.empty() ? "Classic" : name) + "-";
    for (auto [role, image] : {std::pair{"p", &pictures_.pTile}, std::pair{"t", &pictures_.tTile},
                               std::pair{"m", &pictures_.mTile}}) {
        QImage loaded = LoadPicture(qnFolder_, base + role + "TileBG.bmp");
        if (!loaded.isNull()) *image = loaded;
    }
}

void BoardCanvas::showShapes(bool on) {
    if (!painter_) return;
    if (!on) {
        painter_->setShapes({});
    } else {
        // A block's shape follows what matches it: its solid colour's place
        // among the swatches, or its texture's number.
        painter_->setShapes([this](const Cell& c) {
            if (!options_.checked(Opt::BlockSolid)) return c.BlockColor;
            static constexpr Opt kSwatches[] = {
                Opt::BlockColor1, Opt::BlockColor2, Opt::BlockColor3,
                Opt::BlockColor4, Opt::BlockColor5, Opt::BlockColor6,
                Opt::BlockColor7, Opt::BlockColor8, Opt::BlockColor9};
            for (int i = 0; i < 9; i++)
                if (options_.value(kSwatches[i]) == static_cast<int>(c.TileColor)) return i + 1;
            return 0;
        });
    }
    drawField();
}

// Each drawing first fits the board to the area: a new game may have
// changed the tile size or the grid without the area changing at all.
void BoardCanvas::drawTile(int x, int y) {
    if (!painter_ || refit()) return;
    painter_->drawTile(area_->image(), x, y);
    area_->updateBoardRect(painter_->dirtyRect(x, y));
}

void BoardCanvas::eraseCell(int x, int y) {
    if (!painter_ || refit()) return;
    painter_->eraseCell(area_->image(), area_->background(), x, y);
    area_->updateBoardRect(painter_->dirtyRect(x, y));
}

void BoardCanvas::drawField() {
    if (!painter_ || refit()) return;
    setBusyCursor(true);
    painter_->drawField(area_->image());
    area_->update();
    setBusyCursor(false);
}

void BoardCanvas::drawLandingMark(int x, int y) {
    if (!painter_ || refit()) return;
    painter_->drawLandingMark(area_->image(), x, y);
    area_->updateBoardRect(painter_->dirtyRect(x, y));
}

void BoardCanvas::paintBackground(int mode) {
    refit();
    background_.painted = true;
    background_.mode = mode;
    background_.whole = RandomGradientColors(rng_);
    if (mode != 1 && game_) background_.field = RandomGradientColors(rng_);
    paintBackgroundColours();
    area_->update();
}

// The gradients are painted at the board's own scale and drawn enlarged:
// the same bands, and the same part left in the window colour, as at the
// size the window opens at.
void BoardCanvas::paintBackgroundColours() {
    QImage& image = area_->image();
    QImage& background = area_->background();
    const PlayScale& scale = area_->scale();
    // Beyond the bands' reach the whole area keeps the window colour and the
    // field the whole area's gradient.
    auto painted = [](QSize size, const GradientPair& colours, int direction, QColor under) {
        QImage own(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        own.fill(under);
        PaintGradient(own, colours, direction, 0, 0, own.width(), own.height());
        return own;
    };
    const QSize whole(static_cast<int>(std::ceil(background.width() / scale.scaleX())),
                      static_cast<int>(std::ceil(background.height() / scale.scaleY())));
    QPainter p(&background);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(0, 0, whole.width() * scale.scaleX(), whole.height() * scale.scaleY()),
                painted(whole, background_.whole, 1, WindowColour()));
    if (background_.mode != 1 && game_) {
        // The field inside the rings gets a gradient of its own, running
        // toward the gravity's direction.
        const Board& b = game_->board();
        const int direction = GradientDirection(options_.text(Opt::lGravity));
        const int r = options_.value(Opt::nRings);
        const int left = r * b.TileW + 12, top = r * b.TileH + 12;
        const int right = (b.MaxX - r) * b.TileW + 9;
        const int bottom = (b.MaxY - r) * b.TileH + 10;
        if (right > left && bottom > top) {
            const PlayScale::Rect d = scale.cover(left, top, right - left, bottom - top);
            p.drawImage(QRect(d.left, d.top, d.width, d.height),
                        painted(QSize(right - left, bottom - top), background_.field, direction,
                                Qt::transparent));
        }
    }
    p.end();
    // The image starts as the background alone.
    CopyRect(image, background, background.rect());
}

void BoardCanvas::setBusyCursor(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace quellion::ui
