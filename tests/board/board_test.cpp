// The grid, the rings, the cell operations and the card and letter tables.
#include <gtest/gtest.h>

#include "support/FakeHost.h"

namespace quellion::test {
namespace {

class BoardTest : public ::testing::Test, public GameFixture {
  protected:
    void build(int maxX, int maxY, int rings, Mode m = Mode::Word) {
        game.MaxX = static_cast<uint16_t>(maxX);
        game.MaxY = static_cast<uint16_t>(maxY);
        options.setValue(Opt::nRings, rings);
        game.mode = m;
        game.ResetGrid();
        game.BuildRings();
    }
};

TEST_F(BoardTest, RingsHoldTheirInvariantsForEveryDepth) {
    for (int R = 1; R <= 3; R++) {
        SCOPED_TRACE("rings " + std::to_string(R));
        build(19, 15, R);
        for (int x = 1; x <= 19; x++)
            for (int y = 1; y <= 15; y++) {
                const tCell& c = game.Cells[x][y];
                const int depth = std::min({x, y, 19 - x + 1, 15 - y + 1});
                const bool ring = depth <= R;
                const bool corner = (x <= R || x > 19 - R) && (y <= R || y > 15 - R);
                EXPECT_EQ(c.Perimeter, ring) << x << "," << y;
                EXPECT_EQ(c.Shootable, ring && depth == R && !corner) << x << "," << y;
                EXPECT_FALSE(c.Occupied);
                if (!ring) continue;
                if (corner) {
                    EXPECT_TRUE(c.Face.empty()) << x << "," << y;
                    EXPECT_EQ(c.Heading, NoHeading);
                    continue;
                }
                EXPECT_FALSE(c.Face.empty()) << x << "," << y;
                // Every shooter points into the field.
                uint8_t want = x == depth            ? East
                               : x == 19 - depth + 1 ? West
                               : y == depth          ? South
                                                     : North;
                EXPECT_EQ(c.Heading, want) << x << "," << y;
            }
    }
}

TEST_F(BoardTest, ThreeRingsOnSixteenByFifteenLeaveATenByNineField) {
    build(16, 15, 3);
    int field = 0;
    for (int x = 1; x <= 16; x++)
        for (int y = 1; y <= 15; y++)
            if (!game.Cells[x][y].Perimeter) field++;
    EXPECT_EQ(field, 10 * 9);
    EXPECT_FALSE(game.Cells[4][4].Perimeter);
    EXPECT_TRUE(game.Cells[3][4].Perimeter);
}

TEST_F(BoardTest, ClearCellKeepsRingMembership) {
    build(19, 15, 2);
    game.ClearCell(2, 7);
    const tCell& c = game.Cells[2][7];
    EXPECT_TRUE(c.Face.empty());
    EXPECT_TRUE(c.Perimeter);
    EXPECT_TRUE(c.Shootable);
    EXPECT_EQ(c.Heading, NoHeading);
    EXPECT_EQ(c.LockDX, 99);
    EXPECT_EQ(c.TileColor, game.style.tTileColor);
}

TEST_F(BoardTest, NeighboursBeyondTheArrayReadAsEmpty) {
    game.MaxX = game.MaxY = 26;
    game.Cells[26][26].TileColor = 5;
    game.Cells[25][25].Occupied = true;
    game.Cells[25][25].TileColor = 6;
    EXPECT_TRUE(game.NoSameNeighbour(26, 26));
    game.Cells[25][25].TileColor = 5;
    EXPECT_FALSE(game.NoSameNeighbour(26, 26));
    EXPECT_FALSE(game.at(27, 3).Occupied);
    EXPECT_FALSE(game.at(-1, 3).Perimeter);
}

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

TEST(LetterValues, PointsOfLettersAndOtherCharacters) {
    EXPECT_EQ(LetterValue('Q'), 8);
    EXPECT_EQ(LetterValue('Z'), 9);
    EXPECT_EQ(LetterValue('E'), 1);
    EXPECT_EQ(LetterValue('?'), 1);
    EXPECT_EQ(LetterValue('@'), 1);
    EXPECT_EQ(LetterValue(' '), 1);
    EXPECT_EQ(LetterValue('a'), 0);
}

TEST(TileRoles, RoleRuleOrder) {
    tCell c;
    EXPECT_EQ(RoleOf(c), TileRole::Target);
    c.Matched = true;
    EXPECT_EQ(RoleOf(c), TileRole::Matched);
    c.Perimeter = true;
    EXPECT_EQ(RoleOf(c), TileRole::Perimeter);
    c.Selected = true;
    EXPECT_EQ(RoleOf(c), TileRole::Selected);
}

TEST_F(BoardTest, CellRectAndPixelMappingAgree) {
    game.TileW = 24;
    game.TileH = 27;
    auto r = game.CellRect(3, 2);
    EXPECT_EQ(r.left, 10 + 2 * 24);
    EXPECT_EQ(r.top, 10 + 27);
    int x, y;
    game.CellAt(r.left + 23, r.top + 26, x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 2);
}

}  // namespace
}  // namespace quellion::test
