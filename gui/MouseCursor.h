#pragma once

#include <QtCore/qnamespace.h>

namespace gui {

// A mouse cursor shape; the system's pointers are its constants.
class MouseCursor {
public:
    static const MouseCursor StandardPointer;
    static const MouseCursor FingerPointer; // the pointing hand

    Qt::CursorShape shape() const { return m_shape; }
    friend bool operator==(const MouseCursor&, const MouseCursor&) = default;

private:
    explicit constexpr MouseCursor(Qt::CursorShape shape) : m_shape(shape) {}
    Qt::CursorShape m_shape;
};

inline constexpr MouseCursor MouseCursor::StandardPointer{Qt::ArrowCursor};
inline constexpr MouseCursor MouseCursor::FingerPointer{Qt::PointingHandCursor};

} // namespace gui
