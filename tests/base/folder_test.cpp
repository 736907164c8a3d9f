// Reading only regular files, and writing through a folder opened once: no
// FIFO blocks a read, no link or swapped folder carries a write elsewhere,
// and temporary files left by interrupted writes go at the next write.
#include "base/Folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "support/TempDir.h"

namespace quellion::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A FIFO would block an open for reading until a writer came; a folder or
// device is no file. Each is refused at once, naming the file.
TEST(RegularFileRead, RefusesAnythingButARegularFileWithoutBlocking) {
    TempDir dir;
    ASSERT_EQ(mkfifo((dir.dir() + "pipe").c_str(), 0600), 0);
    fs::create_directory(dir.path() / "folder");
    dir.write("big", std::string(100, 'x'));
    dir.write("fine", "text");
    struct Case {
        std::string path;
        std::size_t limit;
        const char* why;  // empty: read
    } cases[] = {
        {dir.dir() + "pipe", kMaxReadBytes, "not a regular file"},
        {dir.dir() + "folder", kMaxReadBytes, "not a regular file"},
        {"/dev/zero", kMaxReadBytes, "not a regular file"},
        {dir.dir() + "missing", kMaxReadBytes, "No such file"},
        {dir.dir() + "big", 99, "larger than"},
        {dir.dir() + "big", 100, ""},
        {dir.dir() + "fine", kMaxReadBytes, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string out = "old", why;
        const bool read = ReadRegularFile(c.path, out, &why, c.limit);
        EXPECT_EQ(read, *c.why == 0);
        if (*c.why) {
            EXPECT_EQ(out, "");
            EXPECT_NE(why.find(c.path), std::string::npos) << why;
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
        }
    }
    // Through a folder handle alike.
    const auto folder = Folder::Open(dir.dir());
    ASSERT_TRUE(folder);
    std::string out, why;
    EXPECT_FALSE(folder->read("pipe", out, &why));
    EXPECT_NE(why.find(dir.dir() + "pipe"), std::string::npos) << why;
}

// A link planted at any name the write uses, a folder part swapped for a
// link, or the whole folder moved away and replaced by a link: the write
// lands in the folder that was opened, and never where a link points.
TEST(FolderWrite, NeverLeavesTheFolderItOpened) {
    TempDir dir, elsewhere;
    elsewhere.write("target", "outside");
    fs::create_directories(dir.path() / "game/qn");
    const auto game = Folder::Open(dir.dir() + "game");
    ASSERT_TRUE(game);

    // A link where the file goes is replaced, not followed.
    fs::create_symlink(elsewhere.path() / "target", dir.path() / "game/QTX_QN.INI");
    EXPECT_TRUE(game->writeWhole("QTX_QN.INI", "settings"));
    EXPECT_FALSE(fs::is_symlink(dir.path() / "game/QTX_QN.INI"));

    // A folder part that is a link is not passed.
    fs::remove_all(dir.path() / "game/qn");
    fs::create_directory_symlink(elsewhere.path(), dir.path() / "game/qn");
    EXPECT_FALSE(game->writeWhole("qn/stats.qn", "record"));
    EXPECT_FALSE(game->remove("qn/target"));

    // The folder itself moved away and a link put in its place.
    fs::rename(dir.path() / "game", dir.path() / "moved");
    fs::create_directory_symlink(elsewhere.path(), dir.path() / "game");
    EXPECT_TRUE(game->writeWhole("fresh", "inside"));
    EXPECT_TRUE(fs::exists(dir.path() / "moved/fresh"));

    EXPECT_EQ(Names(elsewhere.path()), std::vector<std::string>{"target"});
    std::string text;
    ASSERT_TRUE(ReadRegularFile(elsewhere.dir() + "target", text));
    EXPECT_EQ(text, "outside");
}

// Interrupted writes leave their temporary files; the next write of the
// same file removes those whose writer is gone or that are long stale, and
// leaves alone those of a running writer and everything else.
TEST(FolderWrite, RemovesStaleTemporaryFilesOfItsOwnAtTheNextWrite) {
    TempDir dir;
    const std::string live = "stats.qn.tmp" + std::to_string(getpid()) + "-5";
    dir.write("stats.qn.tmp999999999-1", "gone writer");
    dir.write("stats.qn.tmp123456", "old form, long stale");
    dir.write("stats.qn.tmp654321", "old form, fresh");
    dir.write(live, "a running writer");
    dir.write("stats.qn.tmpnotes", "not ours");
    dir.write("other.tmp999999999-1", "another file's");
    fs::last_write_time(dir.path() / "stats.qn.tmp123456",
                        fs::file_time_type::clock::now() - std::chrono::hours(2));
    const auto folder = Folder::Open(dir.dir());
    ASSERT_TRUE(folder);
    ASSERT_TRUE(folder->writeWhole("stats.qn", "record"));
    std::vector<std::string> kept = {"other.tmp999999999-1", "stats.qn", live, "stats.qn.tmp654321",
                                     "stats.qn.tmpnotes"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Names(dir.path()), kept);
}

}  // namespace
}  // namespace quellion::test
