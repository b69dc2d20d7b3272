#pragma once

#include "gui/NativeClass.h"
#include "gui/NativeWindow.h"

#include <memory>
#include <string_view>

namespace gui {

class Window;

// Where native windows and classes come from: Qt normally, a recording platform
// in tests.
class NativePlatform {
public:
    virtual ~NativePlatform() = default;
    virtual std::unique_ptr<NativeWindow> createWindow(gui::Window& window) = 0;
    // The class of that name ("NSColor", "NSApplication"); null for any other name.
    virtual NativeClass* classNamed(std::string_view name) = 0;
};

// The platform in use; windows take it when their Handle is first asked for.
NativePlatform& CurrentNativePlatform();
// Tests install a recording platform; null goes back to Qt.
void SetNativePlatform(NativePlatform* platform);

// Foundation's NSClassFromString: the class object, or null for an unknown name.
NativeClass* NSClassFromString(std::string_view name);

} // namespace gui
