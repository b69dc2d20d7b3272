/*
 * Forwards a label's mouse events to the control it lies in, moving each event's position into
 * that control's coordinates.
 */
#include "gui/qt/LabelWidget.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace gui {

void LabelWidget::forward(QMouseEvent* event) {
    event->accept();
    QWidget* control = parentWidget();
    if (!control || control->isWindow()) {
        return;
    }
    // Only the local position is mapped; the scene and global positions and the buttons stay as
    // they were.
    QMouseEvent copy(event->type(), mapToParent(event->position()), event->scenePosition(),
                     event->globalPosition(), event->button(), event->buttons(), event->modifiers(),
                     event->pointingDevice());
    QCoreApplication::sendEvent(control, &copy);
}

} // namespace gui
