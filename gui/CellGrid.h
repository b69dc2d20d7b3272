#pragma once

#include "gui/KeyPress.h"

#include <functional>
#include <optional>
#include <string>

namespace gui {

class CellGridWidget;
class Window;

// The keyboard's and the screen reader's view of a grid of equal cells lying in a
// window, such as a board. It covers the cells without taking a single press from
// them, takes the keyboard focus like a control, draws a cursor frame around one cell
// when asked, and is read by assistive technologies as a table whose cells are named
// by CellName. Cells are numbered row by row from the top-left one, from 0.
//
// @code
//   auto grid = std::make_unique<gui::CellGrid>(window, 25, 20, 40, 15, 15);
//   grid->CellName = [](int cell) { return "H8 空き"; };
//   grid->KeyDown = [&](const gui::KeyPress& key) { ...; grid->showCursor(112); return true; };
// @endcode
class CellGrid {
public:
    CellGrid(Window& window, int left, int top, int cellSize, int rows, int columns);
    ~CellGrid();
    CellGrid(const CellGrid&) = delete;
    CellGrid& operator=(const CellGrid&) = delete;

    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }

    // The cursor frame: shown around a cell, or hidden. While the grid has the focus,
    // a screen reader is told that the focus moved to the cursor's cell.
    void showCursor(int cell);
    void hideCursor();
    std::optional<int> cursor() const { return m_cursor; }
    bool hasFocus() const;
    // Gives the grid the keyboard focus.
    void setFocus();

    // What a screen reader reads: the table's name and each cell's name.
    std::string Name;
    std::function<std::string(int cell)> CellName;
    // Tells screen readers that a cell's name changed.
    void cellChanged(int cell);
    // Has a screen reader say the message now, as the focus moving to a place of that
    // name, without moving the keyboard focus; the cursor's next move comes back to
    // the cells. Nothing is built or sent while no screen reader listens.
    void announce(const std::string& message);

    // Keys typed while the grid has the focus; false passes the key on to the window.
    std::function<bool(const KeyPress&)> KeyDown;
    // The grid took the focus (byKeyboard: by Tab or Shift+Tab) or lost it.
    std::function<void(bool byKeyboard)> FocusIn;
    std::function<void()> FocusOut;
    // The pointer moved or pressed over one of the program's windows after keys were
    // typed: the keyboard is no longer in use.
    std::function<void()> PointerUsed;

private:
    friend class CellGridWidget;
    friend class TabStop;

    CellGridWidget* m_widget = nullptr;
    int m_rows;
    int m_columns;
    std::optional<int> m_cursor;
};

} // namespace gui
