// The settings file over SimpleIni's case-insensitive store.
#include "options/SettingsFile.h"

// Values are 8-bit text kept as they are; no character-set conversion.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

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
        if (!in.bad() && impl_->ini.LoadData(data) < 0) impl_->ini.Reset();
    }
    // Keys are written "key=value", with no spaces around the sign.
    impl_->ini.SetSpaces(false);
}

SettingsFile::~SettingsFile() = default;

std::string SettingsFile::ReadString(const std::string& section, const std::string& key,
                                     const std::string& def) const {
    const char* v = impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    if (!v) return def;
    std::string s(v);
    if (s.size() > 2047) s.resize(2047);
    return s;
}

int SettingsFile::ReadInteger(const std::string& section, const std::string& key, int def) const {
    const char* v = impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    int out;
    if (v && ParseSettingInteger(v, out)) return out;
    return def;
}

bool SettingsFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
    const char* v = impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    int out;
    if (v && ParseSettingInteger(v, out)) return out != 0;
    return def;
}

void SettingsFile::WriteString(const std::string& section, const std::string& key,
                               const std::string& v) {
    impl_->ini.SetValue(section.c_str(), key.c_str(), v.c_str());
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

void SettingsFile::EndBatch() {
    if (batch_ > 0 && --batch_ == 0) save_();
}

void SettingsFile::save_() {
    std::string data;
    if (impl_->ini.Save(data) < 0) throw SettingsWriteError("Unable to write to " + path_);
    std::string tmp = path_ + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    bool ok = f != nullptr;
    if (ok) ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    if (f && std::fclose(f) != 0) ok = false;
    if (ok) ok = std::rename(tmp.c_str(), path_.c_str()) == 0;
    if (!ok) {
        std::remove(tmp.c_str());
        throw SettingsWriteError("Unable to write to " + path_);
    }
}

}  // namespace quellion
