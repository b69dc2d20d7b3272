#pragma once

#include "gui/MenuItem.h"

namespace gui {

// An item about the application itself (its About item).
class ApplicationMenuItem : public MenuItem {
public:
    Role role() const override { return Role::About; }
};

} // namespace gui
