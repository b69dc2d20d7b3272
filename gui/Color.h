#pragma once

#include <cstdint>

class QColor;

namespace gui {

// A colour as the designer data gives it. Alpha counts transparency, not opacity:
// 0 is opaque and 255 fully transparent (the inverse of Qt's alpha).
struct Color {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    std::uint8_t Alpha = 0;

    friend bool operator==(const Color&, const Color&) = default;
    QColor toQColor() const;
};

constexpr Color RGB(int red, int green, int blue, int alpha = 0) {
    auto clamp = [](int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    return Color{clamp(red), clamp(green), clamp(blue), clamp(alpha)};
}

} // namespace gui
