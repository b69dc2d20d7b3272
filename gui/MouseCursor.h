#pragma once

class QCursor;

namespace gui {

// A mouse cursor shape; the system's pointers are its constants.
class MouseCursor {
public:
    static const MouseCursor StandardPointer;
    static const MouseCursor FingerPointer; // the pointing hand

    friend bool operator==(const MouseCursor&, const MouseCursor&) = default;
    QCursor toQCursor() const;

private:
    enum class Shape { Arrow, PointingHand };
    explicit constexpr MouseCursor(Shape shape) : m_shape(shape) {}
    Shape m_shape;
};

inline constexpr MouseCursor MouseCursor::StandardPointer{Shape::Arrow};
inline constexpr MouseCursor MouseCursor::FingerPointer{Shape::PointingHand};

} // namespace gui
