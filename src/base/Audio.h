// The sound service as the game sees it: one looping track played from a
// wave image in memory, and a master volume; short effects mixed over the
// track, with a volume of their own. The Qt side implements it with
// SDL2_mixer; without a sound device it stays silent.
#pragma once

#include <cstdint>
#include <string>

namespace quellion {

class Audio {
  public:
    virtual ~Audio() = default;

    // Starts the wave image looping, replacing what played before. The
    // image is read while it plays: the caller keeps it alive and unchanged
    // until the next play() or stop(). False when it cannot be played (no
    // sound device, or not a wave the service reads); the game stays silent.
    virtual bool play(const std::string& waveImage) = 0;
    virtual void stop() = 0;
    // The level of both channels, 0 (silent) to 65535 (loudest).
    virtual void setVolume(uint16_t level) = 0;
    virtual uint16_t volume() const = 0;

    // Plays a short wave image once, mixed over the track and over effects
    // still sounding. The service may keep what it made of the image for
    // the next time: the caller keeps the image alive and unchanged for as
    // long as the service lives.
    virtual void playEffect(const std::string& waveImage) = 0;
    // The level of the effects, 0 (silent) to 65535 (loudest).
    virtual void setEffectsVolume(uint16_t level) = 0;
};

}  // namespace quellion
