// Painting the board into the play area.
#include "ui/BoardCanvas.h"

#include <QApplication>

#include "presentation/Gradient.h"
#include "ui/Canvas.h"
#include "ui/GradientPainter.h"
#include "ui/PlayArea.h"

namespace quellion::ui {

BoardCanvas::BoardCanvas(PlayArea* area, Random& rng, const Options& options,
                         const QString& qnFolder)
    : area_(area), rng_(rng), options_(options), qnFolder_(qnFolder), pictures_(qnFolder) {}

BoardCanvas::~BoardCanvas() {
    if (busy_) QApplication::restoreOverrideCursor();
}

void BoardCanvas::attach(const Game& game) {
    game_ = &game;
    painter_ = std::make_unique<TilePainter>(game, rng_, pictures_);
    preview_ = std::make_unique<PreviewPainter>(game);
    area_->setOverlay([this](QPainter& p) { preview_->paint(p, area_->image()); });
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

void BoardCanvas::drawTile(int x, int y) {
    if (!painter_) return;
    painter_->drawTile(area_->image(), x, y);
    area_->update(painter_->dirtyRect(x, y));
}

void BoardCanvas::eraseCell(int x, int y) {
    if (!painter_) return;
    painter_->eraseCell(area_->image(), area_->background(), x, y);
    area_->update(painter_->dirtyRect(x, y));
}

void BoardCanvas::drawField() {
    if (!painter_) return;
    setBusyCursor(true);
    painter_->drawField(area_->image());
    area_->update();
    setBusyCursor(false);
}

void BoardCanvas::drawLandingMark(int x, int y) {
    if (!painter_) return;
    painter_->drawLandingMark(area_->image(), x, y);
    area_->update(painter_->dirtyRect(x, y));
}

void BoardCanvas::paintBackground(int mode) {
    QImage& image = area_->image();
    QImage& background = area_->background();
    area_->resizeImages(image.size());

    const GradientPair whole = RandomGradientColors(rng_);
    PaintGradient(image, whole, 1, 0, 0, image.width(), image.height());
    PaintGradient(background, whole, 1, 0, 0, background.width(), background.height());
    if (mode != 1 && game_) {
        // The field inside the rings gets a gradient of its own, running
        // toward the gravity's direction.
        const Board& b = game_->board();
        const int direction = GradientDirection(options_.text(Opt::lGravity));
        const GradientPair field = RandomGradientColors(rng_);
        const int r = options_.value(Opt::nRings);
        const int left = r * b.TileW + 12, top = r * b.TileH + 12;
        const int right = (b.MaxX - r) * b.TileW + 9;
        const int bottom = (b.MaxY - r) * b.TileH + 10;
        PaintGradient(image, field, direction, left, top, right, bottom);
        PaintGradient(background, field, direction, left, top, right, bottom);
    }
    area_->update();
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
