#include "gui/ContainerControl.h"

#include "gui/EventDispatch.h"

#include <QMouseEvent>
#include <QWidget>

namespace gui {
namespace {

// The container's own area: it takes the presses that miss its controls, so that
// they never reach the window beneath.
class ContainerWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
};

} // namespace

ContainerControl::~ContainerControl() {
    releaseControls();
}

gui::Window& ContainerControl::ownerWindow() {
    return *Control::Window();
}

QWidget* ContainerControl::hostWidget() {
    return widget();
}

QWidget* ContainerControl::createWidget(QWidget* parent) {
    return new ContainerWidget(parent);
}

void ContainerControl::attach(ControlOwner& owner) {
    RectControl::attach(owner);
    Layout();
    CreateControls();
}

void ContainerControl::raiseOpen() {
    openControls();
    Dispatch("Open", [this] { Event_Open(); });
}

} // namespace gui
