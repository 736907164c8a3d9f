// The play-area widget and its two retained images.
#include "ui/PlayArea.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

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

void PlayArea::resizeImages(QSize size) {
    if (image_.size() == size && background_.size() == size) return;
    image_ = Resized(image_, size);
    background_ = Resized(background_, size);
    update();
}

void PlayArea::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    for (const QRect& r : event->region())
        p.drawImage(r.topLeft(), image_, r);
    if (overlay_) {
        p.setClipRegion(event->region());
        overlay_(p);
    }
}

void PlayArea::mouseMoveEvent(QMouseEvent* event) {
    lastMove_ = event->position().toPoint();
    emit mouseMoved(lastMove_.x(), lastMove_.y());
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
    lastMove_ = QPoint(-1, -1);
    emit mouseLeft();
    QWidget::leaveEvent(event);
}

}  // namespace quellion::ui
