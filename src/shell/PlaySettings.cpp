// Reading and writing the [Play] section.
#include "shell/PlaySettings.h"

namespace quellion {

namespace {
// Every key of this file's [Play] section is looked up under this name.
constexpr const char* kSection = "Play";
}  // namespace

PlaySettings ReadPlaySettings(const SettingsFile& ini) {
    PlaySettings p;
    // A key missing from the file reads as true, the same as the struct's defaults, so a new file
    // starts with all three choices on.
    p.askBeforeEnding = ini.ReadBool(kSection, "AskBeforeEndingGame", true);
    p.saveOnClose = ini.ReadBool(kSection, "SaveGameOnClose", true);
    p.pauseWhenAway = ini.ReadBool(kSection, "PauseWhenAway", true);
    return p;
}

void WritePlaySettings(const PlaySettings& p, SettingsFile& ini) {
    // All three keys go out inside one batch, opened here and closed by EndBatch after the last
    // write.
    ini.BeginBatch();
    ini.WriteBool(kSection, "AskBeforeEndingGame", p.askBeforeEnding);
    ini.WriteBool(kSection, "SaveGameOnClose", p.saveOnClose);
    ini.WriteBool(kSection, "PauseWhenAway", p.pauseWhenAway);
    ini.EndBatch();
}

}  // namespace quellion
