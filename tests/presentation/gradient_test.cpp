// The background colour rule: pairs in opposite halves of each channel and
// the two-pixel bands a gradient is painted with.
#include "presentation/Gradient.h"

#include <gtest/gtest.h>

namespace quellion::test {
namespace {

TEST(Gradient, PairsLieInOppositeHalvesOfEveryChannel) {
    Random rng(3);
    GradientPair last{-1, -1};
    for (int i = 0; i < 200; i++) {
        GradientPair p = RandomGradientColors(rng);
        EXPECT_NE(RedOf(p.first) < 128, RedOf(p.second) < 128);
        EXPECT_NE(GreenOf(p.first) < 128, GreenOf(p.second) < 128);
        EXPECT_NE(BlueOf(p.first) < 128, BlueOf(p.second) < 128);
        EXPECT_FALSE(p.first == last.first && p.second == last.second);
        last = p;
    }
}

TEST(Gradient, TwoPixelBandsStopShortOfTheFarEdgeAndAtTheCap) {
    auto bands = GradientBands(RGB(0, 0, 0), RGB(200, 100, 50), 1, 0, 10, 300, 20);
    ASSERT_EQ(bands.size(), 4u);  // rows 10..17 painted, 18 and 19 left
    EXPECT_EQ(bands[0].pos, 10);
    EXPECT_EQ(bands[3].pos, 16);
    EXPECT_EQ(bands[0].colour, RGB(0, 0, 0));
    EXPECT_EQ(bands[1].colour, RGB(20, 10, 5));  // one step per band: half way at the far edge
    auto tall = GradientBands(RGB(0, 0, 0), RGB(255, 255, 255), 2, 0, 0, 900, 5);
    EXPECT_EQ(tall.size(), 256u);
    EXPECT_EQ(tall.back().pos, 510);
    EXPECT_TRUE(GradientBands(RGB(0, 0, 0), RGB(9, 9, 9), 0, 0, 20, 10, 20).empty());
}

TEST(Gradient, DirectionFollowsTheGravityText) {
    struct Case {
        const char* gravity;
        int direction;
    } cases[] = {{"Up", 0}, {"Down", 1}, {"Right", 2}, {"Left", 3}, {"Bottom Left", 1}, {"", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(GradientDirection(c.gravity), c.direction) << c.gravity;
}

}  // namespace
}  // namespace quellion::test
