#pragma once

#include "gui/Color.h"

#include <cstdint>

namespace gui {

// A rectangle to repaint, in the coordinates of the control or window being painted.
struct Rect {
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::int64_t Width = 0;
    std::int64_t Height = 0;
};

// The drawing context of a picture or of a Paint event. The program never draws
// with it; it only sets a picture's drawing colour, so that is all it carries.
class Graphics {
public:
    Graphics() = default;
    Graphics(std::int64_t width, std::int64_t height) : m_width(width), m_height(height) {}

    Color ForeColor;

    std::int64_t Width() const { return m_width; }
    std::int64_t Height() const { return m_height; }

private:
    std::int64_t m_width = 0;
    std::int64_t m_height = 0;
};

} // namespace gui
