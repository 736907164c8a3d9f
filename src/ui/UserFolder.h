// Where the player's settings and statistics are written: beside the
// program, or in a per-user folder when the program's folder is read-only
// (an installed copy).
#pragma once

#include <string>

namespace quellion::ui {

// The folder (with a trailing "/") that holds "QTX_QN.INI" and "qn/stats.qn"
// for this player. When appDir cannot be written, the per-user data folder
// is used; the first time, the shipped settings file is copied there so the
// player starts from the installation's settings.
std::string WritableFolder(const std::string& appDir);

}  // namespace quellion::ui
