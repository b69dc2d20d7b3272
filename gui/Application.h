#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace gui {

// The application object. Menu commands reach it by the chosen item's Name.
class Application {
public:
    virtual ~Application() = default;

    std::int64_t MajorVersion = 0;
    std::int64_t MinorVersion = 0;
    std::int64_t BugVersion = 0;
    std::int64_t NonReleaseVersion = 0;
    std::int64_t StageCode = 0;
    std::string LongVersion;
    std::string ShortVersion;
    std::string PackageInfo;

    void SetVersionData(std::int64_t major, std::int64_t minor, std::int64_t bug, std::int64_t nonRelease,
                        std::int64_t stage, std::string longVersion, std::string shortVersion,
                        std::string packageInfo);
    // "1.0.0" from the first three numbers.
    std::string VersionString() const;

    static void SetSupportsHiDPI(bool supported);
    static bool SupportsHiDPI();

    // Binds a menu command to the item of that Name; a later binding replaces it.
    void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);
    bool HasMenuHandler(const std::string& itemName) const;
    // Runs the handler bound to the item; false when there is none.
    bool HandleMenuCommand(const std::string& itemName);

private:
    std::map<std::string, std::function<bool()>> m_menuHandlers;
};

} // namespace gui
