#pragma once

#include <QColor>
#include <QImage>

// The pictures of the window's own controls: the three round buttons that stand in
// for a title bar's, the wooden new-game button and the opacity slider.
class ControlPainter {
public:
    enum class Light { Red, Yellow, Green };
    enum class Glyph { None, Cross, Minus };

    // A round button set into the wood. The circles of the three buttons are 18
    // pixels apart on the window, so the picture says where its circle's centre is.
    // Each is drawn at `scale` times its size on the window (1, or 2 for a HiDPI screen).
    static QImage titleButton(Light light, Glyph glyph, int width, double centerX, int scale);
    static QImage woodButton(bool pressed, int scale);
    static QImage sliderTrack(int scale);
    static QImage sliderKnob(int scale);
};
