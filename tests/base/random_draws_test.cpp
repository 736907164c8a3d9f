// The generator: a stream fixed by its seed, and scripted draws that tests
// use to reach a branch.
#include <gtest/gtest.h>

#include <cstddef>  // base/Random.h uses size_t without including its header

#include "base/Random.h"

namespace quellion::test {
namespace {

TEST(RandomDraws, StayInRangeAndRepeatForASeed) {
    Random a(99), b(99);
    for (int i = 0; i < 1000; i++) {
        const int k = 1 + i % 60;
        const int d = a.random(k);
        EXPECT_GE(d, 0);
        EXPECT_LT(d, k);
        EXPECT_EQ(d, b.random(k));
    }
    EXPECT_EQ(a.random(0), 0);
    EXPECT_EQ(a.random(-3), 0);
}

TEST(RandomDraws, ScriptedDrawsComeFirstClampedIntoTheirRange) {
    Random rng(5);
    rng.script({3, -2, 50, 4});
    EXPECT_EQ(rng.scripted(), 4u);
    EXPECT_EQ(rng.random(10), 3);
    EXPECT_EQ(rng.random(10), 0);
    EXPECT_EQ(rng.random(10), 9);
    EXPECT_EQ(rng.scripted(), 1u);
    rng.clearScript();
    EXPECT_EQ(rng.scripted(), 0u);
    // Seeding again drops any script.
    rng.script({1});
    rng.seed(5);
    EXPECT_EQ(rng.scripted(), 0u);
}

}  // namespace
}  // namespace quellion::test
