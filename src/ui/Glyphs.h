// Shapes that tell tiles apart without colour: one outline for each of the
// nine block colours and vector suits for the cards, drawn for the size
// they are shown at.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace quellion::ui {

// The outline of block colour n (1..9) filling box: circle, square,
// triangle, diamond, plus, star, ring, downward triangle, cross. An
// empty path for any other n.
QPainterPath BlockShape(int n, const QRectF& box);
// Club, spade, heart, diamond (0..3) filling box.
QPainterPath SuitShape(int suit, const QRectF& box);

// A shape filled with ink inside an outline of the opposite lightness, so
// it stands out on a tile of any colour.
void DrawGlyph(QPainter& p, const QPainterPath& shape, const QColor& ink);

// Black or white, whichever reads better on a colour.
QColor InkFor(const QColor& tile);

}  // namespace quellion::ui
