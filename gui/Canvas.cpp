#include "gui/Canvas.h"

#include "gui/EventDispatch.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace gui {
namespace {

// Draws the canvas's backdrop and turns Qt's mouse events into the canvas's.
// Every press is accepted, so none travels on to the window beneath; whether the
// press's drag and release are delivered is MouseDown's answer.
class CanvasWidget : public QWidget {
public:
    CanvasWidget(Canvas& canvas, QWidget* parent) : QWidget(parent), m_canvas(canvas) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const auto& picture = m_canvas.Backdrop();
        if (picture && !picture->IsBlank()) {
            painter.drawImage(0, 0, picture->image());
        }
        painter.end();
        Graphics g(width(), height());
        const QRect r = event->rect();
        const std::vector<Rect> areas{{r.x(), r.y(), r.width(), r.height()}};
        Dispatch("Paint", [&] { m_canvas.Event_Paint(g, areas); });
    }

    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        if (event->button() != Qt::LeftButton) {
            return;
        }
        std::int64_t x = 0;
        std::int64_t y = 0;
        m_canvas.localPosition(event->globalPosition(), x, y);
        m_captured = Dispatch("MouseDown", [&] { return m_canvas.Event_MouseDown(x, y); });
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

    void mouseMoveEvent(QMouseEvent* event) override {
        event->accept();
        if (!m_captured || !(event->buttons() & Qt::LeftButton)) {
            return;
        }
        std::int64_t x = 0;
        std::int64_t y = 0;
        m_canvas.localPosition(event->globalPosition(), x, y);
        Dispatch("MouseDrag", [&] { m_canvas.Event_MouseDrag(x, y); });
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        if (event->button() != Qt::LeftButton || !m_captured) {
            return;
        }
        m_captured = false;
        std::int64_t x = 0;
        std::int64_t y = 0;
        m_canvas.localPosition(event->globalPosition(), x, y);
        Dispatch("MouseUp", [&] { m_canvas.Event_MouseUp(x, y); });
    }

    void enterEvent(QEnterEvent*) override {
        Dispatch("MouseEnter", [&] { m_canvas.Event_MouseEnter(); });
    }
    void leaveEvent(QEvent*) override {
        Dispatch("MouseExit", [&] { m_canvas.Event_MouseExit(); });
    }

private:
    Canvas& m_canvas;
    bool m_captured = false;
};

} // namespace

void Canvas::setBackdrop(Ref<Picture> picture) {
    m_backdrop = std::move(picture);
    if (QWidget* w = widget()) {
        w->update();
    }
}

bool Canvas::Event_MouseDown(std::int64_t x, std::int64_t y) {
    return MouseDown ? MouseDown(*this, x, y) : false;
}

void Canvas::Event_MouseDrag(std::int64_t x, std::int64_t y) {
    if (MouseDrag) {
        MouseDrag(*this, x, y);
    }
}

void Canvas::Event_MouseUp(std::int64_t x, std::int64_t y) {
    if (MouseUp) {
        MouseUp(*this, x, y);
    }
}

void Canvas::Event_Paint(gui::Graphics& g, const std::vector<Rect>& areas) {
    if (Paint) {
        Paint(*this, g, areas);
    }
}

QWidget* Canvas::createWidget(QWidget* parent) {
    return new CanvasWidget(*this, parent);
}

} // namespace gui
