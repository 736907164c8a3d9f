// The small shared tables: card codes, letter points, tile roles and
// headings.
#include "base/Cell.h"

#include <gtest/gtest.h>

namespace quellion::test {
namespace {

// Suit is the code divided by 13 and wrapped into 0 to 3, and rank counts 1 to 13 within each
// block of 13. A multiple of 13 is therefore a king: 26 is a king of suit 2, 52 wraps to suit 0,
// and 40 is the ace of suit 3.
TEST(CardCodes, RankAndSuitFollowTheCode) {
    struct Case {
        int code, rank, suit;
        char face;
    } cases[] = {{1, 1, 0, 'A'},   {10, 10, 0, 'T'}, {12, 12, 0, 'Q'}, {13, 13, 1, 'K'},
                 {26, 13, 2, 'K'}, {39, 13, 3, 'K'}, {52, 13, 0, 'K'}, {40, 1, 3, 'A'}};
    for (const auto& c : cases) {
        EXPECT_EQ(CardRank(c.code), c.rank) << c.code;
        EXPECT_EQ(CardSuit(c.code), c.suit) << c.code;
        EXPECT_EQ(CardRankChar(c.code), c.face) << c.code;
    }
}

// Capitals carry weighted points, and any other character from the space up to '@' scores 1. Lower
// case, '[' and control characters score 0.
TEST(LetterValues, PointsOfLettersAndOtherCharacters) {
    struct Case {
        char c;
        int points;
    } cases[] = {{'A', 1}, {'E', 1}, {'B', 2}, {'K', 3}, {'J', 5}, {'Q', 8}, {'X', 7},   {'Z', 9},
                 {'?', 1}, {'@', 1}, {' ', 1}, {'7', 1}, {'a', 0}, {'[', 0}, {'\x1F', 0}};
    for (const auto& c : cases)
        EXPECT_EQ(LetterValue(c.c), c.points) << c.c;
    // Above 127, where a plain char may be negative, the value is still 0.
    EXPECT_EQ(LetterValue(static_cast<char>(200)), 0);
}

// Selected counts only together with Perimeter, Perimeter outranks Matched, and Matched outranks
// the default Target; each role has its own one-letter prefix.
TEST(TileRoles, RoleRuleOrderAndPrefixes) {
    struct Case {
        bool perimeter, selected, matched;
        TileRole role;
        char prefix;
    } cases[] = {
        {false, false, false, TileRole::Target, 't'},
        {false, true, false, TileRole::Target, 't'},  // only a ring tile is selected
        {false, false, true, TileRole::Matched, 'm'},
        {true, false, true, TileRole::Perimeter, 'p'},
        {true, true, true, TileRole::Selected, 's'},
    };
    for (const auto& c : cases) {
        Cell cell;
        cell.Perimeter = c.perimeter;
        cell.Selected = c.selected;
        cell.Matched = c.matched;
        EXPECT_EQ(RoleOf(cell), c.role);
        EXPECT_EQ(RolePrefix(RoleOf(cell)), c.prefix);
    }
}

TEST(Headings, StepIntoTheirDirection) {
    struct Case {
        uint8_t heading;
        bool step;
        int dx, dy;
    } cases[] = {{North, true, 0, -1},
                 {South, true, 0, 1},
                 {East, true, 1, 0},
                 {West, true, -1, 0},
                 {NoHeading, false, 7, 7}};
    for (const auto& c : cases) {
        // The 7s mark outputs left untouched, which is the expected result for NoHeading; y grows
        // downward, so North steps by -1.
        int dx = 7, dy = 7;
        EXPECT_EQ(HeadingStep(c.heading, dx, dy), c.step);
        EXPECT_EQ(dx, c.dx);
        EXPECT_EQ(dy, c.dy);
    }
}

}  // namespace
}  // namespace quellion::test
