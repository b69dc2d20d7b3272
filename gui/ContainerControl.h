#pragma once

#include "gui/Color.h"
#include "gui/ControlOwner.h"
#include "gui/RectControl.h"

namespace gui {

// A group of controls placed as one control. A subclass builds itself in Layout
// and CreateControls, which run as soon as the container is created, and handles
// the events of its own controls in its own methods. When the window opens, the
// container's controls raise Open first, then the container itself.
//
// A press on the container's area beside its controls is taken by the container:
// it never reaches the window.
class ContainerControl : public RectControl, public ControlOwner {
public:
    ~ContainerControl() override;

    gui::Window& ownerWindow() override;

    // Designer data without an effect of its own.
    bool HasBackColor = false;
    Color BackColor;

protected:
    virtual void Layout() {}
    virtual void CreateControls() {}

    void attach(ControlOwner& owner) override;

private:
    QWidget* hostWidget() override;
    QWidget* createWidget(QWidget* parent) override;
    void raiseOpen() override;
};

} // namespace gui
