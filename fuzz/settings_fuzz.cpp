// Fuzz target: the settings file with the option load and save. Whatever the
// bytes, loading, saving and loading again gives the same value for every
// key, the options load the same both times, and from the second save on the
// file no longer changes (the first may drop what the reader skips).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
const std::string& Folder() {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = Folder() + "QTX_QN.INI";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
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
    return 0;
}
