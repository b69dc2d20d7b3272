#pragma once

#include <thread>

namespace gui {

// Reads the system's font configuration (fontconfig's files and caches) on a thread of
// its own while the toolkit connects to the display. Both take several milliseconds,
// most of it waiting on files and the X server, and the toolkit needs the fonts only
// once the first label is built; reading them side by side takes that time off the
// start-up. The thread is joined when the object goes, so the toolkit never reads the
// configuration at the same time.
//
// @code
//   {
//       gui::FontWarmup fonts;
//       QApplication app(argc, argv);
//   } // joined here, before any text is laid out
// @endcode
class FontWarmup {
public:
    FontWarmup();
    ~FontWarmup();
    FontWarmup(const FontWarmup&) = delete;
    FontWarmup& operator=(const FontWarmup&) = delete;

private:
    std::thread m_thread;
};

} // namespace gui
