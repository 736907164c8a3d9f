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
