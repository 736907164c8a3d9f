// Where the game's shipped files are: beside the program in a build or an
// unpacked copy, or in share/quellion/ of the prefix an installation uses.
#pragma once

#include <string>

namespace quellion {

// The folder (with a trailing "/") that holds "qn/", "DICT/" and the shipped
// "QTX_QN.INI" for a program in programDir (given with a trailing "/"): the
// program's own folder when it has "qn/", otherwise "../share/quellion/"
// from it when that has "qn/", otherwise the program's folder again, so a
// copy without data still starts and reports its missing files as before.
std::string FindDataFolder(const std::string& programDir);

// True when the data folder found is not the program's own folder: an
// installation whose shared files belong to the system, never written by
// the game, whatever the permissions of the user who runs it.
bool IsSharedDataFolder(const std::string& programDir, const std::string& dataDir);

}  // namespace quellion
