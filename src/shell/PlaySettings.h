// The player's choices about pausing, saving and ending games, kept in a
// section of their own ("[Play]") so the keys of the other sections keep
// their meaning.
#pragma once

#include "options/SettingsFile.h"

namespace quellion {

struct PlaySettings {
    // Ask before a running game is thrown away (new game, next level, quit,
    // a mode change, the close of a game that is not saved).
    bool askBeforeEnding = true;
    // A game running when the window closes is saved, to continue at the
    // next start.
    bool saveOnClose = true;
    // The game pauses by itself when the window loses the focus or is
    // minimised, and while a dialog of the game is open.
    bool pauseWhenAway = true;
};

PlaySettings ReadPlaySettings(const SettingsFile& settings);
// Throws SettingsWriteError when the platform refuses the write.
void WritePlaySettings(const PlaySettings& play, SettingsFile& settings);

}  // namespace quellion
