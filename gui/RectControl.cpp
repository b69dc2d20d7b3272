/*
 * Backs a control with a Qt widget that is created only when the control is attached to an owner.
 * Until then, each setter just stores its value; afterwards, it also applies the value to the
 * widget.
 */
#include "gui/RectControl.h"

#include "gui/ControlOwner.h"

#include <QCursor>
#include <QPointer>
#include <QWidget>

namespace gui {

struct RectControl::Native {
    QPointer<QWidget> widget;
};

RectControl::RectControl() : m_native(std::make_unique<Native>()) {}

// When Qt has already deleted the widget with its parent, the guarded pointer is null and this
// does nothing.
RectControl::~RectControl() {
    delete m_native->widget.data();
}

QWidget* RectControl::widget() const {
    return m_native->widget;
}

void RectControl::attach(ControlOwner& owner) {
    Control::attach(owner);
    QWidget* w = createWidget(owner.hostWidget());
    m_native->widget = w;
    // Here the widget lies on the owner's host, so Left and Top are used as they stand.
    w->setGeometry(static_cast<int>(m_left), static_cast<int>(m_top), static_cast<int>(m_width),
                   static_cast<int>(m_height));
    w->setEnabled(m_enabled);
    w->setCursor(m_cursor.toQCursor());
    w->setVisible(m_visible);
    widgetCreated();
}

void RectControl::setLeft(std::int64_t left) {
    m_left = left;
    placeWidget();
}

void RectControl::setTop(std::int64_t top) {
    m_top = top;
    placeWidget();
}

void RectControl::setParent(RectControl& parent) {
    m_parent = &parent;
    QWidget* w = widget();
    // Reparenting happens only once both widgets exist; before then, only the link to the parent
    // is kept.
    if (w && parent.widget()) {
        w->setParent(parent.widget());
        placeWidget();
        // A widget given a new parent is hidden until shown again.
        w->setVisible(m_visible);
    }
}

void RectControl::placeWidget() {
    QWidget* w = widget();
    if (!w) {
        return;
    }
    // Qt places a child inside its parent, so the owner-based position is shifted. For example, a
    // control at 110,50 in a parent at 100,40 moves to 10,10.
    const std::int64_t x = m_parent ? m_left - m_parent->Left() : m_left;
    const std::int64_t y = m_parent ? m_top - m_parent->Top() : m_top;
    w->move(static_cast<int>(x), static_cast<int>(y));
}

void RectControl::setWidth(std::int64_t width) {
    // Negative sizes are kept at 0.
    m_width = width < 0 ? 0 : width;
    if (QWidget* w = widget()) {
        w->resize(static_cast<int>(m_width), static_cast<int>(m_height));
    }
}

void RectControl::setHeight(std::int64_t height) {
    m_height = height < 0 ? 0 : height;
    if (QWidget* w = widget()) {
        w->resize(static_cast<int>(m_width), static_cast<int>(m_height));
    }
}

void RectControl::setVisible(bool visible) {
    m_visible = visible;
    if (QWidget* w = widget()) {
        w->setVisible(visible);
    }
}

void RectControl::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (QWidget* w = widget()) {
        w->setEnabled(enabled);
    }
}

void RectControl::setMouseCursor(const gui::MouseCursor& cursor) {
    m_cursor = cursor;
    if (QWidget* w = widget()) {
        w->setCursor(cursor.toQCursor());
    }
}

// The argument has no effect, and update() only schedules a repaint.
void RectControl::Refresh(bool) {
    if (QWidget* w = widget()) {
        w->update();
    }
}

// A handler is optional, so an empty function is skipped.
void RectControl::Event_MouseEnter() {
    if (MouseEnter) {
        MouseEnter(*this);
    }
}

void RectControl::Event_MouseExit() {
    if (MouseExit) {
        MouseExit(*this);
    }
}

} // namespace gui
