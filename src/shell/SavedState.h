// What the game keeps between runs beyond the option controls: read from
// the settings file at start-up, written back at close.
#pragma once

#include <string>

#include "base/GameTypes.h"
#include "options/Options.h"
#include "options/SettingsFile.h"

namespace quellion {

struct SavedState {
    int MinAdvance = 20;
    int CellWH = 26;
    int MaxX = 20;
    int MaxY = 16;
    bool banner = true;
    int Level = 1;
    Mode mode = Mode::Word;
    int gravity = 0, deflections = 0, magnetic = 0;  // the switches, 1 on
    // The music switch: -1 off, otherwise the chosen track's number.
    int music = -1;
    // The tips window: shown at start-up, and the tip it shows next.
    bool totd = true;
    int lastTip = 0;
    std::string style = "Classic";
    std::string fontName = "Arial";
};

// The tile size the options offer (18, 22, 24 or 26 pixels) nearest to a
// stored one, so a hand-edited size never asks for a window of any size.
int OfferedTileSize(int pixels);

// The stored state; every missing key gives its default, and the level and
// the tile size are kept to what the game offers. The last mode
// whose key is set wins; with none set Word stays.
SavedState ReadSavedState(const SettingsFile& settings);

// Writes the state and every option control as one file. Throws
// SettingsWriteError when the platform refuses the write.
void WriteSavedState(const SavedState& state, const Options& options, SettingsFile& settings);

}  // namespace quellion
