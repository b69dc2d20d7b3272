/*
 * Holds the version fields, a HiDPI flag shared by the whole process, and a table mapping menu
 * item names to handlers. Menu commands are looked up by the item's Name: binding a handler
 * replaces any earlier one, and running a command returns false when no usable handler exists.
 */
#include "gui/Application.h"

namespace gui {
namespace {

// File-scope rather than a member, so the static setter and getter share one value across every
// Application object.
bool g_supportsHiDPI = false;

} // namespace

void Application::SetVersionData(std::int64_t major, std::int64_t minor, std::int64_t bug,
                                 std::int64_t nonRelease, std::int64_t stage, std::string longVersion,
                                 std::string shortVersion, std::string packageInfo) {
    MajorVersion = major;
    MinorVersion = minor;
    BugVersion = bug;
    NonReleaseVersion = nonRelease;
    StageCode = stage;
    LongVersion = std::move(longVersion);
    ShortVersion = std::move(shortVersion);
    PackageInfo = std::move(packageInfo);
}

std::string Application::VersionString() const {
    return std::to_string(MajorVersion) + "." + std::to_string(MinorVersion) + "." +
           std::to_string(BugVersion);
}

void Application::SetSupportsHiDPI(bool supported) {
    g_supportsHiDPI = supported;
}

bool Application::SupportsHiDPI() {
    return g_supportsHiDPI;
}

void Application::AddMenuHandler(const std::string& itemName, std::function<bool()> handler) {
    m_menuHandlers[itemName] = std::move(handler);
}

bool Application::HasMenuHandler(const std::string& itemName) const {
    const auto it = m_menuHandlers.find(itemName);
    // A name bound to an empty std::function counts as having no handler.
    return it != m_menuHandlers.end() && it->second;
}

bool Application::HandleMenuCommand(const std::string& itemName) {
    const auto it = m_menuHandlers.find(itemName);
    if (it == m_menuHandlers.end() || !it->second) {
        return false;
    }
    // The handler's own answer is passed on, so a bound handler can still report false.
    return it->second();
}

} // namespace gui
