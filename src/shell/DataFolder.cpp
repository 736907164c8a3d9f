// Finding the shipped files from the program's folder.
#include "shell/DataFolder.h"

#include <filesystem>

namespace quellion {

namespace fs = std::filesystem;

namespace {
// The error_code overload makes a folder that cannot be inspected count as holding no data instead
// of throwing.
bool HoldsData(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder / "qn", ec);
}

// Adds a "/" only when missing, so "bin" and "bin/" both become "bin/". An empty string becomes
// "/".
std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}
}  // namespace

std::string FindDataFolder(const std::string& programDir) {
    const std::string own = WithSlash(programDir.empty() ? "." : programDir);
    if (HoldsData(own)) return own;
    // For programDir "/usr/bin/" this gives "/usr/share/quellion", which WithSlash then ends with
    // "/".
    const fs::path installed = (fs::path(own) / ".." / "share" / "quellion").lexically_normal();
    if (HoldsData(installed)) return WithSlash(installed.string());
    return own;
}

bool IsSharedDataFolder(const std::string& programDir, const std::string& dataDir) {
    // Both sides are given a trailing slash before the text comparison, so "a" and "a/" count as
    // the same folder.
    return WithSlash(programDir) != WithSlash(dataDir);
}

}  // namespace quellion
