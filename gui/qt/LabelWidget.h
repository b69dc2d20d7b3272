#pragma once

#include <QLabel>

namespace gui {

// The Qt side of a Label: QLabel's own drawing, and the presses handed on.
//
// A press on a label belongs to the control the label lies in (a caption's press is
// its button's): the label hands the press, its drag and its release on to that
// control. A label placed on the window itself keeps its presses: they are no
// presses on the window's background. A secondary press is left to Qt's context
// menu event, which travels up to the window.
//
// @code
//   auto* label = new gui::LabelWidget(parentControl);
//   label->setText(QStringLiteral("黒番！！"));   // a press on it reaches parentControl
// @endcode
class LabelWidget : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent* event) override { forward(event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { forward(event); }
    void mouseMoveEvent(QMouseEvent* event) override { forward(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { forward(event); }

private:
    void forward(QMouseEvent* event);
};

} // namespace gui
