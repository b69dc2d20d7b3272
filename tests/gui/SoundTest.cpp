#include "Fixtures.h"

#include "gui/AudioDevice.h"
#include "gui/Sound.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// With no usable audio driver the device falls back to the silent one: sounds
// still load and play, and the game never fails for want of a sound card.
TEST(Sound, LoadsAndPlaysWithoutAnAudioDevice) {
    const bool firstOpen = !gui::AudioDevice::instance().isOpen();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    TempResources res;
    res.writeAiff("click.aiff", 4410);
    res.writeAiff("other.aiff", 4410);
    res.writeGarbage("garbage.aiff");

    const auto click = gui::Sound::Open(res.path("click.aiff"));
    const auto other = gui::Sound::Open(res.path("other.aiff"));
    ASSERT_TRUE(click);
    ASSERT_TRUE(other);
    if (firstOpen) {
        EXPECT_EQ(gui::AudioDevice::instance().driver(), "dummy");
    }
    EXPECT_FALSE(gui::Sound::Open(res.path("garbage.aiff")));
    EXPECT_FALSE(gui::Sound::Open(res.path("missing.aiff")));

    click->Play();
    other->Play();
    EXPECT_TRUE(click->IsPlaying());
    EXPECT_TRUE(other->IsPlaying()) << "different sounds mix";
    click->Play(); // restarts on its own voice
    EXPECT_TRUE(click->IsPlaying());
    EXPECT_FALSE(gui::AudioDevice::instance().isPaused());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !click->IsPlaying() && !other->IsPlaying(); }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([] { return gui::AudioDevice::instance().isPaused(); }, 1000))
        << "the device rests once everything is quiet";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

} // namespace
