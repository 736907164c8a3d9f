// Reading regular files without blocking on anything else, and writing the
// game's own files through a folder opened once, so a file written there can
// never land outside it, whatever the names inside are changed to meanwhile.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace quellion {

// No file the game reads is larger; a bigger one is refused, not read.
constexpr std::size_t kMaxReadBytes = std::size_t{256} << 20;

// The whole content of the regular file at path, at most maxBytes. A FIFO,
// device or folder is refused without waiting on it. False with out empty and
// why saying which file and what was wrong (when why is given).
bool ReadRegularFile(const std::string& path, std::string& out, std::string* why = nullptr,
                     std::size_t maxBytes = kMaxReadBytes);

// An open folder. Names given to it are relative and walk down from the
// folder as it was when opened: no part of them may be a symbolic link, and
// a write never follows one, so renaming the folder or swapping any of its
// parts for a link while the game runs changes nothing it writes.
class Folder {
  public:
    // The folder at path (links on the way are followed: it is the player's
    // choice). Null when it cannot be opened; why says so.
    static std::shared_ptr<Folder> Open(const std::string& path, std::string* why = nullptr);
    // The folder at relative path below this one, each part created when
    // missing; null when a part is a link, no folder, or cannot be made.
    std::shared_ptr<Folder> openSubfolder(const std::string& relative,
                                          std::string* why = nullptr) const;

    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    // The path the folder was opened at, with a trailing "/", for messages.
    const std::string& path() const { return path_; }

    // Replaces the file name with text: written to a fresh temporary file of
    // its own beside it (created exclusively, never through a link), synced,
    // renamed over the old file, and the folder synced. Temporary files that
    // an earlier interrupted write of the same name left behind are removed
    // first. False when the platform refuses; the old file is then as it was.
    bool writeWhole(const std::string& name, const std::string& text,
                    std::string* why = nullptr) const;
    // The content of the regular file name (as ReadRegularFile).
    bool read(const std::string& name, std::string& out, std::string* why = nullptr,
              std::size_t maxBytes = kMaxReadBytes) const;
    // Whether name is there as anything at all (a link is not followed).
    bool exists(const std::string& name) const;
    // Removes the file name; a link is removed, not what it points to.
    bool remove(const std::string& name) const;

  private:
    Folder(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    // The folder that holds name's last part, and that part.
    std::shared_ptr<const Folder> parentOf(const std::string& name, std::string& leaf, bool create,
                                           std::string* why) const;
    // Opens parts below this folder one by one; a descriptor or -1.
    int walk(const std::vector<std::string>& parts, bool create, std::string& at,
             std::string* why) const;
    void removeStaleTemporaries(const std::string& leaf) const;

    int fd_;
    std::string path_;
};

}  // namespace quellion
