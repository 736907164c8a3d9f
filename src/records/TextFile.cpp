// Whole-file reading and writing through a temporary file and a rename.
#include "records/TextFile.h"

#include <filesystem>

namespace quellion {

namespace fs = std::filesystem;

bool ReadTextFile(const std::string& path, std::string& out, std::string* why) {
    // Delegates to ReadRegularFile from the Folder header.
    return ReadRegularFile(path, out, why);
}

bool WriteTextFile(const std::string& path, const std::string& text) {
    std::error_code ec;
    const fs::path target(path);
    // A bare name writes into the current folder. An error from create_directories is ignored; a
    // failure surfaces as a null Folder or a failed writeWhole.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    fs::create_directories(folder, ec);
    const std::shared_ptr<Folder> held = Folder::Open(folder.string());
    return held && held->writeWhole(target.filename().string(), text);
}

}  // namespace quellion

namespace quellion {

// The exact path is tried first. Otherwise the folder is scanned with ASCII-only lowercasing, and
// the first match in iteration order wins. A folder that cannot be listed falls back to the exact
// path.
std::string FindFileIgnoringCase(const std::string& folder, const std::string& name) {
    const std::string exact = folder + name;
    std::error_code ec;
    if (fs::exists(exact, ec)) return exact;
    auto lower = [](std::string s) {
        for (char& ch : s)
            if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        return s;
    };
    const std::string wanted = lower(name);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (lower(it->path().filename().string()) == wanted) return it->path().string();
    return exact;
}

}  // namespace quellion
