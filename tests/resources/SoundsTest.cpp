#include "AiffFile.h"
#include "ResourceFolders.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

constexpr std::array<const char*, 4> sounds{"Pchin.aiff", "Boo.aiff", "Pinpon.aiff", "Wea.aiff"};

class EverySound : public testing::TestWithParam<const char*> {};

// SDL2_mixer decodes AIFF only as 8- or 16-bit PCM; the game plays at 44.1 kHz.
TEST_P(EverySound, IsShort16BitPcmAt44kHz) {
    const auto aiff = AiffFile::read(ResourceFolders::shippedFile(GetParam()));
    ASSERT_TRUE(aiff.has_value()) << GetParam();
    EXPECT_EQ(aiff->bitsPerSample, 16);
    EXPECT_TRUE(aiff->channels == 1 || aiff->channels == 2) << aiff->channels;
    EXPECT_DOUBLE_EQ(aiff->sampleRate, 44100.0);
    EXPECT_GT(aiff->seconds(), 0.05);
    EXPECT_LT(aiff->seconds(), 1.0);
}

// A stone sound and an end-of-game sound often play together: each stays at or
// below -6 dBFS so the mix does not clip, and each starts and ends near silence
// so it neither clicks on nor off.
TEST_P(EverySound, LeavesHeadroomAndStartsAndEndsQuietly) {
    const auto aiff = AiffFile::read(ResourceFolders::shippedFile(GetParam()));
    ASSERT_TRUE(aiff.has_value() && !aiff->samples.empty()) << GetParam();
    const double peak = aiff->peak();
    EXPECT_LE(20.0 * std::log10(peak), -6.0) << "peak " << peak;
    EXPECT_GT(peak, 0.1) << "too quiet to be heard";
    EXPECT_LE(std::abs(aiff->samples.front()), 64);
    EXPECT_LE(std::abs(aiff->samples.back()), 64);
}

TEST_P(EverySound, LoadsInSdlMixer) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // SDL2_mixer decodes only while a device is open; the dummy driver is enough.
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    const QByteArray path = ResourceFolders::shippedFile(GetParam()).toUtf8();
    Mix_Chunk* chunk = Mix_LoadWAV(path.constData());
    EXPECT_NE(chunk, nullptr) << GetParam() << ": " << Mix_GetError();
    if (chunk != nullptr) {
        EXPECT_GT(chunk->alen, 0u);
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_Quit();
}

INSTANTIATE_TEST_SUITE_P(Resources, EverySound, testing::ValuesIn(sounds), [](const auto& info) {
    std::string n = info.param;
    return n.substr(0, n.find('.'));
});

} // namespace
