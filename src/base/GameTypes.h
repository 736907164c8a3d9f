// The game's modes, the phases a game goes through, and the colours and
// texture flags of the current tile style.
#pragma once

#include <cstdint>

#include "base/Cell.h"

namespace quellion {

enum class Mode : uint8_t { Word, Math, Card, Block, BlockRelease };

// Idle: no game (before the first, or after Quit). Busy: a new game is being
// built. Playing: a game runs. Closing: the main window is closing. The
// enabling of commands and option groups follows from it.
enum class Phase : uint8_t { Idle, Busy, Playing, Closing };

// Colours and texture flags of the current tile style (loading defaults).
struct TileStyle {
    Colour pTileColor = 0x00FF0000;
    Colour tTileColor = 0x00008000;
    Colour mTileColor = 0x000000FF;
    Colour sTileColor = 0x00008000;
    Colour pTileFontColor = kWhite;
    Colour tTileFontColor = kWhite;
    Colour mTileFontColor = kWhite;
    Colour sTileFontColor = kWhite;
    int16_t pTile = 0, tTile = 0, mTile = 0, sTile = 0;
};

}  // namespace quellion
