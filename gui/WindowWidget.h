#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>

namespace gui {

class Window;

// The Qt top-level widget of a Window: draws the back colour and the backdrop and
// turns the background's mouse events into the window's own events.
class WindowWidget : public QWidget {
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

    // Fits a see-through window to its picture. Without a compositor the X server
    // cannot blend, so the window is shaped to the picture's solid pixels and drawn
    // opaque; with one, the picture's alpha blends as it is.
    void updateShape();

private:
    bool m_shapedOpaque = false;
    const void* m_opaqueSource = nullptr;
    QImage m_opaqueImage;

public:
protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void windowPosition(QMouseEvent* event, std::int64_t& x, std::int64_t& y) const;
    Window& m_window;
    bool m_captured = false;
};

} // namespace gui
