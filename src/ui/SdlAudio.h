// The sound service of the game on SDL2_mixer: one looping track from a
// wave image in memory, and the music volume. Music starts switched off, so
// the mixer library is loaded and the sound device opened only when a track
// is first played; until then the volume is only remembered. Without the
// library, a sound device (or with SDL's dummy driver) it runs silent and
// reports nothing.
#pragma once

#include <cstdint>
#include <string>

#include "base/Audio.h"

struct _Mix_Music;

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

  private:
    void applyVolume();

    bool tried_ = false;
    bool open_ = false;
    _Mix_Music* music_ = nullptr;
    // The mixer's music volume starts at its loudest.
    uint16_t level_ = 65535;
};

}  // namespace quellion::ui
