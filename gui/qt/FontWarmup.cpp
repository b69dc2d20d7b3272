#include "gui/qt/FontWarmup.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>

#include <system_error>

namespace gui {

FontWarmup::FontWarmup() {
    try {
        m_thread = std::thread([toolkit = m_toolkit.get_future()]() mutable {
            // The toolkit's own FcInit then finds the configuration loaded.
            FcInit();
            try {
                toolkit.get();
            } catch (const std::future_error&) {
                return; // start-up ended before the toolkit was made
            }
            QFontDatabase::families();
        });
    } catch (const std::system_error&) {
        // No thread to spare: the toolkit reads the fonts itself, as it would.
    }
}

FontWarmup::~FontWarmup() {
    if (!m_toolkitReady) {
        // Wakes the thread with a broken promise.
        m_toolkit = std::promise<void>();
    }
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void FontWarmup::ToolkitReady() {
    if (!m_toolkitReady) {
        m_toolkitReady = true;
        m_toolkit.set_value();
    }
}

} // namespace gui
