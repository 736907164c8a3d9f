// Background music: the tracks of the "MUSIC/" folder in their two file
// forms, and the choice of the music toggle that picks one to loop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Audio.h"

namespace quellion {

// The wave image of a ".MUSIC" file, which holds a wave file without its
// first 16 bytes followed by the 4-byte chunk size: "RIFF", the file's last
// 4 bytes, "WAVEfmt ", then the whole file. Empty for a file shorter than
// 4 bytes, which has no chunk size to rebuild from.
std::string RebuildMusicImage(const std::string& file);

// The largest track file: a loop of a few minutes of CD-quality wave audio
// is well below it.
constexpr std::size_t kMaxTrackBytes = std::size_t{64} << 20;

struct MusicScan {
    std::string folder;               // with a trailing "/"
    std::vector<std::string> names;   // file names, in track order
    std::vector<std::string> errors;  // one message per file left out for a fault
};

// The files "*.MUSIC" and "*.Wav" (any case) of folder, sorted by name
// without regard to case. Only the folder is listed: no track is read until
// it is played. Empty files and ".MUSIC" files too short to rebuild are left
// out, and so (with a message naming it) is a file larger than
// kMaxTrackBytes or one that is no regular file.
MusicScan ScanMusic(const std::string& folder);

// The wave image of the track file at path: a wave file as it is followed
// by a zero byte, a ".MUSIC" file rebuilt. False with why naming the file
// when it cannot be read, is larger than kMaxTrackBytes, or holds nothing
// to play.
bool ReadMusicTrack(const std::string& path, std::string& image, std::string& why);

// The toggle's next choice: -1 is no music, 0..count-1 a track; after the
// last track comes -1, after -1 the first track.
int NextMusicChoice(int choice, int count);

// A track's title from its file name: without the extension and the number
// that orders the files ("1 Meadow.Wav" gives "Meadow").
std::string TrackTitle(const std::string& fileName);

// The music toggle's hint: the track playing and what a click plays next
// ("Music: Meadow - click for Night Train", "Music off - click for Meadow").
std::string MusicToggleHint(int choice, const std::vector<std::string>& titles);

// The slider's level: position p (1 loudest .. 15 quietest) gives (16 - p) x 4096.
uint16_t SliderVolume(int position);

// Plays the chosen track through the sound service, keeping the playing
// image alive, and puts the volume found at start-up back at shut-down.
class MusicPlayer {
  public:
    static constexpr uint16_t kStartVolume = 4096;

    explicit MusicPlayer(Audio& audio);
    // The track files, as paths; each is read when it is played.
    void setTracks(std::vector<std::string> paths) { tracks_ = std::move(paths); }
    void setTracks(const MusicScan& scan);
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    // The first showing of the window: the quiet start level.
    void applyStartVolume();
    void setSliderPosition(int position);
    // Stops what plays and starts the choice (-1: none), looping, reading
    // its file now. Why the track cannot play when its file cannot be read;
    // empty otherwise.
    std::string play(int choice);
    // Stops all sound and restores the volume found at creation.
    void shutDown();

  private:
    Audio& audio_;
    uint16_t savedVolume_;
    std::vector<std::string> tracks_;
    std::string MusicBuffer_;
};

}  // namespace quellion
