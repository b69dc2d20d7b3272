/*
 * Bridges a Qt widget to a Surface: it paints the backdrop with QPainter, then dispatches Paint
 * for the exposed rectangle, and turns primary-button presses, drags and releases into the
 * surface's mouse events, following a press only while MouseDown answered true.
 */
#include "gui/qt/SurfaceWidget.h"

#include "gui/EventDispatch.h"
#include "gui/Surface.h"
#include "gui/Window.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace gui {

SurfaceWidget::SurfaceWidget(Surface& surface, const Window& window, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_surface(surface), m_window(window) {}

void SurfaceWidget::paintBackground(QPainter& painter) {
    if (const auto& picture = m_surface.Backdrop(); picture && !picture->IsBlank()) {
        painter.drawImage(0, 0, picture->image());
    }
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paintBackground(painter);
    painter.end();
    Graphics g(width(), height());
    const QRect r = event->rect();
    // The exposed rectangle goes to Paint as a single area.
    const std::vector<Rect> areas{{r.x(), r.y(), r.width(), r.height()}};
    Dispatch("Paint", [&] { m_surface.Event_Paint(g, areas); });
}

void SurfaceWidget::position(const QMouseEvent& event, std::int64_t& x, std::int64_t& y) const {
    // Worked example: window Left 100 and the widget 20 pixels inside it give an origin at 120, so
    // a pointer at global x 130.7 floors to 130 and yields x = 10.
    const QPoint offset = mapTo(window(), QPoint(0, 0));
    x = static_cast<std::int64_t>(std::floor(event.globalPosition().x())) - (m_window.Left() + offset.x());
    y = static_cast<std::int64_t>(std::floor(event.globalPosition().y())) - (m_window.Top() + offset.y());
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    pressStarting();
    m_pressedAt = event->globalPosition();
    std::int64_t x = 0;
    std::int64_t y = 0;
    position(*event, x, y);
    // The answer decides whether this press's drag and release reach the surface.
    m_captured = Dispatch("MouseDown", [&] { return m_surface.Event_MouseDown(x, y); });
}

void SurfaceWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click is treated as another press, so the surface sees a second MouseDown.
    mousePressEvent(event);
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    // Moves are dropped when no press is being followed or the primary button is no longer down.
    if (!m_captured || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    std::int64_t x = 0;
    std::int64_t y = 0;
    position(*event, x, y);
    Dispatch("MouseDrag", [&] { m_surface.Event_MouseDrag(x, y); });
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !m_captured) {
        return;
    }
    // Cleared before MouseUp is dispatched, so nothing more of this press is followed.
    m_captured = false;
    std::int64_t x = 0;
    std::int64_t y = 0;
    position(*event, x, y);
    Dispatch("MouseUp", [&] { m_surface.Event_MouseUp(x, y); });
}

} // namespace gui
