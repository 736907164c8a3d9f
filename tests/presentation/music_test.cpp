// Music: the ".MUSIC" rebuild, the scan of the music folder, the toggle's
// cycle and the levels handed to the sound service.
#include "presentation/Music.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "support/Fakes.h"
#include "support/TempDir.h"

namespace quellion::test {
namespace {

TEST(MusicFile, RebuildsTheWaveImage) {
    const std::string file = "0123456789abcdefSIZE";  // 20 bytes, chunk size last
    const std::string image = RebuildMusicImage(file);
    ASSERT_EQ(image.size(), 36u);
    EXPECT_EQ(image, "RIFFSIZEWAVEfmt " + file);
    EXPECT_EQ(RebuildMusicImage("abcd"), "RIFFabcdWAVEfmt abcd");
    EXPECT_EQ(RebuildMusicImage("abc"), "");  // no chunk size to rebuild from
}

TEST(MusicFolder, ListsBothFormsSortedWithoutCaseAndSkipsEmptyOnes) {
    TempDir dir;
    dir.write("b.MUSIC", "0123456789abcdefSIZE");
    dir.write("A.wav", "RIFFwave");
    dir.write("c.Wav", "");                                     // empty: skipped
    dir.write("d.music", "xyz");                                // too short to rebuild: skipped
    dir.write("notes.txt", "other");                            // another kind of file
    std::filesystem::create_directories(dir.path() / "z.wav");  // a folder
    const MusicScan scan = ScanMusic(dir.dir());
    ASSERT_EQ(scan.names, (std::vector<std::string>{"A.wav", "b.MUSIC"}));
    EXPECT_TRUE(scan.errors.empty());
    std::string image, why;
    ASSERT_TRUE(ReadMusicTrack(dir.dir() + "A.wav", image, why)) << why;
    EXPECT_EQ(image, std::string("RIFFwave") + '\0');
    ASSERT_TRUE(ReadMusicTrack(dir.dir() + "b.MUSIC", image, why)) << why;
    EXPECT_EQ(image.size(), 36u);
    EXPECT_TRUE(ScanMusic(dir.dir() + "missing/").names.empty());
}

// The scan runs at every start, music on or off: it only lists the folder.
// A track too large to hold, or no regular file (a FIFO would block the
// start), is left out with a message naming it; the rest still play.
TEST(MusicFolder, LeavesOutTooLargeFilesAndFifosWithAMessageWithoutReadingThem) {
    TempDir dir;
    dir.write("a.wav", "RIFFwave");
    {
        // Sparse: a size past the limit without the disk space.
        std::ofstream(dir.path() / "huge.Wav", std::ios::binary) << "RIFF";
        std::filesystem::resize_file(dir.path() / "huge.Wav", kMaxTrackBytes + 1);
    }
    ASSERT_EQ(mkfifo((dir.dir() + "pipe.wav").c_str(), 0600), 0);
    const MusicScan scan = ScanMusic(dir.dir());
    EXPECT_EQ(scan.names, (std::vector<std::string>{"a.wav"}));
    ASSERT_EQ(scan.errors.size(), 2u);
    EXPECT_NE(scan.errors[0].find(dir.dir() + "huge.Wav"), std::string::npos) << scan.errors[0];
    EXPECT_NE(scan.errors[0].find("64 MiB"), std::string::npos) << scan.errors[0];
    EXPECT_NE(scan.errors[1].find(dir.dir() + "pipe.wav"), std::string::npos) << scan.errors[1];

    // Read when played, a track still refuses what it may not be.
    std::string image, why;
    EXPECT_FALSE(ReadMusicTrack(dir.dir() + "huge.Wav", image, why));
    EXPECT_NE(why.find("huge.Wav"), std::string::npos) << why;
    EXPECT_FALSE(ReadMusicTrack(dir.dir() + "pipe.wav", image, why));
    EXPECT_NE(why.find("not a regular file"), std::string::npos) << why;
}

TEST(MusicToggle, CyclesThroughOffAndEveryTrack) {
    // Start-up leaves the choice at 0 without playing: the first click picks
    // the second track, then no music, then the first.
    std::vector<int> seen;
    int choice = 0;
    for (int i = 0; i < 4; i++)
        seen.push_back(choice = NextMusicChoice(choice, 2));
    EXPECT_EQ(seen, (std::vector<int>{1, -1, 0, 1}));
    EXPECT_EQ(NextMusicChoice(0, 1), -1);
    EXPECT_EQ(NextMusicChoice(-1, 0), -1);
}

TEST(MusicToggle, NamesTheTrackPlayingAndTheNext) {
    EXPECT_EQ(TrackTitle("1 Meadow.Wav"), "Meadow");
    EXPECT_EQ(TrackTitle("2 Night Train.MUSIC"), "Night Train");
    EXPECT_EQ(TrackTitle("Loop.wav"), "Loop");
    EXPECT_EQ(TrackTitle("1999.wav"), "1999");  // a number alone is the title
    const std::vector<std::string> titles = {"Meadow", "Night Train"};
    EXPECT_EQ(MusicToggleHint(-1, titles), "Music off - click for Meadow");
    EXPECT_EQ(MusicToggleHint(0, titles), "Music: Meadow - click for Night Train");
    EXPECT_EQ(MusicToggleHint(1, titles), "Music: Night Train - click for no music");
    EXPECT_EQ(MusicToggleHint(-1, {}), "No music: the MUSIC folder holds no tracks");
}

TEST(MusicPlayer, ReadsTheChoiceWhenPlayedLoopsItAndStopsBeforeEachChange) {
    TempDir dir;
    dir.write("1.wav", "first");
    dir.write("2.wav", "second");
    FakeAudio audio;
    MusicPlayer player(audio);
    player.setTracks(ScanMusic(dir.dir()));
    // Read only now: a track changed after the scan plays as it is now.
    dir.write("2.wav", "second!");
    EXPECT_EQ(player.play(1), "");
    ASSERT_EQ(audio.played.size(), 1u);
    EXPECT_EQ(audio.played[0], std::string("second!") + '\0' + '\0');
    EXPECT_EQ(audio.stops, 1);
    player.play(-1);
    EXPECT_FALSE(audio.playing);
    // A track gone since the scan says so, and nothing plays.
    std::filesystem::remove(dir.path() / "1.wav");
    EXPECT_NE(player.play(0).find(dir.dir() + "1.wav"), std::string::npos);
    player.play(7);  // no such track
    EXPECT_EQ(audio.played.size(), 1u);
    EXPECT_EQ(audio.stops, 4);
    // No sound device: nothing plays, nothing fails.
    audio.deviceMissing = true;
    EXPECT_EQ(player.play(1), "");
    EXPECT_FALSE(audio.playing);
}

TEST(MusicPlayer, SetsTheLevelsAndRestoresTheStartVolume) {
    FakeAudio audio;
    audio.level = 12345;
    MusicPlayer player(audio);
    player.applyStartVolume();
    EXPECT_EQ(audio.level, 4096);
    const std::pair<int, int> levels[] = {
        {1, 61440}, {8, 32768}, {15, 4096}, {0, 61440}, {99, 4096}};
    for (auto [position, level] : levels) {
        player.setSliderPosition(position);
        EXPECT_EQ(audio.level, level) << position;
    }
    TempDir dir;
    dir.write("t.wav", "t");
    player.setTracks(ScanMusic(dir.dir()));
    player.play(0);
    player.shutDown();
    EXPECT_FALSE(audio.playing);
    EXPECT_EQ(audio.level, 12345);
}

}  // namespace
}  // namespace quellion::test
