#pragma once

#include "engine/StoneColor.h"

#include <optional>

// Where the keyboard acts on the board: a cell that the arrow keys move, shown as a
// frame only while the keyboard is in use.
//
// The first key shows the cursor without moving it: where it was if it was only put
// away because the focus left the board, otherwise on the last stone placed, or on the
// center when there is none. The arrows then move it one cell; at the board's edge it
// stays, it does not wrap. Using the pointer hides it and forgets its place.
//
// @code
//   BoardCursor cursor;
//   cursor.Move(BoardCursor::Direction::Left, lastStone); // shows it on the last stone
//   cursor.Move(BoardCursor::Direction::Left, lastStone); // one cell left of it
//   cursor.PointerUsed();                                 // hidden
// @endcode
class BoardCursor {
public:
    static constexpr int kSide = 15;

    enum class Direction { Left, Right, Up, Down };

    bool Visible() const { return m_visible; }
    CellIndex Cell() const { return m_cell; }

    // Shows the cursor where the first key shows it.
    void Show(std::optional<CellIndex> lastStone);
    // One cell in that direction; a hidden cursor is shown instead, unmoved.
    void Move(Direction direction, std::optional<CellIndex> lastStone);
    // Hides the cursor and forgets its place.
    void PointerUsed();
    // Hides the cursor and keeps its place for the focus's return.
    void FocusLeft();

private:
    CellIndex m_cell = kCenterCell;
    bool m_visible = false;
    bool m_placeKept = false;
};
