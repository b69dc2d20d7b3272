#include "gui/AudioDevice.h"

#include "gui/SdlAudio.h"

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

bool AudioDevice::openWith(const SdlAudio& sdl, const char* driver) {
    if (driver) {
        // Above the SDL_AUDIODRIVER variable, which may name a driver that failed.
        sdl.SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    }
    if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (sdl.OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) != 0) {
        sdl.QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* name = sdl.GetCurrentAudioDriver();
    m_driver = name ? name : "";
    return true;
}

bool AudioDevice::ensureOpen() {
    if (m_open) {
        return true;
    }
    const SdlAudio* sdl = SdlAudio::get();
    if (!sdl) {
        return false;
    }
    // Ctrl+C must still end the program: SDL would otherwise take over SIGINT.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_open = openWith(*sdl, nullptr) || openWith(*sdl, kSilentDriver);
    if (!m_open) {
        return false;
    }
    sdl->AllocateChannels(m_channels);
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
        if (SdlAudio::get()->GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) {
            m_device = id;
            return;
        }
    }
}

int AudioDevice::allocateChannel() {
    const int channel = m_channels++;
    if (m_open) {
        SdlAudio::get()->AllocateChannels(m_channels);
    }
    return channel;
}

void AudioDevice::playing() {
    if (m_paused && m_device != 0) {
        SdlAudio::get()->PauseAudioDevice(m_device, 0);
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
    if (!m_open || m_paused || SdlAudio::get()->Playing(-1) != 0) {
        return;
    }
    if (m_device != 0) {
        SdlAudio::get()->PauseAudioDevice(m_device, 1);
    }
    m_paused = true;
}

void AudioDevice::close() {
    if (!m_open) {
        return;
    }
    const SdlAudio* sdl = SdlAudio::get();
    sdl->HaltChannel(-1);
    sdl->CloseAudio();
    sdl->QuitSubSystem(SDL_INIT_AUDIO);
    m_open = false;
    m_paused = true;
    m_device = 0;
}

} // namespace gui
