// The generic rule that stores the option controls in the settings file:
// each control under its own component name in [Options], by its kind.
#pragma once

#include "options/Options.h"
#include "options/SettingsFile.h"

namespace quellion {

// Loads every stored control in the dialog's order, then the nine block
// colours and the four tile-size panels under their own keys. Addition is
// on afterwards whatever was stored.
void LoadOptions(Options& options, const SettingsFile& settings);

// Writes every stored control (check boxes and radio buttons as booleans,
// combo and edit boxes as their text, spin edits as their clamped value).
void SaveOptions(const Options& options, SettingsFile& settings);

// A size panel or a block colour changed in the dialog: all four size panels,
// or all nine block colours, are written at once under their own keys.
// Both throw SettingsWriteError when the platform refuses the write.
void SaveSizePanels(const Options& options, SettingsFile& settings);
void SaveBlockColours(const Options& options, SettingsFile& settings);

}  // namespace quellion
