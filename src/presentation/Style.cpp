// The colours and texture flags of a tile style, read from its section of
// the settings file with the defaults a style has when loaded for play.
#include "board/Game.h"
#include "shell/SettingsFile.h"

namespace quellion {

void Game::LoadStyleColours(std::string name) {
    if (name.empty()) name = "Classic";
    StyleSection = "Style-" + name;
    const TileStyle d;
    if (!Settings) {
        style = d;
        return;
    }
    const SettingsFile& f = *Settings;
    const std::string& s = StyleSection;
    style.mTileColor = f.ReadInteger(s, "mTileColor", d.mTileColor);
    style.pTileColor = f.ReadInteger(s, "pTileColor", d.pTileColor);
    style.tTileColor = f.ReadInteger(s, "tTileColor", d.tTileColor);
    style.sTileColor = f.ReadInteger(s, "sTileColor", d.sTileColor);
    style.mTileFontColor = f.ReadInteger(s, "mTileFontColor", d.mTileFontColor);
    style.pTileFontColor = f.ReadInteger(s, "pTileFontColor", d.pTileFontColor);
    style.tTileFontColor = f.ReadInteger(s, "tTileFontColor", d.tTileFontColor);
    style.sTileFontColor = f.ReadInteger(s, "sTileFontColor", d.sTileFontColor);
    style.mTile = static_cast<int16_t>(f.ReadInteger(s, "mTile", 0));
    style.tTile = static_cast<int16_t>(f.ReadInteger(s, "tTile", 0));
    style.pTile = static_cast<int16_t>(f.ReadInteger(s, "pTile", 0));
    style.sTile = static_cast<int16_t>(f.ReadInteger(s, "sTile", 0));
}

}  // namespace quellion
