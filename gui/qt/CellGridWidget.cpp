/*
 * Implements the Qt side of CellGrid. CellGridWidget is an overlay, transparent to the mouse, that
 * lies over the grid's cells. It holds the keyboard focus, paints the focus frame at the grid's
 * cursor cell, and passes focus changes to the grid's FocusIn and FocusOut callbacks. CellGrid
 * creates and deletes the widget, registers it with KeyboardFocus, and keeps the cursor that the
 * widget paints from. Moving the cursor repaints only the old and new cells, and tells the
 * accessible grid which cell has focus when the grid has focus.
 */
#include "gui/qt/CellGridWidget.h"

#include "gui/CellGrid.h"
#include "gui/EventDispatch.h"
#include "gui/TabStop.h"
#include "gui/Window.h"
#include "gui/qt/AccessibleGrid.h"
#include "gui/qt/AccessibleWidgets.h"
#include "gui/qt/FocusMark.h"
#include "gui/qt/KeyboardFocus.h"
#include "gui/qt/QtAccess.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QPainter>

namespace gui {

CellGridWidget::CellGridWidget(CellGrid& grid, QWidget* parent) : QWidget(parent), m_grid(grid) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRect CellGridWidget::cellRect(int cell) const {
    // Cells are numbered row by row. In a grid of 3 columns with 20-pixel cells, cell 7 is column
    // 1, row 2, which gives (20, 40, 20, 20).
    return {m_cellSize * (cell % m_grid.Columns()), m_cellSize * (cell / m_grid.Columns()), m_cellSize, m_cellSize};
}

void CellGridWidget::paintEvent(QPaintEvent* /*event*/) {
    if (!m_grid.m_cursor) {
        return;
    }
    QPainter painter(this);
    FocusFrame::paint(painter, cellRect(*m_grid.m_cursor));
}

void CellGridWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Only Tab and Backtab count as keyboard focus. setFocus uses OtherFocusReason, so it reports
    // false.
    const bool byKeyboard = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (m_grid.FocusIn) {
        Dispatch("FocusIn", [&] { m_grid.FocusIn(byKeyboard); });
    }
}

void CellGridWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (m_grid.FocusOut) {
        Dispatch("FocusOut", [&] { m_grid.FocusOut(); });
    }
}

CellGrid::CellGrid(Window& window, int left, int top, int cellSize, int rows, int columns)
    : m_rows(rows), m_columns(columns) {
    InstallAccessibilityFactory();
    QWidget* host = QtAccess::widget(window);
    m_widget = new CellGridWidget(*this, host);
    m_widget->setCellSize(cellSize);
    // The widget measures exactly columns by rows cells, so the rectangle of every valid cell lies
    // inside it.
    m_widget->setGeometry(left, top, cellSize * columns, cellSize * rows);
    m_widget->show();
    // The widget is registered unmarked: the window's focus mark is not drawn around the whole
    // grid, because the grid draws its own cursor frame. With no KeyDown callback, the handler
    // returns false and the key goes on to Qt.
    KeyboardFocus::instance().add(
        m_widget, [this](const KeyPress& key) { return KeyDown && KeyDown(key); }, false);
    // When the keyboard stops being in use, the grid hears of it through PointerUsed.
    KeyboardFocus::instance().onInUseChanged(m_widget, [this](bool inUse) {
        if (!inUse && PointerUsed) {
            Dispatch("PointerUsed", [&] { PointerUsed(); });
        }
    });
}

CellGrid::~CellGrid() {
    // Deleting the widget emits destroyed, which removes it from KeyboardFocus and from the
    // accessibility table.
    delete m_widget;
}

void CellGrid::showCursor(int cell) {
    // An out-of-range cell is ignored and leaves the cursor where it was.
    if (cell < 0 || cell >= m_rows * m_columns) {
        return;
    }
    const std::optional<int> before = m_cursor;
    m_cursor = cell;
    if (before) {
        m_widget->update(m_widget->cellRect(*before));
    }
    m_widget->update(m_widget->cellRect(cell));
    // Only a focused grid moves the screen reader's focus to the cell.
    if (hasFocus()) {
        AccessibleGrid::focusCell(m_widget, cell);
    }
}

void CellGrid::hideCursor() {
    if (!m_cursor) {
        return;
    }
    // The old cell is repainted before the reset, because its rectangle is needed.
    m_widget->update(m_widget->cellRect(*m_cursor));
    m_cursor.reset();
}

bool CellGrid::hasFocus() const {
    return m_widget->hasFocus();
}

void CellGrid::setFocus() {
    m_widget->setFocus(Qt::OtherFocusReason);
}

void CellGrid::cellChanged(int cell) {
    AccessibleGrid::cellRenamed(m_widget, cell);
}

void CellGrid::announce(const std::string& message) {
    AccessibleGrid::announce(m_widget, QString::fromStdString(message));
}

TabStop::TabStop(const CellGrid& grid) : m_widget(grid.m_widget) {}

} // namespace gui
