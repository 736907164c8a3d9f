// Whole-file reading and writing of the game's own text files. A write goes
// to a temporary file in the same folder that is renamed over the old one,
// so an interrupted write never leaves half a file behind.
#pragma once

#include <string>

#include "base/Folder.h"

namespace quellion {

// The whole content of a regular file, byte for byte; false (and out empty)
// when there is no such file or it cannot be read, why saying which and why.
bool ReadTextFile(const std::string& path, std::string& out, std::string* why = nullptr);

// Writes text byte for byte as the whole new content of path, creating the
// file's folder when it is missing, synced to the disk with its folder. False
// when the platform refuses; the old file is then left as it was.
bool WriteTextFile(const std::string& path, const std::string& text);

}  // namespace quellion

namespace quellion {

// The path of the file called name in folder (with a trailing "/"), its
// name matched without regard to case; folder + name when none matches.
std::string FindFileIgnoringCase(const std::string& folder, const std::string& name);

}  // namespace quellion
