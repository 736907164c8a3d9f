// The sound service of the game on SDL2_mixer: one looping track from a
// wave image in memory and the music volume, and short effects played on
// the mixer's channels over it at a volume of their own. The mixer library
// is loaded and the sound device opened only when a track or an effect is
// first played; until then the volumes are only remembered. Without the
// library, a sound device (or with SDL's dummy driver) it runs silent and
// reports nothing.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/Audio.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace quellion::ui {

class SdlAudio : public Audio {
  public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the sound device unless that was already tried, and tells
    // whether it is open. Only the first call tries: a machine without sound
    // does not pay for a second search of the drivers.
    bool open();
    // Whether the sound device is open now, without trying to open it.
    bool isOpen() const { return open_; }
    // The music volume the mixer plays at (0 .. 128), -1 while closed.
    int mixerVolume() const;

    bool play(const std::string& waveImage) override;
    void stop() override;
    void setVolume(uint16_t level) override;
    uint16_t volume() const override { return level_; }
    void playEffect(const std::string& waveImage) override;
    void setEffectsVolume(uint16_t level) override;
    // The effects volume the mixer's channels play at (0 .. 128), -1 while closed.
    int mixerEffectsVolume() const;

  private:
    void applyVolume();
    void applyEffectsVolume();

    bool tried_ = false;
    bool open_ = false;
    _Mix_Music* music_ = nullptr;
    // The mixer's music volume starts at its loudest.
    uint16_t level_ = 65535;
    uint16_t effectsLevel_ = 65535;
    // Each effect's image decoded once, by the image's place in memory
    // (the images live as long as the service).
    std::map<const char*, Mix_Chunk*> chunks_;
};

}  // namespace quellion::ui
