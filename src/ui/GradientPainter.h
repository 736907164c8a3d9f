// Fills the 2-pixel bands of a background gradient into an image.
#pragma once

#include <QImage>

#include "presentation/Gradient.h"

namespace quellion::ui {

// PaintGradient: the bands the gradient rule gives for the rectangle, each
// filled across the rectangle's other dimension.
void PaintGradient(QImage& canvas, const GradientPair& colours, int direction, int left, int top,
                   int right, int bottom);

}  // namespace quellion::ui
