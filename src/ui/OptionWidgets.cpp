// The colour panel and the gravity picture.
#include "ui/OptionWidgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "shell/GravitySpot.h"

namespace quellion::ui {

ColourPanel::ColourPanel(int side, QWidget* parent) : QWidget(parent) {
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
}

void ColourPanel::setColour(const QColor& colour) {
    colour_ = colour;
    update();
}

// The border is drawn on a rectangle one pixel smaller at the right and bottom, so that a drawRect
// of width w, which covers w + 1 pixels, stays inside the widget.
void ColourPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), colour_);
    p.setPen(QColor(64, 64, 64));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColourPanel::mouseReleaseEvent(QMouseEvent* event) {
    // The press alone does nothing. A click counts only when the left button is let go over the
    // panel, so dragging off the panel before release cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

namespace {
// A small picture of the field: a grey frame of shooters around a dark
// field, with faint lines at the borders of the nine regions.
QPixmap FieldPicture() {
    QPixmap pm(kGravityPictureWidth, kGravityPictureHeight);
    pm.fill(QColor(128, 128, 255));
    QPainter p(&pm);
    p.fillRect(3, 3, kGravityPictureWidth - 6, kGravityPictureHeight - 6, QColor(0, 0, 128));
    p.setPen(QColor(70, 70, 170));
    // The two vertical and two horizontal lines split the dark field into three columns and three
    // rows, which gives the nine regions.
    p.drawLine(10, 3, 10, kGravityPictureHeight - 4);
    p.drawLine(37, 3, 37, kGravityPictureHeight - 4);
    p.drawLine(3, 10, kGravityPictureWidth - 4, 10);
    p.drawLine(3, 22, kGravityPictureWidth - 4, 22);
    return pm;
}
}  // namespace

GravityPicture::GravityPicture(QWidget* parent) : QLabel(parent), spot_(new QLabel("*", this)) {
    setObjectName("gImage");
    setPixmap(FieldPicture());
    setFixedSize(kGravityPictureWidth, kGravityPictureHeight);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    spot_->setObjectName("gSpot");
    spot_->setStyleSheet("color: white; font-weight: bold;");
    // The mark lets mouse events through, so pointing at or clicking on the "*" still reaches the
    // picture beneath and its cursor and signals.
    spot_->setAttribute(Qt::WA_TransparentForMouseEvents);
    spot_->adjustSize();
    // The mark starts at (24, 13). A dialog that reads a stored spot calls placeMark again with
    // that spot's corner.
    placeMark(24, 13);
}

void GravityPicture::placeMark(int left, int top) {
    spot_->move(left, top);
}

void GravityPicture::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // With mouse tracking on, this fires on every move, even with no button held, so a listener
    // always has the latest pointer position.
    emit pointerMoved(p.x(), p.y());
}

void GravityPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    // The release point is sent before clicked(). OptionsDialog stores it from pointerMoved, and
    // its clicked handler then classifies that stored point.
    emit pointerMoved(p.x(), p.y());
    emit clicked();
}

}  // namespace quellion::ui
