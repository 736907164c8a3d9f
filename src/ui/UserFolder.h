// Where the player's settings and statistics are written: beside the
// program, or in a per-user folder when the program's folder is read-only
// or the game's data belongs to a system installation.
#pragma once

#include <string>

namespace quellion::ui {

// The folder (with a trailing "/") that holds "QTX_QN.INI" and "qn/stats.qn"
// for this player. When appDir cannot be written, the per-user folder of
// PerUserFolder is used.
std::string WritableFolder(const std::string& appDir);

// The per-user data folder (with a trailing "/"), made when missing; the
// first time, the shipped settings file of dataDir is copied there so the
// player starts from the installation's settings. Without a home folder
// there is nowhere better, and dataDir itself is returned.
std::string PerUserFolder(const std::string& dataDir);

}  // namespace quellion::ui
