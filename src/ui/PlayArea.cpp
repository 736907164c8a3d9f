// The play-area widget and its two retained images.
#include "ui/PlayArea.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace quellion::ui {

QColor WindowColour() {
    return QColor(128, 128, 255);
}

namespace {
QImage Resized(const QImage& old, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(WindowColour());
    if (!old.isNull()) {
        QPainter p(&image);
        p.drawImage(QPoint(0, 0), old);
    }
    return image;
}
}  // namespace

PlayArea::PlayArea(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resizeImages(QSize(1, 1));
}

void PlayArea::resizeImages(QSize size, bool keep) {
    if (image_.size() == size && background_.size() == size) return;
    if (!keep) {
        image_ = QImage(size, QImage::Format_RGB32);
        background_ = QImage(size, QImage::Format_RGB32);
        update();
        return;
    }
    image_ = Resized(image_, size);
    background_ = Resized(background_, size);
    update();
}

QSize PlayArea::deviceSize() const {
    const double ratio = devicePixelRatioF();
    return QSize(std::max(1, static_cast<int>(std::lround(width() * ratio))),
                 std::max(1, static_cast<int>(std::lround(height() * ratio))));
}

void PlayArea::updateBoardRect(const QRect& board) {
    const PlayScale::Rect r =
        scale_.cover(board.left(), board.top(), board.width(), board.height());
    const double ratio = devicePixelRatioF();
    const int left = static_cast<int>(std::floor(r.left / ratio));
    const int top = static_cast<int>(std::floor(r.top / ratio));
    update(QRect(left, top, static_cast<int>(std::ceil((r.left + r.width) / ratio)) - left,
                 static_cast<int>(std::ceil((r.top + r.height) / ratio)) - top));
}

void PlayArea::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const double ratio = devicePixelRatioF();
    for (const QRect& r : event->region()) {
        if (ratio == 1.0) {
            p.drawImage(r.topLeft(), image_, r);
            continue;
        }
        // The image holds device pixels: each logical rectangle shows the
        // device pixels under it, one to one on the screen.
        p.drawImage(QRectF(r), image_,
                    QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
    }
    if (overlay_) {
        // The overlay draws in board pixels, through the same scale as the image.
        p.setClipRegion(event->region());
        p.setTransform(QTransform(scale_.scaleX() / ratio, 0, 0, scale_.scaleY() / ratio,
                                  scale_.toDeviceX(0) / ratio, scale_.toDeviceY(0) / ratio));
        overlay_(p);
    }
}

void PlayArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized();
}

void PlayArea::mouseMoveEvent(QMouseEvent* event) {
    lastMove_ = event->position().toPoint();
    // The device pixel under the pointer, then the board pixel it shows.
    const double ratio = devicePixelRatioF();
    const QPointF at = event->position() * ratio;
    emit mouseMoved(scale_.toBoardX(static_cast<int>(std::floor(at.x() + 1e-6))),
                    scale_.toBoardY(static_cast<int>(std::floor(at.y() + 1e-6))));
}

void PlayArea::mousePressEvent(QMouseEvent* event) {
    // A click always aims first: the game fires from the last pointer
    // position it was told, and a press can come without a move before it
    // (a window that appeared under a still pointer).
    if (event->position().toPoint() != lastMove_) mouseMoveEvent(event);
    if (event->button() == Qt::LeftButton) pressed_ = true;
}

void PlayArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    if (rect().contains(event->position().toPoint())) emit clicked();
}

void PlayArea::leaveEvent(QEvent* event) {
    // Only a pointer that came in can leave: Qt also sends a leave when the
    // area is disabled or repainted under a pointer that is elsewhere, and
    // that must not take away an aim the keys set.
    const bool wasIn = lastMove_ != QPoint(-1, -1);
    lastMove_ = QPoint(-1, -1);
    if (wasIn) emit mouseLeft();
    QWidget::leaveEvent(event);
}

}  // namespace quellion::ui
