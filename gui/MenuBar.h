#pragma once

#include "gui/MenuItem.h"

namespace gui {

// The root of a menu bar: its children are the menus.
class MenuBar : public MenuItem {};

} // namespace gui
