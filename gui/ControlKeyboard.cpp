// The keyboard and assistive-technology side of controls and windows; the Qt work is
// in qt/KeyboardFocus and qt/AccessibleWidgets.

#include "gui/RectControl.h"
#include "gui/TabStop.h"
#include "gui/Window.h"
#include "gui/qt/AccessibleWidgets.h"
#include "gui/qt/KeyboardFocus.h"
#include "gui/qt/QtAccess.h"

#include <QWidget>

namespace gui {
namespace {

// Registers the window's KeyDown with KeyboardFocus once per top-level widget. The marker property
// on that widget records that this was done, so repeated calls from setFocusable and setTabOrder
// add no second handler. Without a widget nothing happens.
void takeWindowKeys(Window& window) {
    QWidget* top = QtAccess::widget(window);
    if (!top || top->property("quorvelKeys").toBool()) {
        return;
    }
    top->setProperty("quorvelKeys", true);
    KeyboardFocus::instance().addWindow(top, [&window](const KeyPress& key) { return window.Event_KeyDown(key); });
}

} // namespace

// The flag is stored before the widget check, so it is kept even when no widget exists yet.
void RectControl::setFocusable(bool focusable) {
    m_focusable = focusable;
    QWidget* w = widget();
    if (!w) {
        return;
    }
    if (!focusable) {
        w->setFocusPolicy(Qt::NoFocus);
        return;
    }
    // The key counts as handled only when a KeyDown handler is set and that handler returns true.
    KeyboardFocus::instance().add(
        w, [this](const KeyPress& key) { return KeyDown && KeyDown(*this, key); }, true);
    // A focusable control also makes its window take keys, so the window's Event_KeyDown is
    // registered as well.
    if (Window()) {
        takeWindowKeys(*Window());
    }
}

// The description is stored even without a widget. The factory is installed before the widget is
// described.
void RectControl::setAccessibility(Accessibility description) {
    m_accessibility = std::make_unique<Accessibility>(std::move(description));
    if (QWidget* w = widget()) {
        InstallAccessibilityFactory();
        DescribeWidget(w, *m_accessibility);
    }
}

TabStop::TabStop(const RectControl& control) : m_widget(QtAccess::widget(control)) {}

void Window::setTabOrder(const std::vector<TabStop>& stops) {
    takeWindowKeys(*this);
    // Chains each stop to the next: for stops A, B, C, Qt gets A→B and then B→C. A pair in which
    // either widget is null is skipped.
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (stops[i - 1].widget() && stops[i].widget()) {
            QWidget::setTabOrder(stops[i - 1].widget(), stops[i].widget());
        }
    }
}

} // namespace gui
