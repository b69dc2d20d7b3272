#include "gui/RectControl.h"

#include "gui/ControlOwner.h"
#include "gui/Window.h"

#include <QPointF>
#include <QWidget>

#include <cmath>

namespace gui {

RectControl::~RectControl() {
    delete m_widget.data();
}

void RectControl::attach(ControlOwner& owner) {
    Control::attach(owner);
    m_widget = createWidget(owner.hostWidget());
    m_widget->setGeometry(static_cast<int>(m_left), static_cast<int>(m_top), static_cast<int>(m_width),
                          static_cast<int>(m_height));
    m_widget->setEnabled(m_enabled);
    m_widget->setCursor(m_cursor.shape());
    m_widget->setVisible(m_visible);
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
    if (m_widget && parent.widget()) {
        m_widget->setParent(parent.widget());
        placeWidget();
        // A widget given a new parent is hidden until shown again.
        m_widget->setVisible(m_visible);
    }
}

void RectControl::placeWidget() {
    if (!m_widget) {
        return;
    }
    const std::int64_t x = m_parent ? m_left - m_parent->Left() : m_left;
    const std::int64_t y = m_parent ? m_top - m_parent->Top() : m_top;
    m_widget->move(static_cast<int>(x), static_cast<int>(y));
}

void RectControl::setWidth(std::int64_t width) {
    m_width = width < 0 ? 0 : width;
    if (m_widget) {
        m_widget->resize(static_cast<int>(m_width), static_cast<int>(m_height));
    }
}

void RectControl::setHeight(std::int64_t height) {
    m_height = height < 0 ? 0 : height;
    if (m_widget) {
        m_widget->resize(static_cast<int>(m_width), static_cast<int>(m_height));
    }
}

void RectControl::setVisible(bool visible) {
    m_visible = visible;
    if (m_widget) {
        m_widget->setVisible(visible);
    }
}

void RectControl::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (m_widget) {
        m_widget->setEnabled(enabled);
    }
}

void RectControl::setMouseCursor(const gui::MouseCursor& cursor) {
    m_cursor = cursor;
    if (m_widget) {
        m_widget->setCursor(cursor.shape());
    }
}

void RectControl::Refresh(bool) {
    if (m_widget) {
        m_widget->update();
    }
}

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

void RectControl::localPosition(const QPointF& global, std::int64_t& x, std::int64_t& y) const {
    const gui::Window* window = Control::Window();
    QPoint offset;
    if (m_widget && window && window->widget()) {
        offset = m_widget->mapTo(window->widget(), QPoint(0, 0));
    }
    const std::int64_t originX = (window ? window->Left() : 0) + offset.x();
    const std::int64_t originY = (window ? window->Top() : 0) + offset.y();
    x = static_cast<std::int64_t>(std::floor(global.x())) - originX;
    y = static_cast<std::int64_t>(std::floor(global.y())) - originY;
}

} // namespace gui
