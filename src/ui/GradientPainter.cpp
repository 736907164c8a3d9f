// Background gradient bands painted into an image.
#include "ui/GradientPainter.h"

#include <QPainter>

#include "ui/Canvas.h"

namespace quellion::ui {

void PaintGradient(QImage& canvas, const GradientPair& colours, int direction, int left, int top,
                   int right, int bottom) {
    // A null image has nothing to paint into.
    if (canvas.isNull()) return;
    // Directions 0 and 1 give rows across the rectangle; any other value gives columns down it.
    const bool horizontal = direction == 0 || direction == 1;
    QPainter p(&canvas);
    for (const GradientBand& b :
         GradientBands(colours.first, colours.second, direction, left, top, right, bottom)) {
        const QRect band =
            horizontal ? QRect(left, b.pos, right - left, 2) : QRect(b.pos, top, 2, bottom - top);
        p.fillRect(band, ToQColor(b.colour));
    }
}

}  // namespace quellion::ui
