// The tips file: the next tip by number, running out, markers that do not
// match, a missing file.
#include "records/Tips.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace quellion::test {
namespace {

// The markers are out of order (-2, -1, -3), so a tip is found by its number, not by its place in
// the file. A marker is a line of '-' and the number, the title is the line after it, and the body
// runs up to the next marker.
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

// n holds the number of the tip shown last. A call looks for marker n+1 and, when it finds it,
// stores that number in n, so 0 gives tip 1 and leaves n at 1.
TEST(Tips, FirstRunShowsTipOneThenTwo) {
    TempDir dir;
    dir.write("TIPS.TXT", kTips);
    int16_t n = 0;
    Tip tip;
    ASSERT_EQ(LoadNextTip(dir.dir() + "TIPS.TXT", n, tip), TipOutcome::Shown);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(tip.title, "First");
    // Each body line, blank ones too, is added after one space with its carriage return dropped: '
    // ' + '  indented line', then ' another', then ' ' for the blank line.
    EXPECT_EQ(tip.body, "   indented line another ");
    ASSERT_EQ(LoadNextTip(dir.dir() + "TIPS.TXT", n, tip), TipOutcome::Shown);
    EXPECT_EQ(tip.title, "Second");
    EXPECT_EQ(tip.body, " Body of two ");
    ASSERT_EQ(LoadNextTip(dir.dir() + "TIPS.TXT", n, tip), TipOutcome::Shown);
    EXPECT_EQ(tip.body, " last body");
}

// From n = 3 there is no '-4' marker. The call reports RanOut, sets n to 0 so the next call starts
// again at tip 1, and leaves tip as it was.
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
    // n is an int16_t, so 32767 + 1 wraps to -32768, and the marker looked for is '-' followed by
    // '-32768'.
    dir.write("TIPS.TXT", "--32768\nWrapped\nbody\n");
    int16_t n = 32767;
    Tip tip;
    EXPECT_EQ(LoadNextTip(dir.dir() + "TIPS.TXT", n, tip), TipOutcome::Shown);
    EXPECT_EQ(tip.title, "Wrapped");
}

// The translated tips ship with the same numbers: the last tip a player saw
// stays the same tip whichever language shows it, and none is left empty.
TEST(Tips, TheShippedTranslationsHoldTheSameTips) {
    const std::string qn = std::string(QUELLION_DATA_DIR) + "qn/";
    for (const char* translated : {"TIPS.de.TXT"}) {
        int16_t english = 0, other = 0;
        Tip a, b;
        int count = 0;
        while (LoadNextTip(qn + "TIPS.TXT", english, a) == TipOutcome::Shown) {
            ASSERT_EQ(LoadNextTip(qn + translated, other, b), TipOutcome::Shown)
                << translated << " lacks tip " << english;
            EXPECT_EQ(other, english);
            EXPECT_FALSE(b.title.empty()) << translated << " tip " << other;
            EXPECT_GT(b.body.size(), 2u) << translated << " tip " << other;
            count++;
        }
        EXPECT_GT(count, 0);
        // other was advanced together with english, so once the English tips run out the
        // translation must have no further number either.
        EXPECT_EQ(LoadNextTip(qn + translated, other, b), TipOutcome::RanOut)
            << translated << " has a tip after the last English one";
    }
}

}  // namespace
}  // namespace quellion::test
