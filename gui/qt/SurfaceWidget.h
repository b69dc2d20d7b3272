#pragma once

#include <QPointF>
#include <QWidget>

#include <cstdint>

class QPainter;

namespace gui {

class Surface;
class Window;

// The Qt widget of a surface: a window's background or a canvas. It draws the
// backdrop, raises Paint after it, and turns Qt's mouse events into the surface's.
//
// Only the primary button raises mouse events. Every press is accepted, so none
// travels on to what lies beneath. When MouseDown answers true the surface receives
// that press's MouseDrag and MouseUp wherever the pointer goes; false lets the press
// go. Positions are measured from the surface's top-left corner, using the window's
// last known place rather than Qt's: while the window follows a drag, Qt's position
// lags behind by a few moves.
class SurfaceWidget : public QWidget {
public:
    SurfaceWidget(Surface& surface, const Window& window, QWidget* parent, Qt::WindowFlags flags = {});

protected:
    // What lies under the Paint event; by default the backdrop.
    virtual void paintBackground(QPainter& painter);
    // Called at a primary press, before its position is measured.
    virtual void pressStarting() {}
    // Whether a press is being followed.
    bool captured() const { return m_captured; }
    // Stops following the press: someone else (the window manager) has taken it over,
    // and its release, if it comes at all, raises nothing.
    void endCapture() { m_captured = false; }
    // Where the last primary press was, on the screen in the toolkit's pixels.
    QPointF pressedAt() const { return m_pressedAt; }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void position(const QMouseEvent& event, std::int64_t& x, std::int64_t& y) const;

    Surface& m_surface;
    const Window& m_window;
    bool m_captured = false;
    QPointF m_pressedAt;
};

} // namespace gui
