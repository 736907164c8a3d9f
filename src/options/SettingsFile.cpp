// The settings file over SimpleIni's case-insensitive store.
#include "options/SettingsFile.h"

// Values are 8-bit text kept as they are; no character-set conversion.
#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quellion {

struct SettingsFile::Impl {
    CSimpleIniA ini{false, false, false};
};

namespace {

// The longest value a read gives.
constexpr std::size_t kMaxValue = 2047;

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// The blanks the INI reader drops around names and values: exactly these.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string TrimBlanks(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

}  // namespace

std::string CleanSettingsText(const std::string& bytes) {
    // A header line without its "]" would make the INI reader take the
    // section name across the line break (and the save write it back, one
    // line longer each time); such a line is garbage and is blanked here.
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t end = at;
        while (end < bytes.size() && !IsLineEnd(bytes[end]))
            ++end;
        std::size_t first = at;
        while (first < end && IsBlank(bytes[first]))
            ++first;
        const bool brokenHeader =
            first < end && bytes[first] == '[' && bytes.find(']', first) >= end;
        if (!brokenHeader) out.append(bytes, at, end - at);
        // Line ends stay as they are, and a NUL ends the text as it would
        // for the reader.
        std::size_t next = end;
        while (next < bytes.size() && IsLineEnd(bytes[next]))
            ++next;
        out.append(bytes, end, next - end);
        at = next;
    }
    const std::size_t nul = out.find('\0');
    if (nul != std::string::npos) out.resize(nul);
    return out;
}

std::string SettingsName(const std::string& name) {
    // A line break or other control character in a name would split its
    // line in the file; it is stored as a space. Blanks at either end are
    // what the reader drops.
    std::string clean = name;
    for (char& c : clean)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    return TrimBlanks(clean);
}

std::string SettingsValue(const std::string& value) {
    // What a read gives back: one line, no blanks at either end (the reader
    // drops them), at most 2047 characters.
    std::string clean = value;
    for (char& c : clean)
        if (IsLineEnd(c) || c == '\0') c = ' ';
    clean = TrimBlanks(clean);
    if (clean.size() > kMaxValue) clean = TrimBlanks(clean.substr(0, kMaxValue));
    return clean;
}

bool ParseSettingInteger(const std::string& text, int& out) {
    size_t b = text.find_first_not_of(" \t");
    size_t e = text.find_last_not_of(" \t\r\n");
    if (b == std::string::npos) return false;
    std::string t = text.substr(b, e - b + 1);
    bool neg = false;
    size_t i = 0;
    if (t[i] == '-' || t[i] == '+') {
        neg = t[i] == '-';
        i++;
    }
    int base = 10;
    if (t.size() > i + 1 && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= t.size()) return false;
    long long v = 0;
    for (; i < t.size(); i++) {
        char c = t[i];
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        v = v * base + d;
        if (v > 0xFFFFFFFFll) return false;
    }
    if (neg) v = -v;
    // Hexadecimal colours above 0x7FFFFFFF wrap like the 32-bit value they are.
    if (v > INT32_MAX && base == 16) v -= 0x100000000ll;
    if (v > INT32_MAX || v < INT32_MIN) return false;
    out = static_cast<int>(v);
    return true;
}

SettingsFile::SettingsFile(std::string path)
    : impl_(std::make_unique<Impl>()), path_(std::move(path)) {
    // A missing, unreadable or malformed file reads as empty: every key
    // gives its default. Only a regular file is read (a folder of that name
    // would make the library's own loader ask for an impossible buffer).
    std::error_code ec;
    if (std::filesystem::is_regular_file(path_, ec)) {
        std::ifstream in(path_, std::ios::binary);
        std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.bad() && impl_->ini.LoadData(CleanSettingsText(data)) < 0) impl_->ini.Reset();
    }
    // Keys are written "key=value", with no spaces around the sign.
    impl_->ini.SetSpaces(false);
}

SettingsFile::~SettingsFile() = default;

std::string SettingsFile::ReadString(const std::string& section, const std::string& key,
                                     const std::string& def) const {
    const char* v =
        impl_->ini.GetValue(SettingsName(section).c_str(), SettingsName(key).c_str(), nullptr);
    if (!v) return def;
    std::string s(v);
    if (s.size() > kMaxValue) s.resize(kMaxValue);
    return s;
}

int SettingsFile::ReadInteger(const std::string& section, const std::string& key, int def) const {
    const char* v =
        impl_->ini.GetValue(SettingsName(section).c_str(), SettingsName(key).c_str(), nullptr);
    int out;
    if (v && ParseSettingInteger(v, out)) return out;
    return def;
}

bool SettingsFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
    const char* v =
        impl_->ini.GetValue(SettingsName(section).c_str(), SettingsName(key).c_str(), nullptr);
    int out;
    if (v && ParseSettingInteger(v, out)) return out != 0;
    return def;
}

void SettingsFile::WriteString(const std::string& section, const std::string& key,
                               const std::string& v) {
    // Stored as a later read gives it back, so what the game holds after a
    // write is what it finds after a restart.
    impl_->ini.SetValue(SettingsName(section).c_str(), SettingsName(key).c_str(),
                        SettingsValue(v).c_str());
    if (batch_ == 0) save_();
}

void SettingsFile::WriteInteger(const std::string& section, const std::string& key, int v) {
    WriteString(section, key, std::to_string(v));
}

void SettingsFile::WriteBool(const std::string& section, const std::string& key, bool v) {
    WriteString(section, key, v ? "1" : "0");
}

std::vector<std::string> SettingsFile::ReadSections() const {
    CSimpleIniA::TNamesDepend names;
    impl_->ini.GetAllSections(names);
    names.sort(CSimpleIniA::Entry::LoadOrder());
    std::vector<std::string> out;
    for (const auto& n : names)
        out.emplace_back(n.pItem);
    return out;
}

std::vector<std::string> SettingsFile::ReadKeys(const std::string& section) const {
    CSimpleIniA::TNamesDepend names;
    impl_->ini.GetAllKeys(SettingsName(section).c_str(), names);
    names.sort(CSimpleIniA::Entry::LoadOrder());
    std::vector<std::string> out;
    for (const auto& n : names)
        out.emplace_back(n.pItem);
    return out;
}

void SettingsFile::EndBatch() {
    if (batch_ > 0 && --batch_ == 0) save_();
}

namespace {

// Writes the bytes to a new file and forces them to the disk.
bool WriteDurably(const std::string& path, const std::string& data) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    for (std::size_t done = 0; ok && done < data.size();) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ok = false;
        else
            done += static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    return ok;
}

// Forces the folder's entry for a renamed file to the disk. A folder that
// cannot be opened or synced (some file systems refuse) leaves the rename
// to the system's own schedule; the file itself is whole either way.
void SyncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void SettingsFile::save_() {
    std::string data;
    if (impl_->ini.Save(data) < 0) throw SettingsWriteError("Unable to write to " + path_);
    // The old file stays until the new one is whole on the disk, so a kill
    // or a power loss leaves the old or the new content, never a part.
    const std::string tmp = path_ + ".tmp";
    const bool ok = WriteDurably(tmp, data) && std::rename(tmp.c_str(), path_.c_str()) == 0;
    if (!ok) {
        std::remove(tmp.c_str());
        throw SettingsWriteError("Unable to write to " + path_);
    }
    SyncFolderOf(path_);
}

}  // namespace quellion
