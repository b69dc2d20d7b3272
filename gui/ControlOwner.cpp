/*
 * Holds every adopted control in creation order, attaches each to its owner, and opens or releases
 * them together.
 */
#include "gui/ControlOwner.h"

namespace gui {

ControlOwner::~ControlOwner() = default;

void ControlOwner::adopt(const std::shared_ptr<Control>& control) {
    m_controls.push_back(control);
    control->attach(*this);
}

void ControlOwner::openControls() {
    for (const auto& control : m_controls) {
        control->raiseOpen();
    }
}

void ControlOwner::releaseControls() {
    // Drops the owner's shared references.
    m_controls.clear();
}

} // namespace gui
