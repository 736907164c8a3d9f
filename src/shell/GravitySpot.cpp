// The nine regions of the gravity picture and the hot spot's grid cell.
#include "shell/GravitySpot.h"

#include <cmath>

namespace quellion {

GravitySpot ClassifyGravitySpot(int x, int y) {
    if (x < 10 && y < 10) return {"Top Left", 1, 0};
    if (x > 37 && y < 10) return {"Top Right", 43, 0};
    if (x < 10 && y > 22) return {"Bottom Left", 1, 27};
    if (x > 37 && y > 22) return {"Bottom Right", 43, 27};
    if (x < 10) return {"Left", 1, 13};
    if (x > 35) return {"Right", 42, 13};
    if (y < 10) return {"Up", 22, 0};
    if (y > 22) return {"Down", 22, 27};
    return {"Center", 22, 14};
}

int RoundHalfEven(double v) {
    // nearbyint follows the current rounding mode, which is to-nearest-even
    // unless someone changed it; say so explicitly instead.
    const double f = std::floor(v);
    const double diff = v - f;
    if (diff > 0.5) return static_cast<int>(f) + 1;
    if (diff < 0.5) return static_cast<int>(f);
    const int lower = static_cast<int>(f);
    return lower % 2 == 0 ? lower : lower + 1;
}

int GravityColumn(const GravitySpot& spot, int maxX) {
    return RoundHalfEven(static_cast<double>(spot.left) / kGravityPictureWidth * maxX);
}

int GravityRow(const GravitySpot& spot, int maxY) {
    return RoundHalfEven(static_cast<double>(spot.top) / kGravityPictureHeight * maxY);
}

}  // namespace quellion
