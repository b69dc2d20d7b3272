#include "gui/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QCoreApplication>
#include <QTimer>

namespace gui {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;
// How often a playing device checks whether everything has gone quiet.
constexpr int kSilenceCheckMs = 250;
constexpr const char* kSilentDriver = "dummy";

} // namespace

AudioDevice& AudioDevice::instance() {
    static AudioDevice device;
    return device;
}

bool AudioDevice::openWith(const char* driver) {
    if (driver) {
        // Above the SDL_AUDIODRIVER variable, which may name a driver that failed.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* name = SDL_GetCurrentAudioDriver();
    m_driver = name ? name : "";
    return true;
}

bool AudioDevice::ensureOpen() {
    if (m_open) {
        return true;
    }
    // Ctrl+C must still end the program: SDL would otherwise take over SIGINT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_open = openWith(nullptr) || openWith(kSilentDriver);
    if (!m_open) {
        return false;
    }
    Mix_AllocateChannels(m_channels);
    findDeviceId();
    m_paused = false;
    pauseWhenSilent();
    return true;
}

void AudioDevice::findDeviceId() {
    // SDL2_mixer does not tell which device it opened. It opens with
    // SDL_OpenAudioDevice, which never hands out id 1 (kept for the legacy API), and
    // it is the only user of audio in this process: the first live id from 2 is ours.
    constexpr unsigned kFirstDeviceId = 2;
    constexpr unsigned kLastDeviceId = 64;
    for (unsigned id = kFirstDeviceId; id <= kLastDeviceId; ++id) {
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) {
            m_device = id;
            return;
        }
    }
}

int AudioDevice::allocateChannel() {
    const int channel = m_channels++;
    if (m_open) {
        Mix_AllocateChannels(m_channels);
    }
    return channel;
}

void AudioDevice::playing() {
    if (m_paused && m_device != 0) {
        SDL_PauseAudioDevice(m_device, 0);
    }
    m_paused = false;
    if (!QCoreApplication::instance()) {
        return;
    }
    static QTimer* check = nullptr;
    if (!check) {
        check = new QTimer(QCoreApplication::instance());
        check->setInterval(kSilenceCheckMs);
        QObject::connect(check, &QTimer::timeout, [] { AudioDevice::instance().pauseWhenSilent(); });
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] { check = nullptr; });
    }
    check->start();
}

void AudioDevice::pauseWhenSilent() {
    if (!m_open || m_paused || Mix_Playing(-1) != 0) {
        return;
    }
    if (m_device != 0) {
        SDL_PauseAudioDevice(m_device, 1);
    }
    m_paused = true;
}

void AudioDevice::close() {
    if (!m_open) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_open = false;
    m_paused = true;
    m_device = 0;
}

} // namespace gui
