// Bomb and arrow symbols as painter paths.
#include "ui/Symbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

namespace quellion::ui {

void DrawBomb(QPainter& p, const QRectF& box, const QColor& colour) {
    // Drawing happens in a square of side s, the shorter side of box, centred in it. at() maps
    // unit coordinates into that square: a 40×20 box gives s = 20 with its origin 10 pixels in
    // from the left.
    const double s = std::min(box.width(), box.height());
    const QPointF o(box.left() + (box.width() - s) / 2, box.top() + (box.height() - s) / 2);
    auto at = [&](double x, double y) { return QPointF(o.x() + x * s, o.y() + y * s); };

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Body.
    const double r = 0.34 * s;
    // The body circle is centred at (0.40, 0.62) with radius 0.34, so it spans 0.06 to 0.74 across
    // and 0.28 to 0.96 down.
    p.drawEllipse(at(0.40, 0.62), r, r);
    // Cap, tilted toward the fuse.
    QPolygonF cap;
    cap << at(0.56, 0.26) << at(0.70, 0.40) << at(0.61, 0.49) << at(0.47, 0.35);
    p.drawPolygon(cap);
    // Fuse and spark.
    QPen fuse(colour, std::max(1.0, s / 12.0));
    fuse.setCapStyle(Qt::RoundCap);
    p.setPen(fuse);
    p.setBrush(Qt::NoBrush);
    QPainterPath path(at(0.63, 0.33));
    path.quadTo(at(0.72, 0.12), at(0.86, 0.16));
    p.drawPath(path);
    const QPointF spark = at(0.88, 0.14);
    const double a = 0.09 * s;
    // The spark is a plus sign with arms 0.09 s long on each side of its centre.
    p.drawLine(spark + QPointF(-a, 0), spark + QPointF(a, 0));
    p.drawLine(spark + QPointF(0, -a), spark + QPointF(0, a));
    p.restore();
}

void DrawArrow(QPainter& p, const QRectF& box, const QString& direction, const QColor& colour,
               bool bold) {
    // An unknown direction returns before the painter's state is touched.
    int turns;  // quarter turns clockwise from "Down"
    if (direction == "Down")
        turns = 0;
    else if (direction == "Left")
        turns = 1;
    else if (direction == "Up")
        turns = 2;
    else if (direction == "Right")
        turns = 3;
    else
        return;

    // A downward arrow in the unit square: a shaft, then a head to the tip.
    QPolygonF arrow;
    arrow << QPointF(0.30, 0.05) << QPointF(0.70, 0.05) << QPointF(0.70, 0.50)
          << QPointF(0.95, 0.50) << QPointF(0.50, 0.95) << QPointF(0.05, 0.50)
          << QPointF(0.30, 0.50);

    // QTransform applies the last call first: points are moved so the unit square's centre is the
    // origin, rotated, moved back, then scaled and placed on box. With turns 1 the tip (0.5, 0.95)
    // becomes (0.05, 0.5), so the arrow points left.
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width(), box.height());
    t.translate(0.5, 0.5);
    t.rotate(90.0 * turns);
    t.translate(-0.5, -0.5);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Bold widens the outline from 1.0 to 1.6.
    QPen pen(colour, bold ? 1.6 : 1.0);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(t.map(arrow));
    p.restore();
}

}  // namespace quellion::ui
