#pragma once

#include "gui/qt/SurfaceWidget.h"

#include <QColor>
#include <QImage>

#include <functional>

namespace gui {

class Window;

// The Qt top-level widget of a Window: draws the back colour under the backdrop,
// raises the background's mouse events as the window's own, and carries the window's
// native settings (closable, see-through).
class WindowWidget : public SurfaceWidget {
public:
    explicit WindowWidget(Window& window);

    // Shown on a secondary press anywhere in the window; null when the menus live in a
    // global menu bar (or there are none).
    std::function<void(const QPoint& globalPosition)> contextMenu;
    // Whether the desktop may close the window (the style mask's Closable bit).
    bool closable = true;
    // A see-through window: painting starts from nativeBackground instead of the
    // desktop's window colour, and its transparent pixels show what lies behind.
    bool translucent = false;
    QColor nativeBackground = Qt::transparent;
    // Run once, from the event loop, after the window's next paint: work that need not
    // hold back what the window first shows.
    std::function<void()> afterNextPaint;

    // Hands the press being followed to the window manager, which moves the window
    // with the pointer from the pressed point until the button is released; false
    // where it offers no such move, and the press goes on as it was. By default the
    // X11 window manager's move (startWindowManagerMove); tests put their own in
    // systemMove.
    bool startSystemMove();
    std::function<bool()> systemMove;
    // After a drag handed to the window manager: Left and Top as the X server has them.
    void readManagedPosition();

    // Fits a see-through window to its picture. Without a compositor the X server
    // cannot blend, so the window is shaped to the picture's solid pixels and drawn
    // opaque; with one, the picture's alpha blends as it is.
    void updateShape();

protected:
    void paintBackground(QPainter& painter) override;
    void paintEvent(QPaintEvent* event) override;
    void pressStarting() override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Window& m_window;
    bool m_movedByManager = false;
    bool m_shapedOpaque = false;
    bool m_deviceShaped = false; // shaped in device pixels, past Qt's mask
    const void* m_opaqueSource = nullptr;
    QImage m_opaqueImage;
};

} // namespace gui
