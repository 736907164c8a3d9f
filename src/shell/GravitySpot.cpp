// The nine regions of the gravity picture and the hot spot's grid cell.
#include "shell/GravitySpot.h"

namespace quellion {

namespace {
// The tests run in order and the first hit wins, so a corner test must stay ahead of the side
// tests it overlaps. For example, (5, 30) is Bottom Left, not Left.
const char* RegionOf(int x, int y) {
    if (x < 10 && y < 10) return "Top Left";
    if (x > 37 && y < 10) return "Top Right";
    if (x < 10 && y > 22) return "Bottom Left";
    if (x > 37 && y > 22) return "Bottom Right";
    if (x < 10) return "Left";
    if (x > 35) return "Right";
    if (y < 10) return "Up";
    if (y > 22) return "Down";
    return "Center";
}
}  // namespace

GravitySpot ClassifyGravitySpot(int x, int y) {
    const GravityMark& m = GravityMarkOf(RegionOf(x, y));
    return {m.name, m.left, m.top};
}

// HotSpot gets a grid only one row high, so only the column it returns is used.
int GravityColumn(const GravitySpot& spot, int maxX) {
    int col, row;
    HotSpot(spot.name, maxX, 1, col, row);
    return col;
}

// The mirror of GravityColumn: the grid is one column wide and only the row is used.
int GravityRow(const GravitySpot& spot, int maxY) {
    int col, row;
    HotSpot(spot.name, 1, maxY, col, row);
    return row;
}

}  // namespace quellion
