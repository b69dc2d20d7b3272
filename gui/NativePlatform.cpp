#include "gui/NativePlatform.h"

#include "gui/QtNativePlatform.h"

namespace gui {
namespace {

NativePlatform* g_installed = nullptr;

} // namespace

NativePlatform& CurrentNativePlatform() {
    if (g_installed) {
        return *g_installed;
    }
    static QtNativePlatform qt;
    return qt;
}

void SetNativePlatform(NativePlatform* platform) {
    g_installed = platform;
}

NativeClass* NSClassFromString(std::string_view name) {
    return CurrentNativePlatform().classNamed(name);
}

} // namespace gui
