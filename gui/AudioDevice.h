#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

class QTimer;

namespace gui {

// The one SDL2_mixer output, opened at the first sound. SDL2_mixer decodes nothing
// while no device is open, so opening falls back to SDL's silent "dummy" driver
// when no real device opens: the game then plays silently and never fails.
//
// An open device keeps SDL's thread waking for every buffer even when paused, so
// the device closes after a few seconds of silence and opens again at the next
// sound. Loaded sounds keep the sample format of the first opening: every later
// opening asks for exactly that format, with the driver that worked.
class AudioDevice {
public:
    static AudioDevice& instance();

    // Long enough that the sounds of one turn and the player's next press usually
    // find the device still open; a reopening costs a millisecond or two.
    static constexpr std::chrono::milliseconds kIdleDelay{3000};

    // Opens the device if it is not open yet; false only when not even the silent
    // driver opens.
    bool ensureOpen();
    bool isOpen() const { return m_open; }
    // The SDL driver in use ("pulseaudio", "alsa", "dummy", "disk"...).
    const std::string& driver() const { return m_driver; }

    // A voice of its own for a new sound.
    int allocateChannel();

    // A sound starts now: the device stays open until every voice has been quiet
    // for the idle delay.
    void playing();
    // Tests shorten the silence after which the device closes.
    void setIdleDelay(std::chrono::milliseconds delay) { m_idleDelay = delay; }

    // Closes the device; the next sound opens it again.
    void close();

private:
    // The sample format every loaded sound was converted to.
    struct Format {
        int frequency;
        std::uint16_t format;
        int channels;
        bool operator==(const Format&) const = default;
    };

    AudioDevice() = default;
    bool openWith(const struct SdlAudio& sdl, const char* driver);
    void watchSilence();
    void silenceCheck();

    bool m_open = false;
    int m_channels = 0;
    std::string m_driver;
    // The driver of the first opening, tried first at every later one.
    std::string m_preferredDriver;
    std::optional<Format> m_format;
    std::chrono::milliseconds m_idleDelay = kIdleDelay;
    // Set once every voice has gone quiet; the next check then closes the device.
    bool m_quiet = false;
    // Owned by the Qt application, which may delete it first; cleared when it goes.
    QTimer* m_timer = nullptr;
};

} // namespace gui
