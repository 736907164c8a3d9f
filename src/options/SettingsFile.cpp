// The settings file over SimpleIni's case-insensitive store.
#include "options/SettingsFile.h"

// Values are 8-bit text kept as they are; no character-set conversion.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <cstdlib>
#include <filesystem>
#include <new>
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

std::string SettingsNameProblem(const std::string& name, bool isKey) {
    const std::string stored = SettingsName(name);
    if (!isKey) {
        // The reader ends a section name at its first "]".
        if (stored.find(']') != std::string::npos) return "a section name may not hold \"]\"";
        return {};
    }
    if (stored.empty()) return "a key needs a name";
    // A line that begins with "[" is a section header, with ";" or "#" a
    // comment; a key name ends at its first "=".
    if (stored[0] == '[' || stored[0] == ';' || stored[0] == '#')
        return "a key name may not begin with \"[\", \";\" or \"#\"";
    if (stored.find('=') != std::string::npos) return "a key name may not hold \"=\"";
    return {};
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
    const std::filesystem::path p(path_);
    name_ = p.filename().string();
    const std::string folder = p.parent_path().string();
    folder_ = Folder::Open(folder.empty() ? "./" : folder + "/");
    load_();
}

SettingsFile::SettingsFile(std::shared_ptr<Folder> folder, std::string name)
    : impl_(std::make_unique<Impl>()), folder_(std::move(folder)), name_(std::move(name)) {
    path_ = (folder_ ? folder_->path() : std::string()) + name_;
    load_();
}

void SettingsFile::load_() {
    // A missing, unreadable or malformed file reads as empty: every key
    // gives its default. Only a regular file is read (a FIFO would block,
    // and a folder of that name would make the library's own loader ask for
    // an impossible buffer).
    std::string data;
    if (folder_ && folder_->read(name_, data)) {
        try {
            if (impl_->ini.LoadData(CleanSettingsText(data)) < 0) impl_->ini.Reset();
        } catch (const std::bad_alloc&) {
            impl_->ini.Reset();
        }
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
    // Cut and trimmed as a write stores it, so what a load gives is what
    // the next save and load give too.
    return SettingsValue(v);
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
    // write is what it finds after a restart. A name the file cannot give
    // back would land in another section or key: it is refused.
    for (const auto& [name, isKey] : {std::pair{&section, false}, std::pair{&key, true}}) {
        const std::string problem = SettingsNameProblem(*name, isKey);
        if (!problem.empty())
            throw SettingsWriteError("Unable to write \"" + *name + "\" to " + path_ + ": " +
                                     problem + ".");
    }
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

void SettingsFile::save_() {
    std::string data;
    if (impl_->ini.Save(data) < 0) throw SettingsWriteError("Unable to write to " + path_);
    // A byte-order mark that begins the first key of the file would be taken
    // for the file's own mark and dropped by the next read; a line break
    // before it keeps it part of the key.
    if (data.compare(0, 3, "\xEF\xBB\xBF") == 0) data.insert(0, "\r\n");
    // The old file stays until the new one is whole on the disk, so a kill
    // or a power loss leaves the old or the new content, never a part.
    if (!folder_) folder_ = Folder::Open(std::filesystem::path(path_).parent_path().string());
    if (!folder_ || !folder_->writeWhole(name_, data))
        throw SettingsWriteError("Unable to write to " + path_);
}

}  // namespace quellion
