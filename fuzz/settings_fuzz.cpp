// Fuzz target: the settings file with the option load and save. Whatever the
// bytes, what a load gives is what a save and the next load give, the options
// load the same both times, and from the second save on the file no longer
// changes (the first may drop what the reader skips). A section or key name
// taken from the bytes is either refused, leaving the file as it was, or
// written where a later read finds it, changing no other key.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "options/Options.h"
#include "options/OptionsFile.h"
#include "options/SettingsFile.h"

namespace {

using namespace quellion;

std::map<std::string, std::string> AllValues(const SettingsFile& f) {
    std::map<std::string, std::string> all;
    for (const std::string& section : f.ReadSections())
        for (const std::string& key : f.ReadKeys(section))
            all[section + "\n" + key] = f.ReadString(section, key, "\x01missing");
    return all;
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool SameOptions(const Options& a, const Options& b) {
    for (const OptionSpec& e : Options::table())
        if (a.checked(e.id) != b.checked(e.id) || a.value(e.id) != b.value(e.id) ||
            a.text(e.id) != b.text(e.id))
            return false;
    return true;
}

// A folder of this process's own in memory where the system offers one.
const std::string& FuzzFolder() {
    static const std::string folder = [] {
        namespace fs = std::filesystem;
        const fs::path base =
            fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        const fs::path dir = base / ("quellion-settings-fuzz-" + std::to_string(getpid()));
        fs::create_directories(dir);
        return dir.string() + "/";
    }();
    return folder;
}

void Check(bool ok) {
    if (!ok) std::abort();
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

void CheckNamedWrite(const std::string& path, const std::string& section, const std::string& key) {
    SettingsFile file(path);
    const std::map<std::string, std::string> before = AllValues(file);
    const std::string text = FileText(path);
    const bool refusable =
        !SettingsNameProblem(section, false).empty() || !SettingsNameProblem(key, true).empty();
    try {
        file.WriteString(section, key, "written");
    } catch (const SettingsWriteError&) {
        Check(refusable);
        Check(FileText(path) == text);
        return;
    }
    Check(!refusable);
    SettingsFile reread(path);
    Check(reread.ReadString(section, key, "\x01missing") == "written");
    // Every other key keeps its value; names match without regard to case.
    const std::string wanted = Lower(SettingsName(section)) + "\n" + Lower(SettingsName(key));
    std::map<std::string, std::string> after = AllValues(reread);
    size_t changed = 0;
    for (auto it = after.begin(); it != after.end();) {
        if (Lower(it->first) == wanted) {
            changed++;
            it = after.erase(it);
        } else {
            ++it;
        }
    }
    Check(changed == 1);
    std::map<std::string, std::string> rest = before;
    for (auto it = rest.begin(); it != rest.end();)
        it = Lower(it->first) == wanted ? rest.erase(it) : std::next(it);
    Check(after == rest);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = FuzzFolder() + "QTX_QN.INI";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        // A save of what was loaded, with nothing changed, loads the same.
        SettingsFile plain(path);
        const std::map<std::string, std::string> asLoaded = AllValues(plain);
        plain.BeginBatch();
        plain.EndBatch();
        Check(AllValues(SettingsFile(path)) == asLoaded);
    }
    SettingsFile first(path);
    Options loaded;
    LoadOptions(loaded, first);
    SaveOptions(loaded, first);
    const std::map<std::string, std::string> values = AllValues(first);

    SettingsFile second(path);
    Check(AllValues(second) == values);
    Options again;
    LoadOptions(again, second);
    Check(SameOptions(loaded, again));

    SaveOptions(again, second);
    const std::string saved = FileText(path);
    SettingsFile third(path);
    Check(AllValues(third) == values);
    SaveOptions(again, third);
    Check(FileText(path) == saved);

    // Names from the first bytes: up to 12 for the section, 12 for the key.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string section = bytes.substr(0, std::min<size_t>(12, size));
    const std::string key = size > 12 ? bytes.substr(12, 12) : std::string("Key");
    CheckNamedWrite(path, section, key);
    return 0;
}
