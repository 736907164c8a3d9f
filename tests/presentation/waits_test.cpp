// The waits: a delay that lets messages run, the flashing message and the
// hint bubble, with the play area taking no mouse meanwhile.
#include "presentation/Waits.h"

#include <gtest/gtest.h>

#include "support/Fakes.h"

namespace quellion::test {
namespace {

// Waits drives the fake platform, view and frame model. The tests measure elapsed time by reading
// platform.now before and after a call.
class WaitsTest : public ::testing::Test {
  protected:
    FakePlatform platform;
    FakeFrameView view;
    FrameModel frame;
    Waits waits{platform, view, frame};

    // Checks the play area at each of the first `count` messages.
    int checks = 0;
    // The returned callback checks that the play area is off, then queues a copy of itself until
    // count checks have run. One pushed callback therefore checks the first count messages of a
    // wait. checks is shared, so it must be reset before each reuse.
    std::function<void()> checkPlayAreaOff(int count) {
        return [this, count] {
            EXPECT_FALSE(frame.playAreaEnabled);
            if (++checks < count) platform.scripted.push_back(checkPlayAreaOff(count));
        };
    }
};

TEST_F(WaitsTest, DelayLetsMessagesRunUntilItsTimeHasPassed) {
    const uint32_t start = platform.now;
    waits.delay(300);
    EXPECT_GT(platform.now - start, 300u);
    EXPECT_LT(platform.now - start, 320u);
    EXPECT_GT(platform.messagesProcessed, 0);
}

// The starts sit just below each wrap of the 32-bit clock. Unsigned subtraction keeps the waited
// time right across the wrap, so the delay neither ends at once nor runs on.
TEST_F(WaitsTest, DelayLastsItsTimeAcrossBothWrapPoints) {
    for (uint32_t start : {0x7FFFFFF0u, 0xFFFFFFF0u}) {
        SCOPED_TRACE(start);
        platform.now = start;
        waits.delay(1000);
        const uint32_t waited = platform.now - start;
        EXPECT_GT(waited, 1000u);
        EXPECT_LT(waited, 1020u);
    }
}

// The area is tried both enabled and disabled beforehand. The flash must hold it off throughout
// and then put back exactly the state it found.
TEST_F(WaitsTest, FlashBlinksSixTimesWithThePlayAreaDisabled) {
    for (bool enabledBefore : {true, false}) {
        SCOPED_TRACE(enabledBefore);
        checks = 0;
        frame.playAreaEnabled = enabledBefore;
        platform.scripted.push_back(checkPlayAreaOff(5));
        const uint32_t start = platform.now;
        waits.flashMessage("Advance to next level");
        EXPECT_EQ(frame.playAreaEnabled, enabledBefore);  // as it was
        EXPECT_GE(platform.now - start, 6u * 200);
        EXPECT_LT(platform.now - start, 6u * 200 + 100);
        EXPECT_EQ(checks, 5);
    }
    EXPECT_EQ(view.flashes, std::vector<std::string>{"Advance to next level"});
}

// After the bubble's second has passed, the play area is enabled again.
TEST_F(WaitsTest, HintBubbleShowsForASecondWithThePlayAreaDisabled) {
    TileStyle style;
    Board board(style);
    platform.scripted.push_back(checkPlayAreaOff(3));
    const uint32_t start = platform.now;
    waits.showHintBubble(board, 7, 8, "Bonus", "CATS", "matched");
    ASSERT_EQ(view.bubbles.size(), 1u);
    EXPECT_EQ(view.bubbles[0], (std::vector<std::string>{"Bonus", "CATS", "matched"}));
    EXPECT_GE(platform.now - start, 1000u);
    EXPECT_LT(platform.now - start, 1100u);
    EXPECT_EQ(checks, 3);
    EXPECT_TRUE(frame.playAreaEnabled);
}

}  // namespace
}  // namespace quellion::test
