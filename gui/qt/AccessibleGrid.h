#pragma once

#include <QString>

class QAccessibleInterface;

namespace gui {

class CellGridWidget;

// A cell grid as screen readers read it: a table of rows × columns cells named by the
// grid, each built at the first question about it. What follows the cursor is told
// only while an assistive technology listens.
QAccessibleInterface* NewGridAccessible(CellGridWidget* grid);

namespace AccessibleGrid {
// The cursor moved to the cell while the grid has the focus.
void focusCell(CellGridWidget* grid, int cell);
void cellRenamed(CellGridWidget* grid, int cell);
// A message that is read as the focus moving onto it.
void announce(CellGridWidget* grid, const QString& message);
} // namespace AccessibleGrid

} // namespace gui
