// Background music: the tracks of the "MUSIC/" folder in their two file
// forms, and the choice of the music toggle that picks one to loop.
#pragma once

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

struct MusicScan {
    std::vector<std::string> names;   // file names, in track order
    std::vector<std::string> tracks;  // one wave image per file
    std::vector<std::string> errors;  // one message per file that could not be read
};

// The files "*.MUSIC" and "*.Wav" (any case) of folder, sorted by name
// without regard to case, each read whole: a wave file as it is followed by
// a zero byte, a ".MUSIC" file rebuilt. Empty files and ".MUSIC" files too
// short to rebuild are left out.
MusicScan ScanMusic(const std::string& folder);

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
    void setTracks(std::vector<std::string> tracks) { tracks_ = std::move(tracks); }
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    // The first showing of the window: the quiet start level.
    void applyStartVolume();
    void setSliderPosition(int position);
    // Stops what plays and starts the choice (-1: none), looping.
    void play(int choice);
    // Stops all sound and restores the volume found at creation.
    void shutDown();

  private:
    Audio& audio_;
    uint16_t savedVolume_;
    std::vector<std::string> tracks_;
    std::string MusicBuffer_;
};

}  // namespace quellion
