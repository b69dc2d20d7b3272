#include "gui/WindowWidget.h"

#include "gui/EventDispatch.h"
#include "gui/Window.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>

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
    if (const auto& picture = m_window.Backdrop(); picture && !picture->IsBlank()) {
        if (translucent && m_shapedOpaque) {
            if (m_opaqueSource != picture.get()) {
                // Straight (not premultiplied) colours at full opacity: the shape
                // already cut away what should not show.
                m_opaqueImage = picture->image()
                                    .convertToFormat(QImage::Format_ARGB32)
                                    .convertToFormat(QImage::Format_RGB32);
                m_opaqueSource = picture.get();
            }
            painter.drawImage(0, 0, m_opaqueImage);
        } else {
            painter.drawImage(0, 0, picture->image());
        }
    }
    painter.end();
    Graphics g(width(), height());
    const QRect r = event->rect();
    const std::vector<Rect> areas{{r.x(), r.y(), r.width(), r.height()}};
    Dispatch("Paint", [&] { m_window.Event_Paint(g, areas); });
}

namespace {

// Whether a compositing manager runs on the X display: only then do the alpha
// values of a window's pixels blend with what lies behind it. Other platforms
// (offscreen, Wayland) blend by themselves.
bool compositorRunning() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        return true;
    }
    static constexpr char kSelection[] = "_NET_WM_CM_S0";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof kSelection - 1, kSelection), nullptr);
    if (!atom) {
        return false;
    }
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
    const bool running = owner && owner->owner != XCB_NONE;
    std::free(owner);
    std::free(atom);
    return running;
}

} // namespace

void WindowWidget::updateShape() {
    const auto& picture = m_window.Backdrop();
    m_shapedOpaque = translucent && !compositorRunning();
    if (!m_shapedOpaque || !picture) {
        clearMask();
        update();
        return;
    }
    // Pixels at least half opaque belong to the shape.
    const QImage alpha = picture->image().convertToFormat(QImage::Format_ARGB32);
    QRegion region;
    for (int y = 0; y < alpha.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(alpha.constScanLine(y));
        int runStart = -1;
        for (int x = 0; x <= alpha.width(); ++x) {
            const bool in = x < alpha.width() && qAlpha(row[x]) >= 128;
            if (in && runStart < 0) {
                runStart = x;
            } else if (!in && runStart >= 0) {
                region += QRect(runStart, y, x - runStart, 1);
                runStart = -1;
            }
        }
    }
    if (region.isEmpty()) {
        region = QRect(0, 0, 1, 1);
    }
    setMask(region);
    update();
}

void WindowWidget::windowPosition(QMouseEvent* event, std::int64_t& x, std::int64_t& y) const {
    // Measured from the place the window was last put, not from Qt's idea of it:
    // while the window follows a drag, Qt's position lags behind by a few moves.
    x = static_cast<std::int64_t>(std::floor(event->globalPosition().x())) - m_window.Left();
    y = static_cast<std::int64_t>(std::floor(event->globalPosition().y())) - m_window.Top();
}

void WindowWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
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

// Qt follows a secondary press with a context menu event for the widget under the
// pointer, which passes it up to its parents: a right press anywhere in the window
// (a cell, a button, a label) ends here, while the controls raise no mouse events
// for buttons other than the primary one.
void WindowWidget::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (contextMenu) {
        contextMenu(event->globalPos());
    }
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
