#include "gui/NativePlatform.h"

#include "gui/qt/QtNativePlatform.h"

namespace gui {
namespace {

NativePlatform* g_installed = nullptr;

} // namespace

NativePlatform& CurrentNativePlatform() {
    if (g_installed) {
        return *g_installed;
    }
    // Never destroyed, for the same reason as the runtime's state: an exit() from
    // inside Qt must not delete the About panel or the help viewer under it.
    static auto* qt = new QtNativePlatform;
    return *qt;
}

void SetNativePlatform(NativePlatform* platform) {
    g_installed = platform;
}

NativeClass* NSClassFromString(std::string_view name) {
    return CurrentNativePlatform().classNamed(name);
}

} // namespace gui
