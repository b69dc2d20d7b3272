#pragma once

#include "gui/Canvas.h"

#include <cstdint>

// One board cell. It draws nothing of its own: the stone lying on it is its
// backdrop picture, set by the engine, and a press on it goes to the board window.
class StoneCV : public gui::Canvas {
public:
    std::int64_t m = 0;     // column
    std::int64_t n = 0;     // row
    std::int64_t value = 0; // the cell's code: 0 empty, 1 black, 2 white

protected:
    // Sets the cell up, then raises Open: the board window's handler gives the cell
    // the pointing hand.
    void Event_Open() override;
};
