#pragma once

#include "gui/Canvas.h"

// A picture button: its look is its backdrop, swapped by the board window's
// handlers on hover and press, and its action is in those handlers too.
class ButtonCanvas : public gui::Canvas {};
