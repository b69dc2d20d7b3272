#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace gui {

// What a control tells assistive technologies (a screen reader, through AT-SPI) about
// itself. A control without one is left out of what they read, as a cell or a caption
// that only decorates is. Nothing is built from it until a reader asks.
struct Accessibility {
    enum class Role { PushButton, Slider };

    Role role = Role::PushButton;
    std::string name;
    // False reports the control as not sensitive: a button that does nothing.
    bool sensitive = true;
    // A button's "press" action: what a click does.
    std::function<void()> press;
    // A slider's value, whole steps from minimum to maximum; setValue clamps.
    std::int64_t minimum = 0;
    std::int64_t maximum = 0;
    std::function<std::int64_t()> value;
    std::function<void(std::int64_t)> setValue;
};

} // namespace gui
