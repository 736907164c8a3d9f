// The gravity picture of the options dialog: which of its nine regions a
// point falls in, where the hot-spot mark goes, and the grid cell it means.
#pragma once

#include <string>

#include "engine/Gravity.h"

namespace quellion {

struct GravitySpot {
    std::string name;  // "Top Left" ... "Center", shown in lGravity
    int left = 0;      // the mark's place in the picture
    int top = 0;
};

// The region of a point of the picture; the first matching rule wins, so
// the corners come before the sides.
GravitySpot ClassifyGravitySpot(int x, int y);

// The grid column and row a mark stands for on a MaxX x MaxY grid.
int GravityColumn(const GravitySpot& spot, int maxX);
int GravityRow(const GravitySpot& spot, int maxY);

}  // namespace quellion
