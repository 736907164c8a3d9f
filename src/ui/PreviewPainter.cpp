// The preview of the aimed shot and the hints, painted over the play area.
#include "ui/PreviewPainter.h"

#include <QPainter>

#include "ui/Canvas.h"

namespace quellion::ui {

namespace {

const QColor kLineColour(255, 200, 0);
const QColor kBlastColour(230, 40, 40);
const QColor kHintColour(0, 230, 120);

QRect CellRect(const Board& b, int x, int y) {
    const Board::Rect r = b.CellRect(x, y);
    return QRect(r.left, r.top, r.width, r.height);
}

// "+9" on a dark plate, beside the rectangle of the line it belongs to.
void PaintPoints(QPainter& p, const QRect& line, const QString& text) {
    const QFont font = ScreenFont("Tahoma", 9, true);
    p.setFont(font);
    const QFontMetrics m(font);
    QRect plate(0, 0, m.horizontalAdvance(text) + 6, m.height() + 2);
    plate.moveTopLeft(QPoint(line.right() + 3, line.top() - plate.height() / 2));
    // Kept inside the play area when the line ends at its right edge.
    const QRect area = p.viewport();
    if (plate.right() > area.right()) plate.moveRight(line.left() - 3);
    if (plate.top() < area.top()) plate.moveTop(line.bottom() + 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 170));
    p.drawRoundedRect(plate, 3, 3);
    p.setPen(kLineColour);
    p.drawText(plate, Qt::AlignCenter, text);
}

}  // namespace

void PreviewPainter::paint(QPainter& p, const QImage& image, const PlayScale& scale) const {
    if (const ShotForecast* f = game_.preview(); f && f->fires) paintShot(p, image, scale, *f);
    if (!game_.hints().empty()) paintHints(p);
}

void PreviewPainter::paintShot(QPainter& p, const QImage& image, const PlayScale& scale,
                               const ShotForecast& f) const {
    const Board& b = game_.board();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    if (f.bomb) {
        p.setPen(QPen(kBlastColour, 2));
        p.setBrush(QColor(230, 40, 40, 60));
        for (const auto& [x, y] : f.blasted)
            p.drawRect(CellRect(b, x, y).adjusted(2, 2, -2, -2));
    } else {
        // The tile as the aimed shooter shows it, faint, where it will rest.
        const QRect from = CellRect(b, f.shooterX, f.shooterY);
        const QRect to = CellRect(b, f.restX, f.restY);
        p.setOpacity(0.55);
        // The image holds device pixels: the shooter's tile is taken from
        // where the scale put it.
        const PlayScale::Rect source =
            scale.cover(from.left(), from.top(), from.width(), from.height());
        p.drawImage(QRectF(to), image,
                    QRectF(source.left, source.top, source.width, source.height));
        p.setOpacity(1.0);
        p.setPen(QPen(QColor(255, 255, 255, 200), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(to.adjusted(1, 1, -2, -2));
    }
    for (const ForecastLine& line : f.lines) {
        if (line.cells.empty()) continue;
        QRect box;
        for (const auto& [x, y] : line.cells)
            box = box.united(CellRect(b, x, y));
        // A row or a column is one outline; a diagonal or a group of
        // touching blocks is outlined cell by cell.
        const bool straight = box.width() == b.TileW || box.height() == b.TileH;
        p.setPen(QPen(kLineColour, 2));
        p.setBrush(Qt::NoBrush);
        if (straight) {
            p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 4, 4);
        } else {
            for (const auto& [x, y] : line.cells)
                p.drawRect(CellRect(b, x, y).adjusted(1, 1, -1, -1));
        }
        const int points = line.shownPoints();
        if (points != 0) PaintPoints(p, box, (points > 0 ? "+" : "") + QString::number(points));
    }
    if (f.bomb && f.points != 0 && !f.blasted.empty()) {
        const auto& [x, y] = f.blasted.front();
        PaintPoints(p, CellRect(b, x, y), QString::number(f.points));
    }
    p.restore();
}

void PreviewPainter::paintHints(QPainter& p) const {
    const Board& b = game_.board();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QFont font = ScreenFont("Tahoma", 8, true);
    p.setFont(font);
    int rank = 0;
    for (const ShotForecast& f : game_.hints()) {
        ++rank;
        const QRect r = CellRect(b, f.shooterX, f.shooterY);
        p.setPen(QPen(kHintColour, 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 4, 4);
        // The rank on a badge at the cell's corner: 1 is the best shot.
        const QRect badge(r.right() - 9, r.top() - 3, 13, 13);
        p.setPen(Qt::NoPen);
        p.setBrush(kHintColour.darker(160));
        p.drawEllipse(badge);
        p.setPen(Qt::white);
        p.drawText(badge, Qt::AlignCenter, QString::number(rank));
    }
    p.restore();
}

}  // namespace quellion::ui
