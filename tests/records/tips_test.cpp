// The tips file: the next tip by number, running out, markers that do not
// match, a missing file.
#include "records/Tips.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace quellion::test {
namespace {

const char* kTips =
    "Tips for the game\r\n"
    "-2\r\n"
    "Second\r\n"
    "Body of two\r\n"
    "\r\n"
    "-1\r\n"
    "First\r\n"
    "  indented line\r\n"
    "another\r\n"
    "\r\n"
    "-3\r\n"
    "Third\r\n"
    "last body";

TEST(Tips, FirstRunShowsTipOneThenTwo) {
    TempDir dir;
    dir.write("TIPS.TXT", kTips);
    int16_t n = 0;
    Tip tip;
    ASSERT_EQ(LoadNextTip(dir.dir() + "TIPS.TXT", n, tip), TipOutcome::Shown);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(tip.title, "First");
    EXPECT_EQ(tip.body, "   indented line another ");
    ASSERT_EQ(LoadNextTip(dir.dir() + "TIPS.TXT", n, tip), TipOutcome::Shown);
    EXPECT_EQ(tip.title, "Second");
    EXPECT_EQ(tip.body, " Body of two ");
    ASSERT_EQ(LoadNextTip(dir.dir() + "TIPS.TXT", n, tip), TipOutcome::Shown);
    EXPECT_EQ(tip.body, " last body");
}

TEST(Tips, RunningOutStartsAgainAtZeroAndKeepsTheText) {
    TempDir dir;
    dir.write("TIPS.TXT", kTips);
    int16_t n = 3;
    Tip tip{"Oops...", "kept"};
    EXPECT_EQ(LoadNextTip(dir.dir() + "TIPS.TXT", n, tip), TipOutcome::RanOut);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(tip.title, "Oops...");
    EXPECT_EQ(tip.body, "kept");
    EXPECT_EQ(LoadNextTip(dir.dir() + "TIPS.TXT", n, tip), TipOutcome::Shown);
    EXPECT_EQ(tip.title, "First");
}

TEST(Tips, MarkersMatchOnlyAsWholeLines) {
    TempDir dir;
    for (const char* text :
         {"- 1\nTitle\nbody\n", "-01\nTitle\nbody\n", "-1 \nTitle\n", "x-1\nTitle\n", "-1"}) {
        SCOPED_TRACE(text);
        dir.write("TIPS.TXT", text);
        int16_t n = 0;
        Tip tip;
        EXPECT_EQ(LoadNextTip(dir.dir() + "TIPS.TXT", n, tip), TipOutcome::RanOut);
        EXPECT_EQ(n, 0);
    }
}

TEST(Tips, AMissingFileEndsTheShowing) {
    TempDir dir;
    int16_t n = 5;
    Tip tip;
    EXPECT_EQ(LoadNextTip(dir.dir() + "TIPS.TXT", n, tip), TipOutcome::NoFile);
    EXPECT_EQ(n, 0);
}

TEST(Tips, TheNumberWrapsAsSixteenBits) {
    TempDir dir;
    dir.write("TIPS.TXT", "--32768\nWrapped\nbody\n");
    int16_t n = 32767;
    Tip tip;
    EXPECT_EQ(LoadNextTip(dir.dir() + "TIPS.TXT", n, tip), TipOutcome::Shown);
    EXPECT_EQ(tip.title, "Wrapped");
}

}  // namespace
}  // namespace quellion::test
