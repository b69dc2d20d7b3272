#pragma once

#include <QPainter>

// Lets a painter draw in the window's pixels on a picture with `scale` times as many
// (2 for a HiDPI screen): shapes, pens and gradients are rendered at the picture's
// full resolution, not enlarged afterwards. At scale 1 the painter is left untouched,
// so the plain pictures come out exactly as before.
inline void scaleTo(QPainter& p, int scale) {
    if (scale != 1) {
        p.scale(scale, scale);
    }
}
