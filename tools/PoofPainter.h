#pragma once

#include <QImage>

// The puff of smoke shown when the computer wins: a cartoon cloud of round billows
// that bursts out, swells, breaks apart and fades away over five frames.
class PoofPainter {
public:
    static constexpr int frameCount = 5;
    static constexpr int size = 128;

    // A frame at `scale` times its size on the screen (1, or 2 for a HiDPI screen).
    static QImage frame(int index, int scale);
};
