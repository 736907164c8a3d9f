// SDL2_mixer behind the game's sound service. The mixer library and the SDL
// library it depends on are loaded at run time, when music is first played:
// they bring some forty libraries with them and probing the sound drivers
// takes a noticeable part of a second, which the game window should not
// wait for while music is off.
#include "ui/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <climits>

namespace quellion::ui {

namespace {

constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

// The functions of SDL and SDL_mixer the service calls, found in the loaded
// mixer library; SDL's own come through the mixer's dependencies.
struct Mixer {
    decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&SDL_RWFromConstMem) rwFromConstMem = nullptr;
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_VolumeMusic) volumeMusic = nullptr;
    decltype(&Mix_LoadMUSType_RW) loadMusic = nullptr;
    decltype(&Mix_PlayMusic) playMusic = nullptr;
    decltype(&Mix_HaltMusic) haltMusic = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWav = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannel = nullptr;
    decltype(&Mix_Volume) channelVolume = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    bool complete = false;
};

template <typename F>
bool Resolve(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

// Loaded once for the whole program and kept: SDL may leave threads or exit
// handlers behind that must not outlive its code. Null when the library or
// one of its functions is missing; the game is silent then.
const Mixer* LoadMixer() {
    static const Mixer* const loaded = []() -> const Mixer* {
        void* library = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!library) return nullptr;
        static Mixer m;
        m.complete = Resolve(library, "SDL_InitSubSystem", m.initSubSystem) &&
                     Resolve(library, "SDL_QuitSubSystem", m.quitSubSystem) &&
                     Resolve(library, "SDL_RWFromConstMem", m.rwFromConstMem) &&
                     Resolve(library, "Mix_OpenAudio", m.openAudio) &&
                     Resolve(library, "Mix_CloseAudio", m.closeAudio) &&
                     Resolve(library, "Mix_VolumeMusic", m.volumeMusic) &&
                     Resolve(library, "Mix_LoadMUSType_RW", m.loadMusic) &&
                     Resolve(library, "Mix_PlayMusic", m.playMusic) &&
                     Resolve(library, "Mix_HaltMusic", m.haltMusic) &&
                     Resolve(library, "Mix_FreeMusic", m.freeMusic) &&
                     Resolve(library, "Mix_LoadWAV_RW", m.loadWav) &&
                     Resolve(library, "Mix_PlayChannelTimed", m.playChannel) &&
                     Resolve(library, "Mix_Volume", m.channelVolume) &&
                     Resolve(library, "Mix_HaltChannel", m.haltChannel) &&
                     Resolve(library, "Mix_FreeChunk", m.freeChunk);
        return m.complete ? &m : nullptr;
    }();
    return loaded;
}

}  // namespace

SdlAudio::SdlAudio() = default;

SdlAudio::~SdlAudio() {
    if (!open_) return;
    stop();
    const Mixer* mix = LoadMixer();
    // A chunk is freed only once no channel plays it.
    mix->haltChannel(-1);
    for (const auto& [image, chunk] : chunks_)
        if (chunk) mix->freeChunk(chunk);
    mix->closeAudio();
    mix->quitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::open() {
    if (tried_) return open_;
    tried_ = true;
    const Mixer* mix = LoadMixer();
    if (!mix) return false;
    if (mix->initSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (mix->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        mix->quitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open_ = true;
    // The levels asked for while the device was closed apply now.
    applyVolume();
    applyEffectsVolume();
    return true;
}

int SdlAudio::mixerVolume() const {
    return open_ ? LoadMixer()->volumeMusic(-1) : -1;
}

bool SdlAudio::play(const std::string& waveImage) {
    stop();
    // SDL reads memory of at most INT_MAX bytes.
    if (waveImage.empty() || waveImage.size() > static_cast<size_t>(INT_MAX)) return false;
    if (!open()) return false;
    const Mixer* mix = LoadMixer();
    // The image is read while it plays; the caller keeps it alive until the
    // next play() or stop(), which frees the music first.
    SDL_RWops* rw = mix->rwFromConstMem(waveImage.data(), static_cast<int>(waveImage.size()));
    if (!rw) return false;
    music_ = mix->loadMusic(rw, MUS_WAV, 1);
    if (!music_) return false;
    if (mix->playMusic(music_, -1) != 0) {
        stop();
        return false;
    }
    return true;
}

void SdlAudio::stop() {
    if (!music_) return;
    const Mixer* mix = LoadMixer();
    mix->haltMusic();
    mix->freeMusic(music_);
    music_ = nullptr;
}

void SdlAudio::setVolume(uint16_t level) {
    level_ = level;
    applyVolume();
}

void SdlAudio::playEffect(const std::string& waveImage) {
    if (waveImage.empty() || waveImage.size() > static_cast<size_t>(INT_MAX)) return;
    if (!open()) return;
    const Mixer* mix = LoadMixer();
    auto found = chunks_.find(waveImage.data());
    if (found == chunks_.end()) {
        SDL_RWops* rw = mix->rwFromConstMem(waveImage.data(), static_cast<int>(waveImage.size()));
        // A failed decoding is kept too, so it is not tried at every shot.
        found = chunks_.emplace(waveImage.data(), rw ? mix->loadWav(rw, 1) : nullptr).first;
    }
    // The first free channel, mixed with the music and with effects still
    // sounding; with every channel busy the effect is left out.
    if (found->second) mix->playChannel(-1, found->second, 0, -1);
}

void SdlAudio::setEffectsVolume(uint16_t level) {
    if (level == effectsLevel_) return;
    effectsLevel_ = level;
    applyEffectsVolume();
}

int SdlAudio::mixerEffectsVolume() const {
    return open_ ? LoadMixer()->channelVolume(0, -1) : -1;
}

void SdlAudio::applyEffectsVolume() {
    if (open_) LoadMixer()->channelVolume(-1, (effectsLevel_ * MIX_MAX_VOLUME + 65534) / 65535);
}

void SdlAudio::applyVolume() {
    if (open_) LoadMixer()->volumeMusic((level_ * MIX_MAX_VOLUME + 65534) / 65535);
}

}  // namespace quellion::ui
