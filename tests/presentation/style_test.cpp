// Tile styles read from the settings file, and the role colours of cells.
#include "presentation/Style.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/TempDir.h"

namespace quellion::test {
namespace {

// StyleSection puts "Style-" before the given name, and an empty name takes the name Classic.
TEST(TileStyles, SectionNamesDefaultToClassic) {
    EXPECT_EQ(StyleSection(""), "Style-Classic");
    EXPECT_EQ(StyleSection("Night"), "Style-Night");
}

// The file sets only three keys in Style-Night, so every other field must come from the defaults a
// default-constructed TileStyle carries. Style-Bare is an empty section, so the loop below can
// show that a keyless section reads like an absent one.
TEST(TileStyles, LoadTheirColoursWithPlayDefaults) {
    TempDir dir;
    dir.write("QTX_QN.INI",
              "[Style-Night]\ntTileColor=0\nmTile=1\nsTileFontColor=0x0000FF\n[Style-Bare]\n");
    SettingsFile settings(dir.dir() + "QTX_QN.INI");
    const TileStyle plain;
    const TileStyle night = ReadStyle(&settings, "Style-Night");
    EXPECT_EQ(night.tTileColor, 0);
    EXPECT_EQ(night.mTile, 1);
    EXPECT_EQ(night.sTileFontColor, 0x0000FF);
    EXPECT_EQ(night.pTileColor, plain.pTileColor);
    // tTile is never written in the file, so it reads as off.
    EXPECT_EQ(night.tTile, 0);
    // A section without keys, or no settings file: blue rings, green targets
    // and selection, red matches, white faces, no textures.
    for (const TileStyle& s :
         {ReadStyle(&settings, "Style-Bare"), ReadStyle(&settings, "Style-Missing"),
          ReadStyle(nullptr, "Style-Night")}) {
        // The three reads use a keyless section, an absent section and a null settings pointer,
        // and all three must give the same values.
        EXPECT_EQ(s.pTileColor, 0x00FF0000);
        EXPECT_EQ(s.tTileColor, 0x00008000);
        EXPECT_EQ(s.sTileColor, 0x00008000);
        EXPECT_EQ(s.mTileColor, 0x000000FF);
        for (Colour font : {s.pTileFontColor, s.tTileFontColor, s.mTileFontColor, s.sTileFontColor})
            EXPECT_EQ(font, kWhite);
        // Summing the four texture flags checks that they are all off in one expectation.
        EXPECT_EQ(s.pTile + s.tTile + s.mTile + s.sTile, 0);
    }
}

// ReadTextureFlags touches only the four texture flags. pTile comes from the file, mTile falls
// from 1 to 0 because its key is absent, and tTileColor keeps its value although the file names
// it.
TEST(TileStyles, TextureFlagsAreReadAgainAlone) {
    TempDir dir;
    dir.write("QTX_QN.INI", "[Style-Night]\npTile=1\ntTileColor=0\n");
    SettingsFile settings(dir.dir() + "QTX_QN.INI");
    TileStyle style;
    style.tTileColor = 0x111111;
    style.mTile = 1;
    ReadTextureFlags(&settings, "Style-Night", style);
    EXPECT_EQ(style.pTile, 1);
    EXPECT_EQ(style.mTile, 0);              // a missing flag is off
    EXPECT_EQ(style.tTileColor, 0x111111);  // colours are left alone
    // Without a settings file the flags stay.
    ReadTextureFlags(nullptr, "Style-Night", style);
    // With a null settings pointer the call changes nothing, so pTile keeps the 1 read above.
    EXPECT_EQ(style.pTile, 1);
}

// Here a perimeter cell is a ring, a matched inner cell a match, and any other cell a target.
// Selected changes only the ring's font, to the selection font, while its tile keeps the ring
// colour. A set texture flag leaves TileColor at its dealt value and sets Textured.
TEST(TileRoles, GiveColoursByRoleExceptToBlocks) {
    TileStyle style;
    style.pTileColor = 0x01;
    style.tTileColor = 0x02;
    style.mTileColor = 0x03;
    style.sTileColor = 0x04;
    style.pTileFontColor = 0x11;
    style.tTileFontColor = 0x12;
    style.mTileFontColor = 0x13;
    style.sTileFontColor = 0x14;
    constexpr Colour kDealt = 0x999;
    struct Case {
        const char* name;
        bool perimeter, selected, matched;
        int16_t textured;  // the role's texture flag
        bool plainTiles;
        Colour tile, font;
        bool isTextured;
    } cases[] = {
        {"ring", true, false, false, 0, true, 0x01, 0x11, false},
        {"aimed ring", true, true, false, 0, true, 0x01, 0x14, false},
        {"textured ring", true, false, false, 1, true, kDealt, 0x11, true},
        {"target", false, false, false, 0, true, 0x02, 0x12, false},
        {"textured target", false, false, false, 1, true, kDealt, 0x12, true},
        {"match", false, false, true, 0, true, 0x03, 0x13, false},
        {"textured match", false, false, true, 1, true, kDealt, 0x13, true},
        // Blocks keep the colour they were dealt; a matched block keeps its font.
        {"block ring", true, false, false, 0, false, kDealt, 0x11, false},
        {"block target", false, false, false, 0, false, kDealt, 0x12, false},
        {"block match", false, false, true, 0, false, kDealt, 0x77, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Board board(style);
        Cell& cell = board.Cells[5][5];
        cell.Perimeter = c.perimeter;
        cell.Selected = c.selected;
        cell.Matched = c.matched;
        // The dealt tile and font start at sentinel values, so each case can tell whether
        // ApplyTileRole wrote them or left them.
        cell.TileColor = kDealt;
        cell.FontColor = 0x77;
        // Only the case's own role gets a texture flag, so a case cannot pass by reading another
        // role's flag.
        TileStyle s = style;
        s.pTile = c.perimeter ? c.textured : 0;
        s.mTile = !c.perimeter && c.matched ? c.textured : 0;
        s.tTile = !c.perimeter && !c.matched ? c.textured : 0;
        ApplyTileRole(board, 5, 5, s, c.plainTiles);
        EXPECT_EQ(cell.TileColor, c.tile);
        EXPECT_EQ(cell.FontColor, c.font);
        EXPECT_EQ(cell.Textured, c.isTextured);
    }
}

// MaxX is 16, so cell 17 lies one column past the grid. Its tile staying 0 shows the walk stops at
// the edge, while cell 1,1 with no flags takes the target colour.
TEST(TileRoles, ApplyToEveryCellOfTheGrid) {
    TileStyle style;
    Board board(style);
    board.MaxX = 16;
    board.MaxY = 10;
    board.Cells[16][10].Matched = true;
    board.Cells[17][10].Matched = true;  // beyond the grid
    ApplyTileRoles(board, style, true);
    EXPECT_EQ(board.at(1, 1).TileColor, style.tTileColor);
    EXPECT_EQ(board.at(16, 10).TileColor, style.mTileColor);
    EXPECT_EQ(board.at(17, 10).TileColor, 0);
}

}  // namespace
}  // namespace quellion::test

namespace quellion::test {
namespace {

// Sections come out in file order. [Options] is left out, and [Style] has nothing after six
// characters, so it gives no name. [MyStyles] gives "es" because the cut counts characters and
// does not look for a prefix.
TEST(StyleList, ListsEverySectionNamingAStyle) {
    TempDir dir;
    dir.write(
        "QTX_QN.INI",
        "[Options]\nStyle=B\n[Style-A]\npTile=1\n[Style-B]\n[MyStyles]\n[Style]\n[style-C]\n");
    SettingsFile settings(dir.dir() + "QTX_QN.INI");
    // The first six characters go, whatever they are.
    EXPECT_EQ(StyleNames(settings), (std::vector<std::string>{"A", "B", "es", "C"}));
}

// NextStyleItem steps to the next index and wraps from count-1 back to 1, so item 0 is never
// returned. From -1 it starts at 1, which gives -1, 1, 2, 3, 1, 2. With a count of 1 there is
// nothing to cycle, and it returns -1.
TEST(StyleList, StyleLabelCyclesTheSavedStylesSkippingCreateNew) {
    // Items: "Create New Style", A, B, C.
    std::vector<int> seen;
    int item = -1;  // nothing selected yet
    for (int i = 0; i < 5; i++)
        seen.push_back(item = NextStyleItem(item, 4));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1, 2}));
    EXPECT_EQ(NextStyleItem(0, 4), 1);
    EXPECT_EQ(NextStyleItem(-1, 1), -1);  // no saved style
    // The texture path joins the qn folder, the style name and the role letter.
    EXPECT_EQ(StyleTextureFile("Night", 's'), "qn/Night-sTileBG.bmp");
}

// The shipped High Contrast style reads without colour vision: every face
// stands at least 7:1 against its tile.
TEST(TileStyles, HighContrastFacesStandSevenToOneAgainstTheirTiles) {
    // The style is read from the settings file in the data folder, so this checks the data as
    // shipped and not the defaults.
    SettingsFile settings(std::string(QUELLION_DATA_DIR) + "QTX_QN.INI");
    const TileStyle s = ReadStyle(&settings, StyleSection("High Contrast"));
    // This is relative luminance: each 0-255 channel is linearised, then the three are weighted,
    // with green weighted most.
    auto luminance = [](Colour c) {
        auto channel = [](int v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(RedOf(c)) + 0.7152 * channel(GreenOf(c)) +
               0.0722 * channel(BlueOf(c));
    };
    // The lighter colour goes on top, and 0.05 is added to both sides, so black cannot divide by
    // zero. Black against white gives (1 + 0.05) / (0 + 0.05) = 21, the highest ratio.
    auto contrast = [&](Colour a, Colour b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    const std::pair<Colour, Colour> roles[] = {{s.pTileColor, s.pTileFontColor},
                                               {s.tTileColor, s.tTileFontColor},
                                               {s.mTileColor, s.mTileFontColor},
                                               {s.sTileColor, s.sTileFontColor}};
    // Each face is measured against its own role's tile. On a failure the pair prints in hex.
    for (const auto& [tile, face] : roles)
        EXPECT_GE(contrast(tile, face), 7.0) << std::hex << tile << " " << face;
    // Shooters, targets and the aimed shooter do not share a tile colour.
    EXPECT_NE(s.pTileColor, s.tTileColor);
    EXPECT_NE(s.pTileColor, s.sTileColor);
    EXPECT_NE(s.tTileColor, s.sTileColor);
}

}  // namespace
}  // namespace quellion::test
