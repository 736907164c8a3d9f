// The two symbols the game once took from a symbol font, drawn as paths: the
// bomb on a bomb tile and the outlined arrow of the gravity toggle.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace quellion::ui {

// The bomb: a round body with a cap and a lit fuse, filling box.
void DrawBomb(QPainter& p, const QRectF& box, const QColor& colour);

// An outlined block arrow pointing "Down", "Up", "Left" or "Right", filling
// box; nothing for any other direction. Bold draws a heavier outline.
void DrawArrow(QPainter& p, const QRectF& box, const QString& direction, const QColor& colour,
               bool bold);

}  // namespace quellion::ui
