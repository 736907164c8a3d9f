// Clickable labels, the flash panel and the hint bubble.
#include "ui/StripWidgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/Canvas.h"

namespace quellion::ui {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

// A press arms the click only for the left button; a press with any other button clears the flag,
// so a right press followed by a left release reports nothing.
void ClickLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs a left press, then a left release inside the label's own rectangle, so
    // dragging off the label before releasing cancels it.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared on every release, so each click must begin with a fresh press.
    pressed_ = false;
    event->accept();
    // A disabled label still takes the event but emits nothing.
    if (click && isEnabled()) emit clicked();
}

FlashPanel::FlashPanel(QWidget* parent) : QFrame(parent), label_(new QLabel(this)) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(212, 208, 200));
    setPalette(pal);
    setFixedSize(300, 44);
    label_->setAlignment(Qt::AlignCenter);
    // The label fills the fixed 300×44 panel, inset 3 pixels on every side to clear the 2-pixel
    // raised frame; the size is fixed, so this geometry is set once.
    label_->setGeometry(rect().adjusted(3, 3, -3, -3));
    hide();
}

void FlashPanel::setMessage(const QString& text, bool bold, const QColor& colour) {
    // Kept so colour() can report what the current message was drawn in.
    colour_ = colour;
    label_->setFont(ScreenFont("Arial", 14, bold));
    QPalette pal = label_->palette();
    pal.setColor(QPalette::WindowText, colour);
    label_->setPalette(pal);
    label_->setText(text);
}

QString FlashPanel::text() const {
    return label_->text();
}

Gauge::Gauge(QWidget* parent) : QWidget(parent) {}

void Gauge::setMaximum(int maximum) {
    // The floor of 1 keeps the division in paintEvent from being by zero.
    maximum_ = std::max(1, maximum);
    update();
}

void Gauge::setValue(int value) {
    value_ = std::clamp(value, 0, maximum_);
    update();
}

void Gauge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The fill is proportional with integer division inside a 1-pixel margin: for a width of 102
    // and value 30 of maximum 60, (102 - 2) * 30 / 60 = 50 pixels.
    p.fillRect(QRect(1, 1, (width() - 2) * value_ / maximum_, height() - 2), QColor(0, 0, 128));
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

HintBubble::HintBubble(QWidget* parent) : QWidget(parent) {
    // The default size; setPicture can only enlarge it, never shrink it below 121×67.
    setFixedSize(121, 67);
    // Clicks pass through to the play area, which ignores them while the
    // bubble shows.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void HintBubble::setPicture(const QImage& picture) {
    picture_ = picture;
    if (!picture_.isNull())
        setFixedSize(std::max(121, picture_.width()), std::max(67, picture_.height()));
    update();
}

void HintBubble::setLines(const QString& l1, const QString& l2, const QString& l3) {
    lines_ = {l1, l2, l3};
    update();
}

void HintBubble::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!picture_.isNull()) p.drawImage(QPoint(0, 0), picture_);
    p.setFont(ScreenFont("Arial", 8, true));
    p.setPen(QColor(0, 128, 128));
    for (int i = 0; i < 3; i++)
        p.drawText(QRect(6, 10 + 16 * i, 107, 16), Qt::AlignHCenter | Qt::AlignTop, lines_[i]);
}

}  // namespace quellion::ui
