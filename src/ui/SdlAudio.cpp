// SDL2_mixer behind the game's sound service.
#include "ui/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace quellion::ui {

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    // The level the mixer starts at is the one put back at shut-down.
    level_ = static_cast<uint16_t>(Mix_VolumeMusic(-1) * 65535 / MIX_MAX_VOLUME);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    stop();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::play(const std::string& waveImage) {
    stop();
    if (!open_ || waveImage.empty()) return false;
    // The image is read while it plays; the caller keeps it alive until the
    // next play() or stop(), which frees the music first.
    SDL_RWops* rw = SDL_RWFromConstMem(waveImage.data(), static_cast<int>(waveImage.size()));
    if (!rw) return false;
    music_ = Mix_LoadMUSType_RW(rw, MUS_WAV, 1);
    if (!music_) return false;
    if (Mix_PlayMusic(music_, -1) != 0) {
        stop();
        return false;
    }
    return true;
}

void SdlAudio::stop() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

void SdlAudio::setVolume(uint16_t level) {
    level_ = level;
    if (open_) Mix_VolumeMusic((level * MIX_MAX_VOLUME + 65534) / 65535);
}

}  // namespace quellion::ui
