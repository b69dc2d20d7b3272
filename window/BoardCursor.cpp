/*
 * Keeps the keyboard cursor's cell and two flags. Show picks a start cell only when no place was
 * kept. Move clamps each step at the 15-cell edges. PointerUsed and FocusLeft both hide the
 * cursor, but differ in whether the next Show reuses the cell.
 */
#include "window/BoardCursor.h"

void BoardCursor::Show(std::optional<CellIndex> lastStone) {
    if (m_visible) {
        return;
    }
    if (!m_placeKept) {
        m_cell = lastStone && isCell(*lastStone) ? *lastStone : kCenterCell;
    }
    m_visible = true;
    m_placeKept = false;
}

void BoardCursor::Move(Direction direction, std::optional<CellIndex> lastStone) {
    if (!m_visible) {
        Show(lastStone);
        return;
    }
    // Cell 112 gives row 7, column 7.
    const CellIndex row = m_cell / kSide;
    const CellIndex column = m_cell % kSide;
    switch (direction) {
    case Direction::Left:
        m_cell -= column > 0 ? 1 : 0;
        break;
    case Direction::Right:
        m_cell += column < kSide - 1 ? 1 : 0;
        break;
    case Direction::Up:
        m_cell -= row > 0 ? kSide : 0;
        break;
    case Direction::Down:
        m_cell += row < kSide - 1 ? kSide : 0;
        break;
    }
}

void BoardCursor::PointerUsed() {
    m_visible = false;
    m_placeKept = false;
}

void BoardCursor::FocusLeft() {
    m_placeKept = m_visible || m_placeKept;
    m_visible = false;
}
