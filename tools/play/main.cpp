// quellion-play: plays a Quellion game without a window from a script, for
// golden tests, bug reports with their position, replays and benchmarks.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "Player.h"
#include "Script.h"
#include "SideBySide.h"
#include "base/Folder.h"
#include "shell/DataFolder.h"

namespace {

namespace fs = std::filesystem;
using quellion::TextError;

// The program's own folder, where the build and the installation put the data.
std::string ProgramDir(const char* argv0) {
    std::error_code ec;
    // On Linux, /proc/self/exe names the running executable with links resolved. If reading it
    // fails, argv0 is made absolute against the current folder.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0, ec);
    std::string dir = exe.parent_path().string();
    // The trailing "/" follows PlayerSetup's rule for folder strings.
    return dir.empty() ? "./" : dir + "/";
}

bool ReadAll(std::istream& in, std::string& text) {
    // Reads to the end of the stream; only bad() counts as failure, since reaching the end sets
    // eofbit.
    text.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

// Written whole: a fresh temporary file beside it (never through a link
// planted at its name), synced, then renamed.
bool WriteWhole(const std::string& path, const std::string& text) {
    const fs::path target(path);
    // A bare file name is written in the current folder. If the folder cannot be opened, the
    // result is false.
    const auto folder =
        quellion::Folder::Open(target.has_parent_path() ? target.parent_path().string() : ".");
    return folder && folder->writeWhole(target.filename().string(), text);
}

// Status 2 is the help text's "bad script or input".
int Usage(const std::string& message) {
    std::cerr << "quellion-play: " << message << "\n(see quellion-play --help)\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string scriptPath, recordPath, expectPath;
    quellion::play::PlayerSetup setup;
    setup.dataDir = quellion::FindDataFolder(ProgramDir(argv[0]));
    for (int i = 1; i < argc; i++) {
        const std::string a = argv[i];
        // Takes the next argv as the option's value and returns false when the option is the last
        // word.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            std::cout << quellion::play::ScriptHelp();
            return 0;
        } else if (a == "--record") {
            if (!value(recordPath)) return Usage("--record needs a file");
        } else if (a == "--expect") {
            if (!value(expectPath)) return Usage("--expect needs a file");
        } else if (a == "--root") {
            if (!value(setup.root)) return Usage("--root needs a folder");
            if (setup.root.back() != '/') setup.root += '/';
        } else if (a.size() > 1 && a[0] == '-') {
            return Usage("unknown option " + a);
        } else if (scriptPath.empty()) {
            scriptPath = a;
        } else {
            return Usage("only one script at a time");
        }
    }

    std::string text;
    const std::string name = scriptPath.empty() ? "<stdin>" : scriptPath;
    if (scriptPath.empty()) {
        ReadAll(std::cin, text);
    } else {
        std::ifstream in(scriptPath, std::ios::binary);
        if (!in || !ReadAll(in, text)) return Usage("cannot read " + scriptPath);
    }

    std::vector<quellion::play::Command> script;
    TextError err;
    // The whole script is parsed before a Player exists, so a malformed line leaves nothing run.
    if (!quellion::play::ParseScript(text, script, err)) {
        std::cerr << "quellion-play: " << name << ": " << err.describe() << '\n';
        return 2;
    }

    std::ostringstream captured, record;
    // With --expect, the output is captured for the comparison below instead of being printed.
    std::ostream& out = expectPath.empty() ? std::cout : captured;
    int status = 0;
    {
        quellion::play::Player player(out, setup);
        if (!recordPath.empty()) player.recordTo(&record);
        if (!player.run(script, err)) {
            // Flushing stdout first keeps the output already shown ahead of the error message.
            std::cout.flush();
            std::cerr << "quellion-play: " << name << ": " << err.describe() << '\n';
            status = 2;
        }
    }
    // The record is written even after a failed run; it holds whatever the Player recorded before
    // the failure.
    if (!recordPath.empty() && !WriteWhole(recordPath, record.str())) {
        std::cerr << "quellion-play: cannot write " << recordPath << '\n';
        return 2;
    }
    if (!expectPath.empty()) {
        std::ifstream in(expectPath, std::ios::binary);
        std::string expected;
        if (!in || !ReadAll(in, expected)) return Usage("cannot read " + expectPath);
        if (expected != captured.str()) {
            std::cout << name << ": the output differs from " << expectPath << '\n'
                      << quellion::play::SideBySide(expected, captured.str());
            // A run failure's status 2 is kept over the 1 for differing output.
            if (status == 0) status = 1;
        }
    }
    return status;
}
