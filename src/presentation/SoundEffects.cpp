// The effects' files and the choice of the sound a moment plays.
#include "presentation/SoundEffects.h"

#include "presentation/Music.h"
#include "records/TextFile.h"

namespace quellion {

// The order here fixes the sound numbers that play picks: index 0 is shot, 1 landing, 2 to 5 the
// four match sounds from lowest to highest, and 6 to 10 removal, level, timeup, wasted and bonus,
// so reordering names changes which file each effect plays.
const std::array<const char*, SoundEffects::kSoundCount>& SoundEffects::fileNames() {
    static const std::array<const char*, kSoundCount> names = {
        "shot.wav",    "landing.wav", "match1.wav", "match2.wav", "match3.wav", "match4.wav",
        "removal.wav", "level.wav",   "timeup.wav", "wasted.wav", "bonus.wav"};
    return names;
}

// Points 9 give 0 ("match1.wav"), 15 give 1, 25 give 2, and 40 or more give 3 ("match4.wav"); zero
// or negative points fall to 0.
int SoundEffects::matchStep(int points) {
    if (points < 10) return 0;
    if (points < 20) return 1;
    if (points < 40) return 2;
    return 3;
}

void SoundEffects::load(const std::string& folder) {
    for (const char* name : fileNames()) {
        std::string image;
        // A file that cannot be read is skipped and its image stays empty, which play treats as
        // silence.
        if (ReadTextFile(FindFileIgnoringCase(folder, name), image))
            setImage(name, std::move(image));
    }
}

void SoundEffects::setImage(const std::string& fileName, std::string image) {
    // The name must equal an entry of fileNames() exactly, case included; a name not in the list
    // changes nothing.
    for (int i = 0; i < kSoundCount; i++)
        if (fileName == fileNames()[static_cast<size_t>(i)])
            images_[static_cast<size_t>(i)] = std::move(image);
}

void SoundEffects::play(Effect effect, int points) {
    // Tested first, so while effects are off the effects volume is not touched either.
    if (!options_.checked(Opt::SoundEffects)) return;
    int sound = 0;
    switch (effect) {
        case Effect::ShotFired:
            sound = 0;
            break;
        case Effect::TileLanded:
            sound = 1;
            break;
        case Effect::Match:
            // The match sounds sit at indices 2 to 5, so matchStep is offset by 2: 25 points gives
            // 2 + 2 = 4, "match3.wav".
            sound = 2 + matchStep(points);
            break;
        case Effect::Removal:
            sound = 6;
            break;
        case Effect::LevelWon:
            sound = 7;
            break;
        case Effect::TimeUp:
            sound = 8;
            break;
        case Effect::WastedClick:
            sound = 9;
            break;
        case Effect::BonusWord:
            sound = 10;
            break;
    }
    const std::string& image = images_[static_cast<size_t>(sound)];
    // A missing file plays nothing and leaves the volume as it was.
    if (image.empty()) return;
    // The slider is read as the effect plays, as every option is read when used.
    audio_.setEffectsVolume(SliderVolume(options_.value(Opt::tbEffects)));
    audio_.playEffect(image);
}

}  // namespace quellion
