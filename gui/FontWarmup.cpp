#include "gui/FontWarmup.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace gui {

FontWarmup::FontWarmup() {
    try {
        // The toolkit's own FcInit then finds the configuration loaded.
        m_thread = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: the toolkit reads the configuration itself, as it would.
    }
}

FontWarmup::~FontWarmup() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

} // namespace gui
