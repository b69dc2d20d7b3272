#pragma once

#include "engine/StoneColor.h"

#include <cstdint>
#include <string_view>

// What a cell shows. The engine only ever sets one of these; it never reads a picture back.
enum class CellPicture {
    None,  // no picture: the board drawing shows through the cell
    Black,
    White,
};

enum class SoundName {
    Pchin,  // a stone is placed
    Boo,    // a press is refused
    Pinpon, // the user's line ends the game
    Wea,    // the computer completes five
};

// Every effect the engine has outside its own state goes through this interface.
// The board window implements it over its cells, status label and sounds; tests
// implement it over a plain board that records what happened, in order.
class BoardView {
public:
    virtual ~BoardView() = default;

    // Cell access; the engine asks only for cells 0..224 (see isCell).
    virtual std::int64_t cellValue(CellIndex cell) const = 0;
    // Setting a value changes nothing on screen; pictures are set separately.
    virtual void setCellValue(CellIndex cell, std::int64_t value) = 0;
    virtual void setCellBackdrop(CellIndex cell, CellPicture picture) = 0;
    virtual void refreshCell(CellIndex cell) = 0;

    virtual void setStatusText(std::string_view text) = 0;

    // Starts the sound and returns at once. Throws when the sound failed to load;
    // the engine lets that end the turn at the step it was on.
    virtual void playSound(SoundName sound) = 0;

    // Starts the puff of smoke at (x, y) from the board window's top-left corner.
    virtual void showPoofAnimation(std::int64_t x, std::int64_t y) = 0;

    virtual std::int64_t windowWidth() const = 0;
    virtual std::int64_t windowHeight() const = 0;
};
