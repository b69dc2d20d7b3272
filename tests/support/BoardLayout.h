#pragma once

// Where the board window's parts lie, in window coordinates, for the tests that press
// and read them. The real-window scripts read the same numbers from this file
// (layout.sh), so each stays on one line of the form "inline constexpr int Name = N;".
namespace BoardLayout {
inline constexpr int WindowWidth = 650;
inline constexpr int WindowHeight = 680;
// The first cell's top-left corner; cells are square and 15 to a row.
inline constexpr int BoardLeft = 25;
inline constexpr int BoardTop = 20;
inline constexpr int CellSize = 40;
inline constexpr int Columns = 15;
// The slider knob's centre while the window is opaque.
inline constexpr int SliderKnobX = 167;
inline constexpr int SliderKnobY = 637;
// A point on the reset button's caption.
inline constexpr int ResetX = 535;
inline constexpr int ResetY = 646;
// A point on the wooden edge left of the cells: the window's background.
inline constexpr int BackgroundX = 10;
inline constexpr int BackgroundY = 300;
// The puff-of-smoke window is a square of this side.
inline constexpr int PoofSize = 128;

constexpr int cellLeft(int cell) {
    return BoardLeft + CellSize * (cell % Columns);
}
constexpr int cellTop(int cell) {
    return BoardTop + CellSize * (cell / Columns);
}
constexpr int cellCenterX(int cell) {
    return cellLeft(cell) + CellSize / 2;
}
constexpr int cellCenterY(int cell) {
    return cellTop(cell) + CellSize / 2;
}

static_assert(cellCenterX(0) == 45 && cellCenterY(0) == 40);
static_assert(cellLeft(224) + CellSize <= WindowWidth && cellTop(224) + CellSize < SliderKnobY);
} // namespace BoardLayout
