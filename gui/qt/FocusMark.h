#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

namespace gui {

// The frame that shows where the keyboard acts: a dark band outside a light one, so
// that one of the two stands out at least 3:1 from whatever lies under it, pale wood,
// a black stone or a white one. Sizes are in pixels; at a scale of 2 Qt draws them
// twice as wide on whole device pixels, so the frame stays sharp.
struct FocusFrame {
    static constexpr int kBand = 2;
    static QColor outer() { return QColor(0x10, 0x1c, 0x5c); }
    static QColor inner() { return QColor(0xff, 0xd8, 0x1a); }
    // Draws the frame inside rect: the outer band along its edge, the inner band within.
    static void paint(QPainter& painter, const QRect& rect);
};

// The focus mark of one top-level widget: the frame around its focused control, drawn
// over everything and never in the way of the pointer.
class FocusMark : public QWidget {
public:
    explicit FocusMark(QWidget* window);
    // Shows the mark around the widget (a descendant of the window), or hides it.
    void follow(QWidget* target);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace gui
