/*
 * Maps each cursor shape to a Qt cursor; Arrow falls through to the arrow.
 */
#include "gui/MouseCursor.h"

#include <QCursor>

namespace gui {

QCursor MouseCursor::toQCursor() const {
    switch (m_shape) {
    case Shape::PointingHand:
        return QCursor(Qt::PointingHandCursor);
    case Shape::Arrow:
        break;
    }
    return QCursor(Qt::ArrowCursor);
}

} // namespace gui
