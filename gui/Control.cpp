/*
 * attach records the owner and its window; Open reaches the owner's handler through Dispatch.
 */
#include "gui/Control.h"

#include "gui/ControlOwner.h"
#include "gui/EventDispatch.h"

namespace gui {

void Control::Event_Open() {
    if (Open) {
        Open(*this);
    }
}

void Control::attach(ControlOwner& owner) {
    m_owner = &owner;
    m_window = &owner.ownerWindow();
}

void Control::raiseOpen() {
    Dispatch("Open", [this] { Event_Open(); });
}

} // namespace gui
