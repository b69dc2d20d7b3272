/*
 * Base answers for class messages: a nil colour and a null application.
 */
#include "gui/NativeClass.h"

namespace gui {

std::optional<NSColor> NativeClass::colorWithCalibratedWhite(double, double) {
    return std::nullopt;
}

NSApplication* NativeClass::sharedApplication() {
    return nullptr;
}

} // namespace gui
