// Reading and writing the state kept between runs.
#include "shell/SavedState.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "board/Board.h"
#include "options/OptionsFile.h"

namespace quellion {

namespace {
// The mode keys in the order the start-up reads them.
constexpr std::pair<const char*, Mode> kModeKeys[] = {{"ModeWord", Mode::Word},
                                                      {"ModeBlock", Mode::Block},
                                                      {"ModeBlockPenetration", Mode::BlockRelease},
                                                      {"ModeMath", Mode::Math},
                                                      {"ModeCard", Mode::Card}};
// The order they are written in.
constexpr std::pair<const char*, Mode> kModeWriteOrder[] = {
    {"ModeWord", Mode::Word},
    {"ModeCard", Mode::Card},
    {"ModeMath", Mode::Math},
    {"ModeBlock", Mode::Block},
    {"ModeBlockPenetration", Mode::BlockRelease}};
}  // namespace

int OfferedTileSize(int pixels) {
    // The sizes of the options' four size panels; ties go to the smaller.
    static constexpr int kSizes[] = {18, 22, 24, 26};
    int best = kSizes[0];
    for (int size : kSizes)
        if (std::abs(static_cast<long>(size) - pixels) < std::abs(static_cast<long>(best) - pixels))
            best = size;
    return best;
}

SavedState ReadSavedState(const SettingsFile& ini) {
    SavedState s;
    s.MinAdvance = ini.ReadInteger("Options", "MinAdvance", 20);
    s.CellWH = OfferedTileSize(ini.ReadInteger("Options", "CellWH", 26));
    s.MaxX = ClampColumns(ini.ReadInteger("Options", "MaxX", 20));
    s.MaxY = ClampRows(ini.ReadInteger("Options", "MaxY", 16));
    s.totd = ini.ReadBool("Options", "TOTD", true);
    s.lastTip = ini.ReadInteger("Options", "LastTip", 0);
    s.banner = ini.ReadBool("Options", "Banner", true);
    // A level beyond the layout list (a hand-edited file) would make the
    // next level's step overflow; it is kept within the list.
    const int levels = static_cast<int>(FormatNames().size());
    s.Level = std::clamp(ini.ReadInteger("Options", "Level", 1), 0, levels - 1);
    s.fontName = ini.ReadString("Options", "FontName", "Arial");
    for (const auto& [key, mode] : kModeKeys)
        if (ini.ReadBool("Options", key, false)) s.mode = mode;
    s.gravity = ini.ReadInteger("State", "Gravity", 0);
    s.deflections = ini.ReadInteger("State", "Deflections", 0);
    s.magnetic = ini.ReadInteger("State", "Magnetic", 0);
    s.style = ini.ReadString("Options", "Style", "Classic");
    return s;
}

void WriteSavedState(const SavedState& s, const Options& options, SettingsFile& ini) {
    // Everything goes out as one file at the end, not once a key.
    ini.BeginBatch();
    ini.WriteInteger("Options", "MinAdvance", s.MinAdvance);
    ini.WriteInteger("Options", "Music", s.music);
    ini.WriteBool("Options", "TOTD", s.totd);
    ini.WriteInteger("Options", "LastTip", s.lastTip);
    ini.WriteBool("Options", "Banner", s.banner);
    ini.WriteInteger("Options", "Level", s.Level);
    ini.WriteInteger("State", "Gravity", s.gravity);
    ini.WriteInteger("State", "Deflections", s.deflections);
    ini.WriteInteger("State", "Magnetic", s.magnetic);
    for (const auto& [key, mode] : kModeWriteOrder)
        ini.WriteBool("Options", key, s.mode == mode);
    SaveOptions(options, ini);
    ini.EndBatch();
}

}  // namespace quellion
