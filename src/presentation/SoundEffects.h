// Sound effects: the short wave files of the "SOUNDS/" folder and the moments
// of play they belong to, played through the sound service while the
// options' "Sound Effects" box is checked, at the effects' own volume.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Audio.h"
#include "options/Options.h"

namespace quellion {

enum class Effect : uint8_t {
    ShotFired,
    TileLanded,
    Match,  // rises with the match's points
    Removal,
    LevelWon,
    TimeUp,       // also the full field's game over
    WastedClick,  // a click that cost a point and did nothing
    BonusWord,
};

class SoundEffects {
  public:
    // The files, by name: "shot", "landing", "match1" (lowest) to "match4",
    // "removal", "level", "timeup", "wasted" and "bonus", each with ".wav".
    static constexpr int kSoundCount = 11;
    static const std::array<const char*, kSoundCount>& fileNames();
    // Which of the four match sounds a match of so many points plays.
    static int matchStep(int points);

    SoundEffects(Audio& audio, const Options& options) : audio_(audio), options_(options) {}

    // Reads the files of folder (with a trailing "/"), their names matched
    // without regard to case; a missing file leaves its effect silent.
    void load(const std::string& folder);
    // The wave image of the file named (one of fileNames()); a test gives
    // any bytes that tell the effects apart.
    void setImage(const std::string& fileName, std::string image);

    // The effect of a moment of play, unless effects are switched off.
    void play(Effect effect, int points = 0);

  private:
    Audio& audio_;
    const Options& options_;
    std::array<std::string, kSoundCount> images_;
};

}  // namespace quellion
