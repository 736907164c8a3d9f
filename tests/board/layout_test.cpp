// Layout patterns: sizes of the fixed shapes, the shapes that follow the
// ring depth, the scattered and line placements, and the letter glyphs.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "support/FakeHost.h"

namespace quellion::test {
namespace {

class LayoutTest : public ::testing::Test, public GameFixture {
  protected:
    void SetUp() override { game.AppDir = QUELLION_DATA_DIR; }
    int lay(const std::string& name, int rings = 2, int maxX = 19, int maxY = 15) {
        game.MaxX = static_cast<uint16_t>(maxX);
        game.MaxY = static_cast<uint16_t>(maxY);
        options.setValue(Opt::nRings, rings);
        game.ResetGrid();
        game.BuildRings();
        options.setText(Opt::Format, name);
        game.LayOutPattern();
        return occupied();
    }
    int occupied() const {
        int n = 0;
        for (int x = 1; x <= game.MaxX; x++)
            for (int y = 1; y <= game.MaxY; y++)
                if (game.Cells[x][y].Occupied) n++;
        return n;
    }
};

TEST_F(LayoutTest, FixedPatternSizesOnTheDefaultBoard) {
    const std::pair<const char*, int> sizes[] = {
        {"Center", 5},           {"Small Square", 8},     {"Box", 9},           {"Ring", 13},
        {"Diamond", 13},         {"Mid Point", 12},       {"Center Point", 12}, {"Cross", 9},
        {"X-Cross", 9},          {"Large Square", 24},    {"Large Box", 25},    {"Rings", 33},
        {"Cells", 51},           {"Pyramid Outline", 15}, {"Pyramid", 64},      {"Corners", 4},
        {"Extended Corners", 8}, {"Quad Corners", 16},    {"Almost Full", 117}, {"BP", 110}};
    for (const auto& [name, n] : sizes) {
        EXPECT_EQ(lay(name), n) << name;
        EXPECT_EQ(game.MinAdvance, std::max(20, 5 * n)) << name;
    }
}

TEST_F(LayoutTest, PyramidsFollowTheRingDepth) {
    const int solid[] = {81, 64, 49}, outline[] = {17, 15, 13};
    for (int R = 1; R <= 3; R++) {
        EXPECT_EQ(lay("Pyramid", R), solid[R - 1]) << R;
        EXPECT_EQ(lay("Pyramid Outline", R), outline[R - 1]) << R;
    }
}

TEST_F(LayoutTest, CornersSitInsideTheRings) {
    lay("Corners", 2);
    for (auto [x, y] : {std::pair{4, 4}, {16, 4}, {4, 12}, {16, 12}})
        EXPECT_TRUE(game.Cells[x][y].Occupied) << x << "," << y;
    lay("Corners", 3);
    for (auto [x, y] : {std::pair{5, 5}, {15, 5}, {5, 11}, {15, 11}})
        EXPECT_TRUE(game.Cells[x][y].Occupied) << x << "," << y;
}

TEST_F(LayoutTest, ResultsGiveMinimumScoreAndCellCount) {
    lay("Center");
    EXPECT_EQ(game.MinAdvance, 25);
    EXPECT_EQ(game.CellCount, 19 * 15);
    lay("Corners");
    EXPECT_EQ(game.MinAdvance, 20);
}

TEST_F(LayoutTest, ScatteredTargetsAvoidTheInnermostRingAndNeverShareACell) {
    for (const char* name : {"Scattered 4", "Scattered 10", "Random Mess", "Biggest Mess"}) {
        const int want = std::string(name) == "Biggest Mess"  ? 50
                         : std::string(name) == "Random Mess" ? 25
                                                              : std::atoi(name + 10);
        EXPECT_EQ(lay(name), want) << name;
        for (int x = 1; x <= 19; x++)
            for (int y = 1; y <= 15; y++)
                if (game.Cells[x][y].Occupied) {
                    EXPECT_GE(x, 4);
                    EXPECT_LE(x, 16);
                    EXPECT_GE(y, 4);
                    EXPECT_LE(y, 12);
                }
    }
}

TEST_F(LayoutTest, ScatteredLayoutIsReproducibleForASeed) {
    rng.seed(7);
    lay("Scattered 8");
    // Ring letters in lower case, the eight targets in capitals.
    EXPECT_EQ(game.Print(),
              "##u?ljeeydlodooiy##\n"
              "##?lhcafalhsecfis##\n"
              "jv...............oh\n"
              "qu...........U...tt\n"
              "sm...............vs\n"
              "oo.....N.........?t\n"
              "di..........A....hf\n"
              "ae...........U...ko\n"
              "ex.......V.T.....od\n"
              "?c...............so\n"
              "uu.....H.........qe\n"
              "nd...........T...qo\n"
              "?u...............ny\n"
              "##whitspn?oe?ohdu##\n"
              "##sdlslaxyceaubwr##\n");
}

TEST_F(LayoutTest, ScatteredOnABoardTooSmallLaysWhatFits) {
    // Three rings on 16 x 10 leave an inner field of 8 x 2 cells.
    EXPECT_EQ(lay("Biggest Mess", 3, 16, 10), 16);
}

TEST_F(LayoutTest, RandomLineStaysOutOfTheRings) {
    for (uint64_t seed = 1; seed <= 40; seed++) {
        rng.seed(seed);
        const int n = lay("Random Line", 1 + static_cast<int>(seed % 3));
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 9);
        for (int x = 1; x <= 19; x++)
            for (int y = 1; y <= 15; y++)
                if (game.Cells[x][y].Occupied) {
                    EXPECT_FALSE(game.Cells[x][y].Perimeter);
                }
    }
}

TEST_F(LayoutTest, RandomLineOnTheSmallestBoardStaysInTheGrid) {
    for (uint64_t seed = 1; seed <= 40; seed++) {
        rng.seed(seed);
        lay("Random Line", 3, 16, 10);
        for (int x = 0; x < kGridSize; x++)
            for (int y = 0; y < kGridSize; y++)
                if (game.Cells[x][y].Occupied) {
                    EXPECT_TRUE(game.InGrid(x, y)) << x << "," << y;
                }
    }
}

TEST_F(LayoutTest, NamesCollectEveryRuleThatApplies) {
    lay("Rings");
    EXPECT_TRUE(game.Cells[10][8].Occupied);  // the centre of "Ring"
    EXPECT_TRUE(game.Cells[5][8].Occupied);   // its own outer ring
    lay("Extended Corners");
    EXPECT_TRUE(game.Cells[4][4].Occupied);
    EXPECT_TRUE(game.Cells[5][5].Occupied);
}

TEST_F(LayoutTest, RandomNeverPicksItself) {
    for (uint64_t seed = 1; seed <= 30; seed++) {
        rng.seed(seed);
        lay("Random");
        EXPECT_NE(game.LayoutName, "Random");
        EXPECT_GE(occupied(), 1) << game.LayoutName;
    }
    game.ResetGrid();
    game.BuildRings();
    options.setText(Opt::Format, "Random");
    rng.script({20});  // entry 21, the letter A
    game.LayOutPattern();
    EXPECT_EQ(game.LayoutName, "A");
}

TEST_F(LayoutTest, ANameThatIsNoPatternPlaysAsRandom) {
    EXPECT_GE(lay("Nowhere"), 1);
    EXPECT_NE(game.LayoutName, "Nowhere");
    EXPECT_EQ(options.text(Opt::Format), "Nowhere");  // the box keeps its text
}

TEST_F(LayoutTest, LetterGlyphsComeFromTheLetterFile) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "quellion_glyphs";
    fs::create_directories(dir / "qn");
    std::string record;
    for (int letter = 0; letter < 26; letter++)
        for (int r = 0; r < 5; r++)
            record += (r == letter % 5 ? "**  * " : "      ") + std::string("\r\n");
    std::ofstream(dir / "qn" / "A-Z", std::ios::binary) << record;
    game.AppDir = dir.string() + "/";
    EXPECT_EQ(lay("C"), 3);  // record 3, line 3
    EXPECT_TRUE(game.Cells[7][8].Occupied);
    EXPECT_TRUE(game.Cells[8][8].Occupied);
    EXPECT_TRUE(game.Cells[11][8].Occupied);

    // A missing or short file gives the plain box rather than an empty field.
    std::ofstream(dir / "qn" / "A-Z", std::ios::binary) << record.substr(0, 100);
    EXPECT_EQ(lay("Z"), 9);
    fs::remove_all(dir);
    EXPECT_EQ(lay("B"), 9);
}

TEST_F(LayoutTest, ShippedGlyphsAreAllPresent) {
    for (char c = 'A'; c <= 'Z'; c++)
        EXPECT_GE(lay(std::string(1, c)), 5) << c;
}

}  // namespace
}  // namespace quellion::test
