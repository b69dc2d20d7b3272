#pragma once

#include <string>

namespace gui {

// The one SDL2_mixer output, opened at the first sound. SDL2_mixer decodes nothing
// while no device is open, so opening falls back to SDL's silent "dummy" driver
// when no real device opens: the game then plays silently and never fails. The
// device is paused while nothing plays, since an open device mixes silence on its
// own thread otherwise.
class AudioDevice {
public:
    static AudioDevice& instance();

    // Opens the device if it is not open yet; false only when not even the silent
    // driver opens.
    bool ensureOpen();
    bool isOpen() const { return m_open; }
    bool isPaused() const { return m_paused; }
    // The SDL driver in use ("pulseaudio", "alsa", "dummy", "disk"...).
    const std::string& driver() const { return m_driver; }

    // A voice of its own for a new sound.
    int allocateChannel();

    // Resumes the device for a sound starting now, and pauses it again once every
    // voice has gone quiet.
    void playing();
    void pauseWhenSilent();

    // Closes the device; used when the runtime shuts down.
    void close();

private:
    AudioDevice() = default;
    bool openWith(const struct SdlAudio& sdl, const char* driver);
    void findDeviceId();

    bool m_open = false;
    bool m_paused = true;
    unsigned m_device = 0;
    int m_channels = 0;
    std::string m_driver;
};

} // namespace gui
