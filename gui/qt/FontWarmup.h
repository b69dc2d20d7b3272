#pragma once

#include <future>
#include <thread>

namespace gui {

// Reads the fonts ahead on a thread of its own while the main thread starts the
// toolkit and builds the first window. First fontconfig's files and caches, while the
// toolkit connects to the display; then, once the toolkit exists, its font database,
// while the window's pictures are decoded. Each takes milliseconds that the main
// thread would otherwise spend before the first label could be built; both the
// toolkit's font database and fontconfig are safe to use from several threads. The
// thread is joined when the object goes.
//
// @code
//   gui::FontWarmup fonts;             // fontconfig, now
//   QApplication app(argc, argv);
//   fonts.ToolkitReady();              // the toolkit's font database, now
//   buildWindows();                    // its first label waits for the database if need be
// @endcode
class FontWarmup {
public:
    FontWarmup();
    ~FontWarmup();
    FontWarmup(const FontWarmup&) = delete;
    FontWarmup& operator=(const FontWarmup&) = delete;

    // The toolkit's application object exists: its font database can be filled.
    void ToolkitReady();

private:
    std::promise<void> m_toolkit;
    bool m_toolkitReady = false;
    std::thread m_thread;
};

} // namespace gui
