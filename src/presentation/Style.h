// Tile styles: the colours and texture flags of a style read from its
// "Style-<name>" section of the settings file, and the role colours applied
// to the cells of the board.
#pragma once

#include <string>
#include <vector>

#include "base/GameTypes.h"
#include "board/Board.h"
#include "options/SettingsFile.h"

namespace quellion {

// Why name cannot be a style's name: a style is a section of the settings
// file and names its texture files, so "]" (which would end the section
// name and write into another style), "/" and "\\" (which would lead out of
// the texture folder), and control characters are refused. Empty when the
// name will do.
std::string StyleNameProblem(const std::string& name);

// The section of a style name ("Classic" when empty).
std::string StyleSection(std::string name);

// The style's colours and texture flags with the defaults a style has when
// loaded for play; the defaults alone without a settings file.
TileStyle ReadStyle(const SettingsFile* settings, const std::string& section);

// Only the texture flags, which the style editor may have changed since;
// without a settings file they stay as they are.
void ReadTextureFlags(const SettingsFile* settings, const std::string& section, TileStyle& style);

// The colours of a cell's role. Plain tiles (every mode but blocks) take the
// role's tile colour; blocks keep the colour they were dealt.
void ApplyTileRole(Board& board, int x, int y, const TileStyle& style, bool plainTiles);
void ApplyTileRoles(Board& board, const TileStyle& style, bool plainTiles);

// The saved styles: every section whose name contains "Style" (in any
// case), its first six characters removed, in the file's order. A section
// that leaves no name is not a style.
std::vector<std::string> StyleNames(const SettingsFile& settings);

// The style list's item after current when the style label is clicked. Item
// 0 is "Create New Style" and is skipped; -1 when no style is saved.
int NextStyleItem(int current, int itemCount);

// The texture of a role (letter p, t, m or s) of a style, relative to the
// program folder.
std::string StyleTextureFile(const std::string& name, char role);

}  // namespace quellion
