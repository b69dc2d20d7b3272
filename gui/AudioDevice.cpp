#include "gui/AudioDevice.h"

#include "gui/SdlAudio.h"

#include <QCoreApplication>
#include <QTimer>

namespace gui {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;
// How often an open device checks whether every voice has gone quiet.
constexpr std::chrono::milliseconds kSilenceCheck{250};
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
    // The whole subsystem, not only the device: some drivers keep a thread of their
    // own (ALSA looks for new devices ten times a second) while it is initialised.
    if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    // The first opening lets the device choose its rate and channel count, sparing a
    // conversion. Later ones allow no change: the loaded sounds hold samples in the
    // first format, and SDL then converts to whatever the device has.
    const bool opened = m_format ? sdl.OpenAudioDevice(m_format->frequency, m_format->format,
                                                       m_format->channels, kChunkSize, nullptr, 0) == 0
                                 : sdl.OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) == 0;
    if (!opened) {
        sdl.QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Format format{};
    sdl.QuerySpec(&format.frequency, &format.format, &format.channels);
    if (m_format && format != *m_format) {
        sdl.CloseAudio();
        sdl.QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_format = format;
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
    // A reopening keeps to the driver of the first opening rather than searching
    // again: a search through drivers that failed once (a sound server that does not
    // answer, absent hardware) would delay the press that reopens the device. A
    // driver that worked and fails now gives way to the silent one for this
    // opening only.
    const char* preferred = m_preferredDriver.empty() ? nullptr : m_preferredDriver.c_str();
    m_open = openWith(*sdl, preferred) || openWith(*sdl, kSilentDriver);
    if (!m_open) {
        return false;
    }
    if (m_preferredDriver.empty()) {
        m_preferredDriver = m_driver;
    }
    // Each opening starts with the mixer's default set of channels.
    if (m_channels > 0) {
        sdl->AllocateChannels(m_channels);
    }
    watchSilence();
    return true;
}

int AudioDevice::allocateChannel() {
    const int channel = m_channels++;
    if (m_open) {
        SdlAudio::get()->AllocateChannels(m_channels);
    }
    return channel;
}

void AudioDevice::playing() {
    watchSilence();
}

void AudioDevice::watchSilence() {
    m_quiet = false;
    if (!m_timer) {
        // Without an event loop nothing closes the device before close().
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) {
            return;
        }
        m_timer = new QTimer(app);
        m_timer->setSingleShot(true);
        QObject::connect(m_timer, &QTimer::timeout, [this] { silenceCheck(); });
        QObject::connect(m_timer, &QObject::destroyed, [this] { m_timer = nullptr; });
    }
    m_timer->start(kSilenceCheck);
}

// Polls while something plays, then waits out the idle delay in one step: once the
// device is closed no timer is left running.
void AudioDevice::silenceCheck() {
    if (!m_open) {
        return;
    }
    if (SdlAudio::get()->Playing(-1) != 0) {
        m_quiet = false;
        m_timer->start(kSilenceCheck);
    } else if (!m_quiet) {
        m_quiet = true;
        m_timer->start(m_idleDelay);
    } else {
        close();
    }
}

void AudioDevice::close() {
    if (m_timer) {
        m_timer->stop();
    }
    if (!m_open) {
        return;
    }
    const SdlAudio* sdl = SdlAudio::get();
    sdl->CloseAudio();
    sdl->QuitSubSystem(SDL_INIT_AUDIO);
    m_open = false;
}

} // namespace gui
