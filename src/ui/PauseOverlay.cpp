// The pause panel.
#include "ui/PauseOverlay.h"

#include <QMouseEvent>
#include <QPainter>

namespace quellion::ui {

PauseOverlay::PauseOverlay(QWidget* area) : QWidget(area) {
    setObjectName("pPaused");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(tr("Paused"));
    hide();
}

void PauseOverlay::showPaused(bool paused) {
    if (paused == isVisible()) return;
    if (paused) {
        setGeometry(parentWidget()->rect());
        raise();
        show();
        // Shown at once, not at the next turn of the event loop: a pause
        // hides the board before anything else happens.
        repaint();
    } else {
        hide();
    }
}

void PauseOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 96));
    QFont font = p.font();
    font.setPixelSize(std::max(14, height() / 14));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter, tr("Paused — press P to go on"));
}

void PauseOverlay::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
}

}  // namespace quellion::ui
