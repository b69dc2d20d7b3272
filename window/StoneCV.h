#pragma once

#include "gui/Canvas.h"

#include <cstdint>
#include <functional>

// One board cell. It draws nothing of its own: the stone lying on it is its
// backdrop picture, set by the engine, and a press on it goes to the board window.
class StoneCV : public gui::Canvas {
public:
    std::int64_t m = 0;     // column
    std::int64_t n = 0;     // row
    std::int64_t value = 0; // the cell's code: 0 empty, 1 black, 2 white

    // The cell's own Open, raised at the end of its opening; the board window uses it
    // to give the cell the pointing hand.
    std::function<void(StoneCV&)> Open;

protected:
    void Event_Open() override;
};
