#include "gui/WindowWidget.h"

#include "gui/EventDispatch.h"
#include "gui/Window.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace gui {

WindowWidget::WindowWidget(Window& window) : QWidget(nullptr, Qt::Window), m_window(window) {}

void WindowWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (translucent) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), nativeBackground);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (m_window.HasBackColor()) {
        painter.fillRect(rect(), m_window.BackColor().toQColor());
    }
    if (const auto& picture = m_window.Backdrop()) {
        painter.drawImage(0, 0, picture->image());
    }
    painter.end();
    Graphics g(width(), height());
    const QRect r = event->rect();
    const std::vector<Rect> areas{{r.x(), r.y(), r.width(), r.height()}};
    Dispatch("Paint", [&] { m_window.Event_Paint(g, areas); });
}

void WindowWidget::windowPosition(QMouseEvent* event, std::int64_t& x, std::int64_t& y) const {
    // Measured from the place the window was last put, not from Qt's idea of it:
    // while the window follows a drag, Qt's position lags behind by a few moves.
    x = static_cast<std::int64_t>(std::floor(event->globalPosition().x())) - m_window.Left();
    y = static_cast<std::int64_t>(std::floor(event->globalPosition().y())) - m_window.Top();
}

void WindowWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::RightButton) {
        if (contextMenu) {
            contextMenu(event->globalPosition().toPoint());
        }
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    m_window.syncPositionFromQt();
    std::int64_t x = 0;
    std::int64_t y = 0;
    windowPosition(event, x, y);
    m_captured = Dispatch("MouseDown", [&] { return m_window.Event_MouseDown(x, y); });
    m_window.setDragInProgress(m_captured);
}

void WindowWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void WindowWidget::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!m_captured || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    std::int64_t x = 0;
    std::int64_t y = 0;
    windowPosition(event, x, y);
    Dispatch("MouseDrag", [&] { m_window.Event_MouseDrag(x, y); });
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !m_captured) {
        return;
    }
    m_captured = false;
    m_window.setDragInProgress(false);
    std::int64_t x = 0;
    std::int64_t y = 0;
    windowPosition(event, x, y);
    Dispatch("MouseUp", [&] { m_window.Event_MouseUp(x, y); });
}

void WindowWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // The desktop moved the window (first placement, a window-manager move): take
    // its word, except during a drag, when its reports trail the moves made.
    if (event->spontaneous() && !m_window.dragInProgress()) {
        m_window.syncPositionFromQt();
    }
}

void WindowWidget::closeEvent(QCloseEvent* event) {
    if (!closable) {
        event->ignore();
        return;
    }
    Dispatch("Close", [&] { m_window.Event_Close(); });
    event->accept();
}

} // namespace gui
