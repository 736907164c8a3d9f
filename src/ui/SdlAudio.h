// The sound service of the game on SDL2_mixer: one looping track from a
// wave image in memory, and the music volume. Without a sound device (or
// with SDL's dummy driver) it runs silent and reports nothing.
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

    // Whether a sound device was opened.
    bool open() const { return open_; }

    bool play(const std::string& waveImage) override;
    void stop() override;
    void setVolume(uint16_t level) override;
    uint16_t volume() const override { return level_; }

  private:
    bool open_ = false;
    _Mix_Music* music_ = nullptr;
    uint16_t level_ = 65535;
};

}  // namespace quellion::ui
