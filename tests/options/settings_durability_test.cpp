// Durability of settings writes: the new file and its folder are forced to
// the disk, so a power loss after the rename keeps the old or the new file.
// The test binary counts fsync calls by providing the function itself; it
// passes each call on to the system.
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

#include "options/SettingsFile.h"
#include "support/TempDir.h"

namespace {
std::atomic<int> fsyncCalls{0};
}

extern "C" int fsync(int fd) {
    ++fsyncCalls;
    return static_cast<int>(syscall(SYS_fsync, fd));
}

namespace quellion::test {
namespace {

TEST(SettingsDurability, EveryWriteSyncsTheFileAndItsFolder) {
    TempDir dir;
    SettingsFile f(dir.dir() + "QTX_QN.INI");
    const int before = fsyncCalls;
    f.WriteInteger("Options", "Level", 3);
    EXPECT_EQ(fsyncCalls - before, 2);
    f.BeginBatch();
    f.WriteInteger("Options", "MaxX", 20);
    f.WriteInteger("Options", "MaxY", 16);
    f.EndBatch();
    EXPECT_EQ(fsyncCalls - before, 4);
    EXPECT_EQ(SettingsFile(dir.dir() + "QTX_QN.INI").ReadInteger("Options", "MaxY", 0), 16);
}

}  // namespace
}  // namespace quellion::test
