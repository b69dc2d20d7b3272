#pragma once

#include <QImage>
#include <QRect>

#include <vector>

class QWidget;

namespace gui {

// A window's shape through the X SHAPE extension (libxcb-shape), in device pixels. Qt's
// own mask is set in the window's logical pixels, so on a HiDPI screen its edge steps
// two device pixels at a time; a shape cut from the picture's own pixels keeps its
// curves as fine as the picture. Both answer false when the widget has no X window
// yet, the display is not X, the server lacks the extension or refuses the request;
// the caller then falls back to Qt's mask.
//
// @code
//   if (!setDeviceShape(widget, picture)) widget.setMask(logicalRegion);
// @endcode
bool setDeviceShape(QWidget& widget, const QImage& picture);
// The picture's pixels that are at least half opaque, as one rectangle per run of a row:
// what a window shaped to the picture keeps.
std::vector<QRect> SolidRuns(const QImage& picture);
// Takes a shape set above off again: the window is a plain rectangle.
bool clearDeviceShape(QWidget& widget);

} // namespace gui
