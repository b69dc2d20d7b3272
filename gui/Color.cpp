/*
 * Converts Alpha, which counts transparency, into Qt's opacity: Alpha 0 gives 255.
 */
#include "gui/Color.h"

#include <QColor>

namespace gui {

QColor Color::toQColor() const {
    return QColor(Red, Green, Blue, 255 - Alpha);
}

} // namespace gui
