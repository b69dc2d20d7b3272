/*
 * Links a Canvas to its Qt widget. The widget forwards pointer entry and exit through Dispatch.
 * The Event_ methods call the owner's handlers when they are set.
 */
#include "gui/Canvas.h"

#include "gui/EventDispatch.h"
#include "gui/qt/SurfaceWidget.h"

namespace gui {

// A canvas's widget adds the pointer's entering and leaving to what every surface
// raises.
class CanvasWidget : public SurfaceWidget {
public:
    CanvasWidget(Canvas& canvas, QWidget* parent)
        : SurfaceWidget(canvas, *canvas.Window(), parent), m_canvas(canvas) {}

protected:
    void enterEvent(QEnterEvent*) override {
        // The event name is passed along with the call, so Dispatch can tell which event is
        // running.
        Dispatch("MouseEnter", [&] { m_canvas.Event_MouseEnter(); });
    }
    void leaveEvent(QEvent*) override {
        Dispatch("MouseExit", [&] { m_canvas.Event_MouseExit(); });
    }

private:
    Canvas& m_canvas;
};

void Canvas::setBackdrop(Ref<Picture> picture) {
    m_backdrop = std::move(picture);
    // No widget exists until the canvas is created in a window, so the new picture simply shows at
    // the first paint.
    if (QWidget* w = widget()) {
        // update() only schedules a repaint; the new backdrop is drawn at the next paint event.
        w->update();
    }
}

bool Canvas::Event_MouseDown(std::int64_t x, std::int64_t y) {
    // With no handler the answer is false, so the press is let go and no MouseDrag or MouseUp
    // follows.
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
