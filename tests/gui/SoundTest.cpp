#include "Fixtures.h"

#include "gui/AudioDevice.h"
#include "gui/Sound.h"

#include <QTest>
#include <QTimer>

#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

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
    EXPECT_TRUE(QTest::qWaitFor([&] { return !click->IsPlaying() && !other->IsPlaying(); }, 3000));
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

bool anyTimerRunning() {
    const auto timers = qApp->findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
    return std::any_of(timers.begin(), timers.end(), [](const QTimer* t) { return t->isActive(); });
}

bool hasSound(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::any_of(std::istreambuf_iterator<char>(in), {}, [](char c) { return c != 0; });
}

// An open device keeps SDL's thread busy even in silence, so a quiet game closes it;
// the next sound opens it again in the same format, with every voice still there.
// Through the disk driver the samples that came out can be read back.
TEST(Sound, DeviceClosesWhenQuietAndReopensForTheNextSound) {
    using namespace std::chrono_literals;
    gui::AudioDevice& device = gui::AudioDevice::instance();
    TempResources res;
    const auto output = res.path("out.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    device.setIdleDelay(200ms);
    struct sigaction interrupt {};
    sigaction(SIGINT, nullptr, &interrupt);
    // More sounds than the mixer's default eight voices, so a reopened device that
    // lost the extra voices shows.
    constexpr int kSounds = 10;
    std::vector<gui::Ref<gui::Sound>> sounds;
    for (int i = 0; i < kSounds; ++i) {
        // Appended, not "s" + ...: GCC 12's optimiser warns falsely (-Wrestrict) on
        // a literal prepended to a temporary string.
        std::string name = "s";
        name += std::to_string(i);
        name += ".aiff";
        res.writeAiff(name, 2205);
        sounds.push_back(gui::Sound::Open(res.path(name)));
        ASSERT_TRUE(sounds.back());
    }
    const auto& last = sounds.back();
    const bool disk = device.driver() == "disk";
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&frequency, &format, &channels));

    last->Play();
    EXPECT_TRUE(last->IsPlaying());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !device.isOpen(); }, 5000)) << "a quiet device closes";
    EXPECT_FALSE(anyTimerRunning()) << "nothing polls once the device is closed";
    EXPECT_FALSE(last->IsPlaying());
    if (disk) {
        std::filesystem::remove(output);
    }

    last->Play();
    ASSERT_TRUE(device.isOpen()) << "a sound reopens the device";
    if (disk) {
        EXPECT_EQ(device.driver(), "disk") << "the driver that worked is kept";
    }
    EXPECT_TRUE(last->IsPlaying()) << "every voice is there again";
    sounds.front()->Play();
    sounds.front()->Play();
    EXPECT_EQ(Mix_Playing(-1), 2) << "a replayed sound restarts on its own voice";
    int frequency2 = 0, channels2 = 0;
    Uint16 format2 = 0;
    ASSERT_TRUE(Mix_QuerySpec(&frequency2, &format2, &channels2));
    EXPECT_EQ(std::tie(frequency2, format2, channels2), std::tie(frequency, format, channels))
        << "the loaded sounds keep the device's format";
    if (disk) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return hasSound(output); }, 3000)) << "samples come out";
    }
    struct sigaction reopened {};
    sigaction(SIGINT, nullptr, &reopened);
    EXPECT_EQ(reopened.sa_handler, interrupt.sa_handler) << "Ctrl+C still ends the program";

    // Sounds may outlive the open device: freeing them then must not touch the mixer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !device.isOpen(); }, 5000));
    sounds.clear();
    device.setIdleDelay(gui::AudioDevice::kIdleDelay);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A driver that worked and fails at a reopening gives way to the silent one for that
// opening only: the sound still "plays", and the next opening tries the driver again.
TEST(Sound, ReopeningFallsBackToSilenceWhenTheDriverNoLongerOpens) {
    using namespace std::chrono_literals;
    gui::AudioDevice& device = gui::AudioDevice::instance();
    TempResources res;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", res.path("out.raw").c_str(), 1);
    device.setIdleDelay(100ms);
    res.writeAiff("click.aiff", 441);
    const auto click = gui::Sound::Open(res.path("click.aiff"));
    ASSERT_TRUE(click);
    if (device.driver() != "disk") {
        GTEST_SKIP() << "the device was first opened by an earlier test, with " << device.driver();
    }
    const auto reopen = [&](const std::filesystem::path& output) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !device.isOpen(); }, 5000));
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        click->Play();
        EXPECT_TRUE(click->IsPlaying());
        return device.driver();
    };

    EXPECT_EQ(reopen(res.path("no-such-folder/out.raw")), "dummy");
    EXPECT_EQ(reopen(res.path("out.raw")), "disk");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !device.isOpen(); }, 5000));
    device.setIdleDelay(gui::AudioDevice::kIdleDelay);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

} // namespace
