// The SDL2_mixer sound service: a wave image plays looped from memory
// through SDL's dummy device, bad bytes and a missing device stay silent.
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdlib>
#include <string>

#include "ui/GuiSupport.h"
#include "ui/SdlAudio.h"

using namespace quellion;

namespace {

std::string TinyWave() {
    const std::string data(2000, static_cast<char>(128));
    auto u32 = [](uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    };
    auto u16 = [](uint16_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8)};
    };
    const std::string fmt = u16(1) + u16(1) + u32(11025) + u32(11025) + u16(1) + u16(8);
    const std::string body = "WAVEfmt " + u32(static_cast<uint32_t>(fmt.size())) + fmt + "data" +
                             u32(static_cast<uint32_t>(data.size())) + data;
    return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
}

TEST(SdlAudio, PlaysAWaveFromMemoryAndRefusesOtherBytes) {
    test::App();  // selects the dummy device
    ui::SdlAudio audio;
    ASSERT_TRUE(audio.open());
    const std::string wave = TinyWave();
    EXPECT_TRUE(audio.play(wave));
    const std::string noise = "RIFF\x10\0\0\0WAVEfmt not a wave at all";
    EXPECT_FALSE(audio.play(noise));
    EXPECT_FALSE(audio.play(std::string()));
    audio.setVolume(4096);
    EXPECT_EQ(audio.volume(), 4096);
    audio.stop();
}

// The device opens at the first track played. A level set before that is
// the one the track starts at (the game sets its quiet start level long
// before the player switches music on), and the level reported while closed
// is the mixer's loudest, which the game puts back at shut-down.
TEST(SdlAudio, OpensAtTheFirstTrackWithTheLevelSetBefore) {
    test::App();
    const std::string wave = TinyWave();
    struct Case {
        uint16_t level;
        int mixer;  // SDL_mixer's music volume, 0 .. 128
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{4096, 9}, Case{65535, 128}}) {
        SCOPED_TRACE(c.level);
        ui::SdlAudio audio;
        EXPECT_EQ(audio.volume(), 65535);
        audio.setVolume(c.level);
        audio.stop();
        EXPECT_FALSE(audio.isOpen());
        EXPECT_EQ(audio.volume(), c.level);
        ASSERT_TRUE(audio.play(wave));
        EXPECT_TRUE(audio.isOpen());
        EXPECT_EQ(audio.mixerVolume(), c.mixer);
        EXPECT_EQ(audio.volume(), c.level);
    }
}

TEST(SdlAudio, WithoutASoundDeviceStaysSilent) {
    test::App();
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    {
        ui::SdlAudio audio;
        EXPECT_FALSE(audio.open());
        const std::string wave = TinyWave();
        EXPECT_FALSE(audio.play(wave));
        audio.setVolume(100);
        audio.stop();
    }
    qputenv("SDL_AUDIODRIVER", driver);
}

}  // namespace
