// Music: the ".MUSIC" rebuild, the scan of the music folder, the toggle's
// cycle and the levels handed to the sound service.
#include "presentation/Music.h"

#include <gtest/gtest.h>

#include <filesystem>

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
    EXPECT_EQ(scan.tracks[0], std::string("RIFFwave") + '\0');
    EXPECT_EQ(scan.tracks[1].size(), 36u);
    EXPECT_TRUE(scan.errors.empty());
    EXPECT_TRUE(ScanMusic(dir.dir() + "missing/").tracks.empty());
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

TEST(MusicPlayer, PlaysTheChoiceLoopedAndStopsBeforeEachChange) {
    FakeAudio audio;
    MusicPlayer player(audio);
    player.setTracks({"first", "second", ""});
    player.play(1);
    ASSERT_EQ(audio.played.size(), 1u);
    EXPECT_EQ(audio.played[0], std::string("second") + '\0');
    EXPECT_EQ(audio.stops, 1);
    player.play(-1);
    EXPECT_FALSE(audio.playing);
    player.play(2);  // an empty track is skipped
    player.play(7);  // no such track
    EXPECT_EQ(audio.played.size(), 1u);
    EXPECT_EQ(audio.stops, 4);
    // No sound device: nothing plays, nothing fails.
    audio.deviceMissing = true;
    player.play(0);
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
    player.setTracks({"t"});
    player.play(0);
    player.shutDown();
    EXPECT_FALSE(audio.playing);
    EXPECT_EQ(audio.level, 12345);
}

}  // namespace
}  // namespace quellion::test
