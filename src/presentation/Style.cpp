// Tile styles and the role colours of cells.
#include "presentation/Style.h"

namespace quellion {

std::string StyleNameProblem(const std::string& name) {
    // The character is tested as unsigned, so only bytes 0 to 31 count as control characters and
    // bytes above 127 pass.
    for (const char c : name)
        if (c == ']' || c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32)
            return "A style name may not hold the characters ] / \\ or a control character.";
    // The characters are checked first, so the message names the first problem found.
    if (name == "." || name == "..") return "A style name may not be \".\" or \"..\".";
    return {};
}

std::string StyleSection(std::string name) {
    // An empty name and "Classic" name the same section, "Style-Classic".
    if (name.empty()) name = "Classic";
    return "Style-" + name;
}

void ReadTextureFlags(const SettingsFile* settings, const std::string& section, TileStyle& style) {
    if (!settings) return;
    auto flag = [&](const char* key) {
        // A missing key reads as 0, so an absent flag leaves its role untextured; values are
        // narrowed to int16_t.
        return static_cast<int16_t>(settings->ReadInteger(section, key, 0));
    };
    style.mTile = flag("mTile");
    style.tTile = flag("tTile");
    style.pTile = flag("pTile");
    style.sTile = flag("sTile");
}

TileStyle ReadStyle(const SettingsFile* settings, const std::string& section) {
    // d holds TileStyle's defaults, each the fallback for a colour key missing from the section.
    const TileStyle d;
    if (!settings) return d;
    const SettingsFile& f = *settings;
    const std::string& s = section;
    TileStyle style;
    style.mTileColor = f.ReadInteger(s, "mTileColor", d.mTileColor);
    style.pTileColor = f.ReadInteger(s, "pTileColor", d.pTileColor);
    style.tTileColor = f.ReadInteger(s, "tTileColor", d.tTileColor);
    style.sTileColor = f.ReadInteger(s, "sTileColor", d.sTileColor);
    style.mTileFontColor = f.ReadInteger(s, "mTileFontColor", d.mTileFontColor);
    style.pTileFontColor = f.ReadInteger(s, "pTileFontColor", d.pTileFontColor);
    style.tTileFontColor = f.ReadInteger(s, "tTileFontColor", d.tTileFontColor);
    style.sTileFontColor = f.ReadInteger(s, "sTileFontColor", d.sTileFontColor);
    // The flags come through ReadTextureFlags, so a missing flag reads as 0 rather than d's value.
    ReadTextureFlags(settings, section, style);
    return style;
}

void ApplyTileRole(Board& board, int x, int y, const TileStyle& style, bool plainTiles) {
    // A position outside the cell array is ignored.
    if (!Board::InArray(x, y)) return;
    Cell& c = board.Cells[x][y];
    // Perimeter is tested before Matched, so a perimeter cell that is also matched takes perimeter
    // colours; Selected only picks the font colour of perimeter cells.
    if (c.Perimeter) {
        c.FontColor = c.Selected ? style.sTileFontColor : style.pTileFontColor;
        c.Textured = style.pTile == 1;
        // A textured role keeps the cell's tile colour, as do blocks.
        if (!c.Textured && plainTiles) c.TileColor = style.pTileColor;
    } else if (c.Matched) {
        // Unlike the other roles, a matched cell's font colour changes only for plain tiles.
        if (plainTiles) c.FontColor = style.mTileFontColor;
        c.Textured = style.mTile == 1;
        if (!c.Textured && plainTiles) c.TileColor = style.mTileColor;
    } else {
        c.FontColor = style.tTileFontColor;
        c.Textured = style.tTile == 1;
        if (!c.Textured && plainTiles) c.TileColor = style.tTileColor;
    }
}

void ApplyTileRoles(Board& board, const TileStyle& style, bool plainTiles) {
    // Cells are numbered from 1 to MaxX and 1 to MaxY.
    for (int x = 1; x <= board.MaxX; x++)
        for (int y = 1; y <= board.MaxY; y++)
            ApplyTileRole(board, x, y, style, plainTiles);
}

std::vector<std::string> StyleNames(const SettingsFile& settings) {
    std::vector<std::string> names;
    for (const std::string& section : settings.ReadSections()) {
        std::string upper = section;
        for (char& ch : upper)
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        // "STYLE" may appear anywhere, but the first six characters are always removed:
        // "Style-Ocean" gives "Ocean", while "Style-" leaves nothing and is skipped.
        if (upper.find("STYLE") == std::string::npos || section.size() <= 6) continue;
        names.push_back(section.substr(6));
    }
    return names;
}

int NextStyleItem(int current, int itemCount) {
    // With 4 items (item 0 and three styles): current 3 gives 4, which wraps to 1; current -1
    // gives 0, moved to 1; with 1 item, i is 1, not below 1, so -1.
    int i = current + 1;
    if (i == 0 || i >= itemCount) i = 1;
    return i < itemCount ? i : -1;
}

std::string StyleTextureFile(const std::string& name, char role) {
    // Name "Ocean" and role 'p' give "qn/Ocean-pTileBG.bmp".
    return "qn/" + name + "-" + role + "TileBG.bmp";
}

}  // namespace quellion
