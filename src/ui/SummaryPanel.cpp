// The summary panel.
#include "ui/SummaryPanel.h"

#include <QMouseEvent>

#include "ui/Language.h"

namespace quellion::ui {

SummaryPanel::SummaryPanel(QWidget* area) : QLabel(area) {
    setObjectName("pSummary");
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(2);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 225));
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    setPalette(pal);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(15);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    hide();
}

void SummaryPanel::showSummary(const std::string& text) {
    // The core's lines, each translated.
    QStringList lines = QString::fromUtf8(text.c_str()).split('\n');
    for (QString& line : lines)
        line = TrCore(line);
    setText(lines.join('\n'));
    // The accessible name is the first translated line, or empty when the core sent nothing.
    setAccessibleName(text.empty() ? QString() : lines.first());
    const QRect area = parentWidget()->rect();
    // The panel is at most 340×120 and shrinks to leave 10 pixels on each side of a smaller area.
    // It is centred, so a 300×400 area gives 280×120 at (10, 140).
    const int w = std::min(area.width() - 20, 340);
    const int h = std::min(area.height() - 20, 120);
    setGeometry(area.center().x() - w / 2, area.center().y() - h / 2, w, h);
    raise();
    show();
    // Paints at once instead of waiting for the next pass of the event loop.
    repaint();
}

void SummaryPanel::mousePressEvent(QMouseEvent* event) {
    // Only a left press counts, and it emits at once with no matching release, unlike ClickLabel.
    if (event->button() == Qt::LeftButton) emit clicked();
}

}  // namespace quellion::ui
