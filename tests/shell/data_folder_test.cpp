// Finding the shipped files: beside the program in a build, under
// share/quellion/ in an installation, and the program's folder otherwise.
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/DataFolder.h"
#include "support/TempDir.h"

using namespace quellion;

namespace {

struct Layout {
    const char* name;
    std::vector<const char*> folders;  // made under the root
    const char* program;               // the program's folder, under the root
    const char* expected;              // the data folder, under the root
};

// The rules, traced through the cases: a program folder with its own qn wins. Otherwise a program
// in usr/games/ or usr/bin/ uses usr/share/quellion/, but only when that folder holds qn. Failing
// both, the data folder is the program's own folder.
TEST(DataFolder, FollowsTheLayoutOfBuildAndInstallation) {
    const Layout layouts[] = {
        {"build folder", {"build/qn"}, "build/", "build/"},
        {"installed in games",
         {"usr/games", "usr/share/quellion/qn"},
         "usr/games/",
         "usr/share/quellion/"},
        {"installed in bin",
         {"usr/bin", "usr/share/quellion/qn"},
         "usr/bin/",
         "usr/share/quellion/"},
        {"own data wins", {"usr/games/qn", "usr/share/quellion/qn"}, "usr/games/", "usr/games/"},
        {"share without qn", {"usr/games", "usr/share/quellion/DICT"}, "usr/games/", "usr/games/"},
        {"nothing anywhere", {"opt/q"}, "opt/q/", "opt/q/"},
    };
    for (const Layout& l : layouts) {
        test::TempDir root;
        for (const char* f : l.folders)
            std::filesystem::create_directories(root.path() / f);
        const std::string program = root.dir() + l.program;
        const std::string found = FindDataFolder(program);
        EXPECT_EQ(found, root.dir() + l.expected) << l.name;
        // The folder counts as shared exactly when it differs from the program's folder, as the
        // expected column of each case shows.
        EXPECT_EQ(IsSharedDataFolder(program, found), std::string(l.program) != l.expected)
            << l.name;
    }
}

TEST(DataFolder, TheFolderAlwaysEndsInOneSlash) {
    test::TempDir root;
    std::filesystem::create_directories(root.path() / "usr/games");
    std::filesystem::create_directories(root.path() / "usr/share/quellion/qn");
    // A program folder given without its trailing slash still resolves, and an empty one becomes
    // './'.
    EXPECT_EQ(FindDataFolder(root.dir() + "usr/games"), root.dir() + "usr/share/quellion/");
    EXPECT_EQ(FindDataFolder(""), "./");
    // A found folder that is the program's own folder is not shared, whether or not a trailing
    // slash is given.
    EXPECT_FALSE(IsSharedDataFolder(root.dir() + "usr/games", root.dir() + "usr/games/"));
}

}  // namespace
