// The scrolling banner: how a text is shown, the help texts that run once,
// the scrolling and the Banner entry.
#include "presentation/Banner.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/Fakes.h"

namespace quellion::test {
namespace {

class BannerTest : public ::testing::Test {
  protected:
    FakePlatform platform;
    FakeFrameView view;
    FrameModel frame;
    Banner banner{frame, platform, view};

    bool timerRuns() const { return platform.timers.count(TimerId::Banner) == 1; }
};

TEST_F(BannerTest, ShortTextsStandStillInBoldMaroonAndLongOnesScrollInNavyItalic) {
    frame.ruleText = std::string(30, 'x');
    banner.showNext();
    EXPECT_EQ(frame.banner.caption, " " + std::string(30, 'x') + std::string(15, ' '));
    EXPECT_TRUE(frame.banner.italic);
    EXPECT_FALSE(frame.banner.bold);
    EXPECT_EQ(frame.banner.colour, RGB(0, 0, 128));
    EXPECT_EQ(platform.timers[TimerId::Banner], 100);
    EXPECT_EQ(view.changes.back(), FramePart::Banner);

    frame.ruleText = std::string(29, 'y');
    banner.showNext();
    EXPECT_EQ(frame.banner.caption, "     " + std::string(29, 'y'));
    EXPECT_TRUE(frame.banner.bold);
    EXPECT_FALSE(frame.banner.italic);
    EXPECT_EQ(frame.banner.colour, RGB(128, 0, 0));
}

TEST_F(BannerTest, HelpTextsRunOnceThenTheBannerSwitchesOff) {
    struct Step {
        int call;  // the how-manyth showNext
        std::string caption;
    } steps[] = {
        {1, " Press [F1] for help, [F7] for options or [F2] to start a new game." +
                std::string(15, ' ')},
        {8, " Visualize a target's \"hot spot\" with the Hot Spot option." + std::string(15, ' ')},
        {11, " Turn on deflections to bounce letters from target corners." + std::string(15, ' ')},
        {12, "     "},  // the last step is a pause
    };
    int call = 0;
    for (const auto& s : steps) {
        while (call < s.call) {
            banner.showNext();
            call++;
        }
        EXPECT_EQ(frame.banner.caption, s.caption) << s.call;
        EXPECT_TRUE(frame.banner.checked) << s.call;
        EXPECT_TRUE(timerRuns()) << s.call;
    }
    banner.showNext();  // the thirteenth switches the banner off
    EXPECT_FALSE(frame.banner.checked);
    EXPECT_EQ(frame.banner.index, 0);
    EXPECT_FALSE(timerRuns());

    // Off, it shows nothing of its own ...
    banner.showNext();
    EXPECT_EQ(frame.banner.caption, "");
    EXPECT_FALSE(timerRuns());
    // ... but a game message is still shown once.
    frame.ruleText = "Shoot letters to form words";
    banner.showNext();
    EXPECT_EQ(frame.banner.caption, "     Shoot letters to form words");
    EXPECT_TRUE(timerRuns());
    banner.tick();
    EXPECT_TRUE(frame.ruleText.empty());
}

TEST_F(BannerTest, EachTickScrollsOneCharacterAndAnEmptyCaptionBringsTheNextText) {
    frame.ruleText = "Shoot letters to form words";
    banner.showNext();
    banner.tick();
    EXPECT_EQ(frame.banner.caption, "    Shoot letters to form words");
    EXPECT_TRUE(frame.ruleText.empty());  // a rule text is shown once
    while (!frame.banner.caption.empty())
        banner.tick();
    // The rule text took the first turn, so the second help text follows.
    banner.tick();
    EXPECT_EQ(frame.banner.caption.substr(0, 10), " Eliminate");
}

TEST_F(BannerTest, TheBannerEntrySwitchesItOffAndOnFromTheFirstText) {
    for (int i = 0; i < 5; i++)
        banner.showNext();
    frame.ruleText = "pending";
    banner.toggle();
    EXPECT_FALSE(frame.banner.checked);
    EXPECT_EQ(frame.banner.caption, "");
    EXPECT_TRUE(frame.ruleText.empty());
    banner.toggle();
    EXPECT_TRUE(frame.banner.checked);
    EXPECT_EQ(frame.banner.index, 1);
    EXPECT_EQ(frame.banner.caption.substr(0, 7), " Press ");
    EXPECT_TRUE(timerRuns());
}

}  // namespace
}  // namespace quellion::test
