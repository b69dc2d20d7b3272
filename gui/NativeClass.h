#pragma once

#include "gui/NativeWindow.h"

#include <optional>
#include <string>

namespace gui {

// The shared application object of NSApplication.
class NSApplication {
public:
    virtual ~NSApplication() = default;
    // The standard About panel: the application's name, version and icon; not modal.
    // A second call brings the same panel to the front again.
    virtual void orderFrontStandardAboutPanel() = 0;
    // The help book (Help/index.html in the Resources folder) in a help viewer
    // window; not modal.
    virtual void showHelp() = 0;
};

// A native class object, found by name with NSClassFromString. A class answers only
// the class messages it has; any other message answers nil, as a message to an
// object that does not handle it would.
class NativeClass {
public:
    explicit NativeClass(std::string name) : m_name(std::move(name)) {}
    virtual ~NativeClass() = default;

    const std::string& name() const { return m_name; }

    // NSColor's colorWithCalibratedWhite:alpha:.
    virtual std::optional<NSColor> colorWithCalibratedWhite(double white, double alpha);
    // NSApplication's sharedApplication; null from any other class.
    virtual NSApplication* sharedApplication();

private:
    std::string m_name;
};

} // namespace gui
