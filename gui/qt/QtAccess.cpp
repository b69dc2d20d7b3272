/*
 * Reaches into Window and RectControl for their Qt widgets and native release on behalf of callers
 * outside them.
 */
#include "gui/qt/QtAccess.h"

#include "gui/RectControl.h"
#include "gui/Window.h"

namespace gui {

WindowWidget* QtAccess::widget(const Window& window) {
    return window.m_widget;
}

QWidget* QtAccess::widget(const RectControl& control) {
    return control.widget();
}

void QtAccess::releaseNative(Window& window) {
    window.releaseNative();
}

} // namespace gui
