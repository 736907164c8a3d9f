// Regular-file reads and folder-relative writes on the POSIX *at calls.
#include "base/Folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <new>
#include <random>
#include <vector>

namespace quellion {

namespace {

// A temporary file older than this is no write in progress.
constexpr time_t kStaleSeconds = 600;

std::string Reason(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

void Tell(std::string* why, const std::string& text) {
    if (why) *why = text;
}

// A descriptor closed when it goes out of scope.
class Fd {
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// Reads the open descriptor whole when it is a regular file of at most
// maxBytes. Opened with O_NONBLOCK, so a FIFO or device never waits.
bool ReadOpened(int fd, const std::string& label, std::string& out, std::string* why,
                std::size_t maxBytes) {
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        Tell(why, Reason("Cannot read " + label, errno));
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        Tell(why, "Cannot read " + label + ": it is not a regular file.");
        return false;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        Tell(why, "Cannot read " + label + ": it is larger than " + std::to_string(maxBytes >> 20) +
                      " MiB.");
        return false;
    }
    try {
        out.reserve(static_cast<std::size_t>(st.st_size));
        char buf[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                Tell(why, Reason("Cannot read " + label, errno));
                out.clear();
                return false;
            }
            if (n == 0) break;
            // A file that grows while it is read stops at the limit too.
            if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
                Tell(why, "Cannot read " + label + ": it is larger than " +
                              std::to_string(maxBytes >> 20) + " MiB.");
                out.clear();
                return false;
            }
            out.append(buf, static_cast<std::size_t>(n));
        }
    } catch (const std::bad_alloc&) {
        out.clear();
        out.shrink_to_fit();
        Tell(why, "Cannot read " + label + ": not enough memory.");
        return false;
    }
    return true;
}

constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// Whether name is one of our temporary files for leaf: leaf ".tmp", then the
// writer's process number, "-" and digits (or, from older versions, digits
// alone, whose process is unknown). Sets pid to 0 when unknown.
bool IsTemporaryOf(const std::string& name, const std::string& leaf, long& pid) {
    const std::string head = leaf + ".tmp";
    if (name.size() <= head.size() || name.compare(0, head.size(), head) != 0) return false;
    const std::string tail = name.substr(head.size());
    const std::size_t dash = tail.find('-');
    auto digits = [](const std::string& s) {
        return !s.empty() && s.size() <= 12 &&
               s.find_first_not_of("0123456789") == std::string::npos;
    };
    if (dash == std::string::npos) {
        pid = 0;
        return digits(tail);
    }
    if (!digits(tail.substr(0, dash)) || !digits(tail.substr(dash + 1))) return false;
    pid = std::stol(tail.substr(0, dash));
    return true;
}

// Each "/"-separated part of a relative name; empty on ".." or an absolute name.
bool SplitRelative(const std::string& name, std::vector<std::string>& parts) {
    parts.clear();
    if (name.empty() || name[0] == '/') return false;
    std::size_t at = 0;
    while (at <= name.size()) {
        const std::size_t slash = std::min(name.find('/', at), name.size());
        const std::string part = name.substr(at, slash - at);
        if (part == "..") return false;
        if (!part.empty() && part != ".") parts.push_back(part);
        at = slash + 1;
    }
    return !parts.empty();
}

// Opens (creating when asked) the folder part below dirFd, never through a link.
int OpenPart(int dirFd, const std::string& part, bool create) {
    int fd = ::openat(dirFd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && create) {
        if (::mkdirat(dirFd, part.c_str(), 0755) != 0 && errno != EEXIST) return -1;
        fd = ::openat(dirFd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    return fd;
}

}  // namespace

bool ReadRegularFile(const std::string& path, std::string& out, std::string* why,
                     std::size_t maxBytes) {
    out.clear();
    Fd fd(::open(path.c_str(), kReadFlags));
    if (fd.get() < 0) {
        Tell(why, Reason("Cannot read " + path, errno));
        return false;
    }
    return ReadOpened(fd.get(), path, out, why, maxBytes);
}

std::shared_ptr<Folder> Folder::Open(const std::string& path, std::string* why) {
    std::string dir = path.empty() ? "./" : path;
    if (dir.back() != '/') dir += '/';
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Tell(why, Reason("Cannot open the folder " + dir, errno));
        return nullptr;
    }
    return std::shared_ptr<Folder>(new Folder(fd, dir));
}

std::shared_ptr<Folder> Folder::openSubfolder(const std::string& relative, std::string* why) const {
    std::vector<std::string> parts;
    if (!SplitRelative(relative, parts)) {
        Tell(why, path_ + relative + " is not a folder name inside " + path_);
        return nullptr;
    }
    std::string at;
    const int fd = walk(parts, true, at, why);
    if (fd < 0) return nullptr;
    return std::shared_ptr<Folder>(new Folder(fd, at));
}

int Folder::walk(const std::vector<std::string>& parts, bool create, std::string& at,
                 std::string* why) const {
    int fd = ::dup(fd_);
    at = path_;
    for (const std::string& part : parts) {
        if (fd < 0) break;
        at += part + "/";
        const int next = OpenPart(fd, part, create);
        const int error = errno;
        ::close(fd);
        fd = next;
        errno = error;
    }
    if (fd < 0) Tell(why, Reason("Cannot open the folder " + at, errno));
    return fd;
}

Folder::~Folder() {
    ::close(fd_);
}

std::shared_ptr<const Folder> Folder::parentOf(const std::string& name, std::string& leaf,
                                               bool create, std::string* why) const {
    std::vector<std::string> parts;
    if (!SplitRelative(name, parts)) {
        Tell(why, path_ + name + " is not a name inside " + path_);
        return nullptr;
    }
    leaf = parts.back();
    parts.pop_back();
    std::string at;
    const int fd = walk(parts, create, at, why);
    if (fd < 0) return nullptr;
    return std::shared_ptr<const Folder>(new Folder(fd, at));
}

void Folder::removeStaleTemporaries(const std::string& leaf) const {
    const int fd = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    std::vector<std::string> stale;
    const time_t now = std::time(nullptr);
    while (const dirent* e = ::readdir(dir)) {
        long pid = 0;
        const std::string name = e->d_name;
        if (!IsTemporaryOf(name, leaf, pid)) continue;
        struct stat st;
        if (::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        // A write of another running copy of the game is left alone: only a
        // file whose writer has gone, or that is long past any write, is stale.
        const bool writerGone =
            pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
        if (writerGone || now - st.st_mtime > kStaleSeconds) stale.push_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : stale)
        ::unlinkat(fd_, name.c_str(), 0);
}

bool Folder::writeWhole(const std::string& name, const std::string& text, std::string* why) const {
    std::string leaf;
    const std::shared_ptr<const Folder> parent = parentOf(name, leaf, true, why);
    if (!parent) return false;
    parent->removeStaleTemporaries(leaf);
    const std::string failed = "Unable to write to " + parent->path_ + leaf;

    // A name of its own per write, so two copies of the game never share one;
    // O_EXCL and O_NOFOLLOW make sure it is a new file, not something planted.
    std::random_device rd;
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; attempt++) {
        temp = leaf + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(rd() % 1000000);
        fd = ::openat(parent->fd_, temp.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        Tell(why, Reason(failed, errno));
        return false;
    }
    bool ok = true;
    int error = 0;
    for (std::size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            error = n < 0 ? errno : ENOSPC;
        } else {
            done += static_cast<std::size_t>(n);
        }
    }
    if (ok && ::fsync(fd) != 0) ok = false, error = errno;
    if (::close(fd) != 0 && ok) ok = false, error = errno;
    if (ok && ::renameat(parent->fd_, temp.c_str(), parent->fd_, leaf.c_str()) != 0)
        ok = false, error = errno;
    if (!ok) {
        ::unlinkat(parent->fd_, temp.c_str(), 0);
        Tell(why, Reason(failed, error));
        return false;
    }
    // The rename reaches the disk with the folder; some file systems refuse
    // to sync a folder, and the file is whole either way.
    ::fsync(parent->fd_);
    return true;
}

bool Folder::read(const std::string& name, std::string& out, std::string* why,
                  std::size_t maxBytes) const {
    out.clear();
    std::string leaf;
    const std::shared_ptr<const Folder> parent = parentOf(name, leaf, false, why);
    if (!parent) return false;
    Fd fd(::openat(parent->fd_, leaf.c_str(), kReadFlags));
    if (fd.get() < 0) {
        Tell(why, Reason("Cannot read " + parent->path_ + leaf, errno));
        return false;
    }
    return ReadOpened(fd.get(), parent->path_ + leaf, out, why, maxBytes);
}

bool Folder::exists(const std::string& name) const {
    std::string leaf;
    const std::shared_ptr<const Folder> parent = parentOf(name, leaf, false, nullptr);
    struct stat st;
    return parent && ::fstatat(parent->fd_, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool Folder::remove(const std::string& name) const {
    std::string leaf;
    const std::shared_ptr<const Folder> parent = parentOf(name, leaf, false, nullptr);
    return parent && ::unlinkat(parent->fd_, leaf.c_str(), 0) == 0;
}

}  // namespace quellion
