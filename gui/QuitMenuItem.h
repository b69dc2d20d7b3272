#pragma once

#include "gui/MenuItem.h"

namespace gui {

// The item that quits the application.
class QuitMenuItem : public MenuItem {
public:
    Role role() const override { return Role::Quit; }
};

} // namespace gui
