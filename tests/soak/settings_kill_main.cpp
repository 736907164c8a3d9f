// The kill test of the settings file: a child process writes the file over
// and over, switching between two contents, and is killed with SIGKILL at a
// random moment; the file must then read as one of the two, whole.
//   quellion_settings_kill [kills] [folder]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "options/SettingsFile.h"

namespace {

using namespace quellion;

// One of the two contents: many keys, so that a write takes a while.
void WriteContent(SettingsFile& f, int which) {
    f.BeginBatch();
    for (int k = 0; k < 300; k++)
        f.WriteString(k % 2 ? "Options" : "Style-Kill", "Key" + std::to_string(k),
                      std::string(40, static_cast<char>('a' + which)) + std::to_string(k));
    f.WriteInteger("State", "Which", which);
    f.EndBatch();
}

std::map<std::string, std::string> AllValues(const SettingsFile& f) {
    std::map<std::string, std::string> all;
    for (const std::string& section : f.ReadSections())
        for (const std::string& key : f.ReadKeys(section))
            all[section + "/" + key] = f.ReadString(section, key, "");
    return all;
}

}  // namespace

int main(int argc, char** argv) {
    const int kills = argc > 1 ? std::atoi(argv[1]) : 300;
    namespace fs = std::filesystem;
    const fs::path dir =
        argc > 2 ? fs::path(argv[2])
                 : fs::temp_directory_path() / ("quellion-kill-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "QTX_QN.INI").string();

    // The two contents as a reader sees them.
    std::map<std::string, std::string> contents[2];
    for (int which = 0; which < 2; which++) {
        fs::remove(path);
        SettingsFile f(path);
        WriteContent(f, which);
        contents[which] = AllValues(SettingsFile(path));
    }

    std::mt19937 rng(12345);
    int sawOld = 0, sawNew = 0;
    const auto began = std::chrono::steady_clock::now();
    for (int k = 0; k < kills; k++) {
        const pid_t child = fork();
        if (child < 0) return 2;
        if (child == 0) {
            SettingsFile f(path);
            for (int which = 0;; which ^= 1)
                WriteContent(f, which);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200 + rng() % 20000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const std::map<std::string, std::string> found = AllValues(SettingsFile(path));
        if (found == contents[0]) {
            sawOld++;
        } else if (found == contents[1]) {
            sawNew++;
        } else {
            std::printf("kill %d: the settings file holds neither content (%zu keys)\n", k,
                        found.size());
            return 1;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf(
        "settings kill test: %d kills, file whole every time (%d first content, %d "
        "second), %.1f s\n",
        kills, sawOld, sawNew, seconds);
    fs::remove_all(dir);
    return 0;
}
