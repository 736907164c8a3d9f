// The gravity picture: its nine regions, where the mark goes, and the grid
// cell the mark stands for, rounded half to even.
#include <gtest/gtest.h>

#include "shell/GravitySpot.h"

namespace quellion::test {
namespace {

TEST(GravitySpot, NinePointsFallInTheirNineRegions) {
    struct Case {
        int x, y;
        const char* name;
        int left, top;
        int column, row;  // on a 20 x 16 grid
    } cases[] = {
        {0, 0, "Top Left", 1, 0, 0, 0},
        {46, 2, "Top Right", 43, 0, 18, 0},
        {5, 30, "Bottom Left", 1, 27, 0, 13},
        {40, 32, "Bottom Right", 43, 27, 18, 13},
        {9, 15, "Left", 1, 13, 0, 6},
        {36, 15, "Right", 42, 13, 18, 6},
        {20, 9, "Up", 22, 0, 9, 0},
        {20, 23, "Down", 22, 27, 9, 13},
        {22, 14, "Center", 22, 14, 9, 7},
        // The sides are tested before the top and bottom bands, the corners first.
        {37, 5, "Right", 42, 13, 18, 6},
        {10, 10, "Center", 22, 14, 9, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GravitySpot s = ClassifyGravitySpot(c.x, c.y);
        EXPECT_EQ(s.name, c.name);
        EXPECT_EQ(s.left, c.left);
        EXPECT_EQ(s.top, c.top);
        EXPECT_EQ(GravityColumn(s, 20), c.column);
        EXPECT_EQ(GravityRow(s, 16), c.row);
    }
}

TEST(GravitySpot, HalvesRoundToTheEvenNeighbour) {
    const std::pair<double, int> cases[] = {{0.5, 0},  {1.5, 2},  {2.5, 2}, {3.5, 4},
                                            {2.49, 2}, {2.51, 3}, {7.0, 7}, {0.0, 0}};
    for (const auto& [v, expected] : cases)
        EXPECT_EQ(RoundHalfEven(v), expected) << v;
    // "Center" on a 47-wide picture over 47 columns lands exactly on 22.
    EXPECT_EQ(GravityColumn(ClassifyGravitySpot(22, 14), 47), 22);
}

}  // namespace
}  // namespace quellion::test
