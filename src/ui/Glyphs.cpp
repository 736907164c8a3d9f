// The block and suit shapes as paths.
#include "ui/Glyphs.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace quellion::ui {

namespace {

// A regular polygon or star of points around the box's centre, the first
// point straight up (or down when turned).
QPolygonF Around(const QRectF& box, int points, double inner, bool turned = false) {
    QPolygonF poly;
    const QPointF c = box.center();
    // The radius is half the shorter side, so the shape stays regular and centred in a box that is
    // not square.
    const double r = std::min(box.width(), box.height()) / 2;
    // A star needs twice the corners, as outer and inner corners alternate.
    const int steps = inner > 0 ? points * 2 : points;
    for (int i = 0; i < steps; i++) {
        // Angles start straight up (minus a right angle, as y grows downward) and move in equal
        // steps; turned adds half a turn. Five points with an inner ratio give ten corners 36
        // degrees apart.
        const double a = -std::numbers::pi / 2 + (turned ? std::numbers::pi : 0) +
                         2 * std::numbers::pi * i / steps;
        // Odd corners of a star sit at inner times the radius: 0.45 on a 40-pixel box puts them 9
        // pixels from the centre.
        const double radius = (inner > 0 && i % 2 == 1) ? r * inner : r;
        poly << QPointF(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
    }
    return poly;
}

// Points given on a unit square, placed into box.
QPolygonF Unit(const QRectF& box, std::initializer_list<QPointF> points) {
    QPolygonF poly;
    for (const QPointF& p : points)
        poly << QPointF(box.left() + p.x() * box.width(), box.top() + p.y() * box.height());
    return poly;
}

}  // namespace

QPainterPath BlockShape(int n, const QRectF& box) {
    QPainterPath path;
    // Winding fill makes overlapping subpaths fill as one.
    path.setFillRule(Qt::WindingFill);
    const QRectF b = box;
    switch (n) {
        case 1:
            path.addEllipse(b);
            break;
        case 2:
            // Inset by 8% of the box on each side: a 50-pixel box gives a 42-pixel square.
            path.addRect(b.adjusted(b.width() * 0.08, b.height() * 0.08, -b.width() * 0.08,
                                    -b.height() * 0.08));
            break;
        case 3:
            // The triangle stops at 92% of the height, leaving its base clear of the box's bottom
            // edge.
            path.addPolygon(Unit(b, {{0.5, 0.0}, {1.0, 0.92}, {0.0, 0.92}}));
            break;
        case 4:
            path.addPolygon(Unit(b, {{0.5, 0.0}, {1.0, 0.5}, {0.5, 1.0}, {0.0, 0.5}}));
            break;
        case 5:
            // The plus is the box's middle band in each direction, two bars 0.32 of the side wide.
            path.addPolygon(Unit(b, {{0.34, 0.0},
                                     {0.66, 0.0},
                                     {0.66, 0.34},
                                     {1.0, 0.34},
                                     {1.0, 0.66},
                                     {0.66, 0.66},
                                     {0.66, 1.0},
                                     {0.34, 1.0},
                                     {0.34, 0.66},
                                     {0.0, 0.66},
                                     {0.0, 0.34},
                                     {0.34, 0.34}}));
            break;
        case 6:
            path.addPolygon(Around(b, 5, 0.45));
            break;
        case 7: {  // a ring: its hole tells it from the circle
            // Odd-even fill makes the inner ellipse a hole instead of filling over it.
            path.setFillRule(Qt::OddEvenFill);
            path.addEllipse(b);
            // The inset is taken from the width alone and used on all four sides; on a square box
            // the hole is half the ring's size.
            const double inset = b.width() * 0.25;
            path.addEllipse(b.adjusted(inset, inset, -inset, -inset));
            break;
        }
        case 8:
            // The downward triangle starts 8% below the top, mirroring the upward one's gap at the
            // bottom.
            path.addPolygon(Unit(b, {{0.0, 0.08}, {1.0, 0.08}, {0.5, 1.0}}));
            break;
        case 9:
            // The cross is traced as one twelve-corner outline, its arms running to the box's
            // corners.
            path.addPolygon(Unit(b, {{0.0, 0.2},
                                     {0.2, 0.0},
                                     {0.5, 0.3},
                                     {0.8, 0.0},
                                     {1.0, 0.2},
                                     {0.7, 0.5},
                                     {1.0, 0.8},
                                     {0.8, 1.0},
                                     {0.5, 0.7},
                                     {0.2, 1.0},
                                     {0.0, 0.8},
                                     {0.3, 0.5}}));
            break;
        default:
            break;
    }
    // addPolygon leaves its subpath open; closing it makes the outline's stroke join back to the
    // first corner.
    path.closeSubpath();
    return path;
}

QPainterPath SuitShape(int suit, const QRectF& box) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const double w = box.width(), h = box.height();
    // at maps unit coordinates into the box; values outside 0..1 reach past it, as in the spade's
    // and heart's curves.
    auto at = [&](double x, double y) { return QPointF(box.left() + x * w, box.top() + y * h); };
    auto circle = [&](double x, double y, double r) {
        // Circles scale with the box on each axis, so a tall box makes them tall ellipses.
        path.addEllipse(QRectF(at(x - r, y - r), at(x + r, y + r)));
    };
    switch (suit) {
        case 0:  // club: three round leaves on a flared stem
            circle(0.5, 0.26, 0.23);
            circle(0.25, 0.58, 0.23);
            circle(0.75, 0.58, 0.23);
            // The stem starts at 0.45, under the leaves, so no gap shows between them.
            path.addPolygon(Unit(box, {{0.42, 0.45}, {0.58, 0.45}, {0.7, 1.0}, {0.3, 1.0}}));
            break;
        case 1: {  // spade: a pointed leaf on a flared stem
            QPainterPath leaf;
            leaf.moveTo(at(0.5, 0.0));
            // Four curves trace the leaf clockwise from its tip and meet at its base point (0.5,
            // 0.66).
            leaf.cubicTo(at(0.62, 0.2), at(1.05, 0.38), at(0.95, 0.66));
            leaf.cubicTo(at(0.85, 0.86), at(0.58, 0.8), at(0.5, 0.66));
            leaf.cubicTo(at(0.42, 0.8), at(0.15, 0.86), at(0.05, 0.66));
            leaf.cubicTo(at(-0.05, 0.38), at(0.38, 0.2), at(0.5, 0.0));
            path.addPath(leaf);
            // The stem begins at 0.6, inside the leaf, which reaches down to 0.66.
            path.addPolygon(Unit(box, {{0.44, 0.6}, {0.56, 0.6}, {0.72, 1.0}, {0.28, 1.0}}));
            break;
        }
        case 2: {  // heart: two lobes above a point at the bottom
            QPainterPath heart;
            heart.moveTo(at(0.5, 1.0));
            heart.cubicTo(at(0.3, 0.75), at(-0.05, 0.55), at(0.02, 0.28));
            heart.cubicTo(at(0.08, 0.0), at(0.42, -0.02), at(0.5, 0.22));
            heart.cubicTo(at(0.58, -0.02), at(0.92, 0.0), at(0.98, 0.28));
            heart.cubicTo(at(1.05, 0.55), at(0.7, 0.75), at(0.5, 1.0));
            path.addPath(heart);
            break;
        }
        case 3:  // diamond: a tall rhombus
            path.addPolygon(Unit(box, {{0.5, 0.0}, {0.9, 0.5}, {0.5, 1.0}, {0.1, 0.5}}));
            break;
        default:
            break;
    }
    // simplified merges the overlapping leaves and stem into one outline, so the stroke in
    // DrawGlyph draws no inner edges.
    return path.simplified();
}

QColor InkFor(const QColor& tile) {
    // Relative luminance, the way contrast is judged for text.
    auto channel = [](int v) {
        // Example: pure red gives 0.2126 and black, pure blue 0.0722 and white; a mid grey of 128
        // comes to about 0.216 and black.
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double l = 0.2126 * channel(tile.red()) + 0.7152 * channel(tile.green()) +
                     0.0722 * channel(tile.blue());
    return l > 0.179 ? QColor(Qt::black) : QColor(Qt::white);
}

void DrawGlyph(QPainter& p, const QPainterPath& shape, const QColor& ink) {
    // save and restore leave the caller's pen, brush and hints as they were.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The outline takes whichever of black and white reads on the fill itself, not on the tile.
    const QColor edge = InkFor(ink);
    // The outline's width follows the shape's size: about a fourteenth.
    const double width = std::max(1.0, shape.boundingRect().width() / 14);
    p.setPen(QPen(edge, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink);
    p.drawPath(shape);
    p.restore();
}

}  // namespace quellion::ui
