#pragma once

#include "gui/Accessibility.h"
#include "gui/Control.h"
#include "gui/KeyPress.h"
#include "gui/MouseCursor.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace gui {

// A control with a place on screen: a rectangle inside its window or container.
// Left and Top are measured from the top-left corner of that window or container.
class RectControl : public Control {
public:
    RectControl();
    ~RectControl() override;

    std::int64_t Left() const { return m_left; }
    std::int64_t Top() const { return m_top; }
    std::int64_t Width() const { return m_width; }
    std::int64_t Height() const { return m_height; }
    void setLeft(std::int64_t left);
    void setTop(std::int64_t top);
    void setWidth(std::int64_t width);
    void setHeight(std::int64_t height);

    bool Visible() const { return m_visible; }
    void setVisible(bool visible);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // The cursor while the pointer is over the control.
    const gui::MouseCursor& MouseCursor() const { return m_cursor; }
    void setMouseCursor(const gui::MouseCursor& cursor);

    // Puts the control inside another control of the same owner, as a caption lies
    // on its button: it is drawn over that control and clipped to it, and it moves
    // with it. Left and Top stay measured from the owner's corner.
    void setParent(RectControl& parent);
    // The control this one lies in; null for a control placed on its owner.
    RectControl* Parent() const { return m_parent; }

    // Asks for a repaint; with eraseBackground what lies beneath is drawn first
    // (controls are always drawn over their background here, so both are the same).
    void Refresh(bool eraseBackground = true);

    // Designer data without an effect of its own in this library.
    bool Transparent = true;
    bool EraseBackground = true;
    bool DoubleBuffer = false;
    bool AcceptFocus = false;
    bool AcceptTabs = false;
    bool AutoDeactivate = true;
    bool UseFocusRing = false;
    bool TabStop = true;
    bool LockLeft = false;
    bool LockTop = false;
    bool LockRight = false;
    bool LockBottom = false;
    std::int64_t TabIndex = 0;
    std::int64_t TabPanelIndex = 0;
    std::string HelpTag;
    std::string InitialParent;

    // Raised when the pointer enters or leaves the control.
    std::function<void(RectControl&)> MouseEnter;
    std::function<void(RectControl&)> MouseExit;

    // Keyboard use, off by default. A focusable control takes the keyboard focus by
    // Tab and Shift+Tab, shows a focus mark while the keyboard is in use, and raises
    // KeyDown for each key typed while it has the focus; answering false passes the
    // key on to its window.
    void setFocusable(bool focusable);
    bool Focusable() const { return m_focusable; }
    std::function<bool(RectControl&, const KeyPress&)> KeyDown;

    // What assistive technologies are told of the control; a control without a
    // description is left out of what they read.
    void setAccessibility(Accessibility description);
    const Accessibility* accessibility() const { return m_accessibility.get(); }

protected:
    // Raise MouseEnter and MouseExit; the control's Qt widget calls them.
    virtual void Event_MouseEnter();
    virtual void Event_MouseExit();

    // The Qt widget the control is drawn with; null before it is created, and once
    // Qt has deleted it with its parent.
    QWidget* widget() const;
    void attach(ControlOwner& owner) override;

private:
    friend class QtAccess;

    // Creates the Qt widget on the owner's host widget.
    virtual QWidget* createWidget(QWidget* parent) = 0;
    // Applies what was set before the widget existed.
    virtual void widgetCreated() {}
    void placeWidget();

    // The widget behind a guarded pointer, which Qt clears when it deletes the widget.
    struct Native;
    std::unique_ptr<Native> m_native;
    RectControl* m_parent = nullptr;
    std::int64_t m_left = 0;
    std::int64_t m_top = 0;
    std::int64_t m_width = 100;
    std::int64_t m_height = 100;
    bool m_visible = true;
    bool m_enabled = true;
    gui::MouseCursor m_cursor = gui::MouseCursor::StandardPointer;
    bool m_focusable = false;
    std::unique_ptr<Accessibility> m_accessibility;
};

} // namespace gui
