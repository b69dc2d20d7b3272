#include "gui/qt/WindowWidget.h"

#include "gui/Application.h"
#include "gui/EventDispatch.h"
#include "gui/MenuBar.h"
#include "gui/Runtime.h"
#include "gui/Window.h"
#include "gui/qt/WindowManagerMove.h"
#include "gui/qt/X11.h"
#include "gui/qt/XShape.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace gui {
namespace {

// A second secondary press soon after the first, at the same place, is a double
// click to Qt. When the first press opened the menus and they were closed at once
// (Esc), Qt hands that double click to no widget and raises no context menu event,
// so the second press would do nothing. It is caught on its way to the window
// instead, and opens the menus as any secondary press does.
class SecondaryDoubleClickFilter : public QObject {
public:
    explicit SecondaryDoubleClickFilter(WindowWidget& widget) : QObject(&widget), m_widget(widget) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonDblClick || watched != m_widget.windowHandle() ||
            !m_widget.contextMenu) {
            return false;
        }
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton) {
            return false;
        }
        m_widget.contextMenu(mouse->globalPosition().toPoint());
        return true;
    }

private:
    WindowWidget& m_widget;
};

// Once the window manager has moved the window, its place is read from the X server
// before each press and key that reaches the window (the puff of smoke and the
// quit animation start from it, and a drag measures from it): some window managers
// never tell a window where they moved it.
class ManagedPositionFilter : public QObject {
public:
    explicit ManagedPositionFilter(WindowWidget& widget) : QObject(&widget), m_widget(widget) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
             type == QEvent::KeyPress || type == QEvent::ShortcutOverride) &&
            watched == m_widget.windowHandle()) {
            m_widget.readManagedPosition();
        }
        return false;
    }

private:
    WindowWidget& m_widget;
};

} // namespace

WindowWidget::WindowWidget(Window& window)
    : SurfaceWidget(window, window, nullptr, Qt::Window), m_window(window) {
    new SecondaryDoubleClickFilter(*this);
}

void WindowWidget::readManagedPosition() {
    if (!m_movedByManager) {
        return;
    }
    if (const auto position = windowPositionOnScreen(*this)) {
        m_window.m_left = position->x();
        m_window.m_top = position->y();
    }
}

void WindowWidget::paintBackground(QPainter& painter) {
    if (translucent) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), nativeBackground);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (m_window.HasBackColor()) {
        painter.fillRect(rect(), m_window.BackColor().toQColor());
    }
    const auto& picture = m_window.Backdrop();
    if (translucent && m_shapedOpaque && picture && !picture->IsBlank()) {
        if (m_opaqueSource != picture.get()) {
            // Straight (not premultiplied) colours at full opacity: the shape
            // already cut away what should not show.
            m_opaqueImage =
                picture->image().convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB32);
            m_opaqueSource = picture.get();
        }
        painter.drawImage(0, 0, m_opaqueImage);
        return;
    }
    SurfaceWidget::paintBackground(painter);
}

namespace {

// Whether a compositing manager runs on the X display: only then do the alpha
// values of a window's pixels blend with what lies behind it. Other platforms
// (offscreen, Wayland) blend by themselves.
bool compositorRunning() {
    xcb_connection_t* connection = X11Connection();
    if (!connection) {
        return true;
    }
    const xcb_atom_t selection = X11Atom(connection, "_NET_WM_CM_S0", true);
    if (selection == XCB_ATOM_NONE) {
        return false;
    }
    const XReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
    return owner && owner->owner != XCB_NONE;
}

} // namespace

void WindowWidget::updateShape() {
    const auto& picture = m_window.Backdrop();
    m_shapedOpaque = translucent && !compositorRunning();
    if (!m_shapedOpaque || !picture) {
        clearMask();
        if (m_deviceShaped) {
            clearDeviceShape(*this);
            m_deviceShaped = false;
        }
        update();
        return;
    }
    // A picture with the screen's own pixels (one drawn for a HiDPI screen) cuts the
    // shape in those pixels, once the window is on the screen.
    if (picture->PixelRatio() != 1.0 && qFuzzyCompare(picture->PixelRatio(), devicePixelRatioF()) &&
        windowHandle() && windowHandle()->handle()) {
        clearMask();
        if (setDeviceShape(*this, picture->image())) {
            m_deviceShaped = true;
            update();
            return;
        }
    }
    // Otherwise the shape is cut in the window's own pixels: a picture with more
    // pixels than that is judged by the average of the pixels each one covers.
    QImage alpha = picture->image();
    if (picture->PixelRatio() != 1.0) {
        alpha = alpha.scaled(static_cast<int>(picture->Width()), static_cast<int>(picture->Height()),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const std::vector<QRect> runs = SolidRuns(alpha);
    QRegion region;
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    if (region.isEmpty()) {
        region = QRect(0, 0, 1, 1);
    }
    setMask(region);
    m_deviceShaped = false;
    update();
}

void WindowWidget::paintEvent(QPaintEvent* event) {
    SurfaceWidget::paintEvent(event);
    if (afterNextPaint) {
        QTimer::singleShot(0, this, std::exchange(afterNextPaint, nullptr));
    }
}

bool WindowWidget::startSystemMove() {
    if (!captured()) {
        return false;
    }
    const bool started = systemMove ? systemMove() : startWindowManagerMove(*this, pressedAt());
    if (started) {
        // From now on the window manager holds the pointer: no motion nor release of
        // this press comes here, and the moves it makes are the window's place.
        endCapture();
        if (!m_movedByManager) {
            new ManagedPositionFilter(*this);
            m_movedByManager = true;
        }
    }
    return started;
}

// The place the desktop gave the window counts from a press on: it may have moved
// the window since the last press.
void WindowWidget::pressStarting() {
    m_window.syncPositionFromQt();
    readManagedPosition();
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

void WindowWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // The desktop moved the window (first placement, a window-manager move): take
    // its word, except during a drag, when its reports trail the moves made.
    if (event->spontaneous() && !captured()) {
        m_window.syncPositionFromQt();
    }
}

namespace {

// The item of the menus with the Quit role, searched depth first; null when none.
const MenuItem* quitItem(const MenuItem& menu) {
    for (const auto& child : menu.Children()) {
        if (child->role() == MenuItem::Role::Quit) {
            return child.get();
        }
        if (const MenuItem* found = quitItem(*child)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// The desktop's request to close the window: its close box, Alt+F4, the window
// list's Close, a pager's _NET_CLOSE_WINDOW.
void WindowWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (!closable) {
        // A window the desktop may not close is the one the whole program lives in,
        // so the request means "quit". It runs the Quit item of the window's menus,
        // exactly as choosing it does. Once the program is quitting, further requests
        // change nothing: while the Quit item's animation runs its event loop, the
        // native platform's input blocker swallows them, and after it has called
        // Quit they are refused here.
        const MenuItem* quit = m_window.MenuBar() ? quitItem(*m_window.MenuBar()) : nullptr;
        if (quit && !QuitRequested()) {
            const std::string name = quit->Name;
            Dispatch("Action", [&] {
                if (Application* app = GetAppObject()) {
                    app->HandleMenuCommand(name);
                }
            });
        }
        return;
    }
    Dispatch("Close", [&] { m_window.Event_Close(); });
    // Qt hides the window now; it shows again when the program shows it.
    m_window.m_visible = false;
    event->accept();
}

} // namespace gui
