/*
 * Shows a cell grid widget to Qt's accessibility layer as a table whose cells are small objects,
 * built on first request and registered with QAccessible by id. GridAccessible is the widget's own
 * interface: it keeps one id slot per cell, 0 until that cell is asked for, plus at most one
 * message object that takes the reader's focus when announce runs. The AccessibleGrid functions
 * look up that interface and do nothing unless accessibility is active and the interface is a
 * GridAccessible, so the widget can call them at any time. Focus lives in flags on the parts:
 * focusCell and announce clear every built cell's flag before setting one.
 */
#include "gui/qt/AccessibleGrid.h"

#include "gui/CellGrid.h"
#include "gui/EventDispatch.h"
#include "gui/qt/CellGridWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace gui {
namespace {

// What a grid's own leaf objects (its cells, its messages) have in common: no widget
// of their own, no children, the grid as their parent, and a focused state the grid sets.
class GridPartAccessible : public QAccessibleInterface {
public:
    // m_grid is a QPointer, so a part that outlives the widget reports itself invalid and returns
    // empty values instead of reaching a deleted widget.
    explicit GridPartAccessible(CellGridWidget* grid) : m_grid(grid) {}

    bool isValid() const override { return !m_grid.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The grid's interface is looked up on each call, so a part holds no pointer to it.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_grid.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    // Set and cleared only by GridAccessible's focusCell and announce; state() reports it as it
    // stands.
    bool focused = false;

protected:
    QPointer<CellGridWidget> m_grid;
};

// One cell of a grid: a table cell named by the grid.
class CellAccessible : public GridPartAccessible, public QAccessibleTableCellInterface {
public:
    CellAccessible(CellGridWidget* grid, int cell) : GridPartAccessible(grid), m_cell(cell) {}

    // Only Name has a value: the grid's CellName callback is asked through Dispatch. The result is
    // empty when the widget is gone or no callback is set.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !m_grid || !m_grid->grid().CellName) {
            return {};
        }
        const CellGrid& grid = m_grid->grid();
        return QString::fromStdString(Dispatch("CellName", [&] { return grid.CellName(m_cell); }));
    }
    QRect rect() const override {
        if (!m_grid) {
            return {};
        }
        // cellRect is in widget coordinates, and readers want screen coordinates, so only the
        // top-left corner is mapped and the size is kept.
        const QRect r = m_grid->cellRect(m_cell);
        return {m_grid->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.focused = focused;
        return s;
    }
    // Only the table-cell interface is offered; the static_cast selects the matching base, since
    // this class has two.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Cells are numbered row by row: with 5 columns, cell 12 is row 12/5 = 2, column 12%5 = 2.
    int columnIndex() const override { return m_grid ? m_cell % m_grid->grid().Columns() : 0; }
    int rowIndex() const override { return m_grid ? m_cell / m_grid->grid().Columns() : 0; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // The table is the grid's interface, the same object that parent() returns.
    QAccessibleInterface* table() const override { return parent(); }

private:
    int m_cell;
};

// A message read as a place the focus moves to: Orca 43 speaks the name of whatever
// takes the focus, while Qt 6.4 has no event that announces a text by itself.
class MessageAccessible : public GridPartAccessible {
public:
    MessageAccessible(CellGridWidget* grid, QString message) : GridPartAccessible(grid), m_message(std::move(message)) {}

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_message : QString(); }
    // A message has no place of its own, so it reports the whole grid's area on screen.
    QRect rect() const override { return m_grid ? QRect(m_grid->mapToGlobal(QPoint(0, 0)), m_grid->size()) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.focused = focused;
        s.readOnly = true;
        return s;
    }

private:
    QString m_message;
};

// A cell grid: a table of rows × columns cells.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // One id slot per cell, all 0, because cell() builds cells lazily; the count is taken from
    // Rows × Columns once, here.
    explicit GridAccessible(CellGridWidget* grid)
        : QAccessibleWidget(grid, QAccessible::Table), m_grid(grid),
          m_cells(static_cast<std::size_t>(grid->grid().Rows() * grid->grid().Columns()), 0) {}
    // Releases each cell that was built and any current message through the QAccessible registry,
    // by id.
    ~GridAccessible() override {
        for (QAccessible::Id id : m_cells) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
        dropMessage();
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QString::fromStdString(m_grid->grid().Name) : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        // The grid counts as focused only while the widget has the focus, no cursor cell exists
        // and no message holds it; otherwise focusChild names the part that does.
        s.focused = m_grid->hasFocus() && !m_grid->grid().cursor() && !m_messageFocused;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    int childCount() const override { return static_cast<int>(m_cells.size()); }
    QAccessibleInterface* child(int index) const override { return cell(index); }
    // Compares the child's id with the cell slots; the message is not among them, so its index is
    // -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) {
            return -1;
        }
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
        const auto at = std::find(m_cells.begin(), m_cells.end(), id);
        return at == m_cells.end() ? -1 : static_cast<int>(at - m_cells.begin());
    }
    // A focused message wins; otherwise the cursor cell while the widget has the focus, else null.
    QAccessibleInterface* focusChild() const override {
        if (m_messageFocused && m_message != 0) {
            return QAccessible::accessibleInterface(m_message);
        }
        const auto cursor = m_grid->grid().cursor();
        return m_grid->hasFocus() && cursor ? cell(*cursor) : nullptr;
    }
    // Cells are squares of cellSize pixels: with size 20 and 4 columns, point (45, 30) is row
    // 30/20 = 1, column 45/20 = 2, cell 1*4 + 2 = 6.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = m_grid->mapFromGlobal(QPoint(x, y));
        if (!m_grid->rect().contains(at)) {
            return nullptr;
        }
        const int size = m_grid->cellSize();
        return cell(at.y() / size * m_grid->grid().Columns() + at.x() / size);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Range-checks row and column, then uses the same row-by-row index as rowIndex and
    // columnIndex.
    QAccessibleInterface* cellAt(int row, int column) const override {
        const CellGrid& g = m_grid->grid();
        if (row < 0 || row >= g.Rows() || column < 0 || column >= g.Columns()) {
            return nullptr;
        }
        return cell(row * g.Columns() + column);
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return m_grid->grid().Columns(); }
    int rowCount() const override { return m_grid->grid().Rows(); }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // Out-of-range indexes give null. m_cells is mutable so that const queries can fill a slot; a
    // built cell stays registered until the grid's interface is destroyed.
    QAccessibleInterface* cell(int index) const {
        if (index < 0 || index >= static_cast<int>(m_cells.size())) {
            return nullptr;
        }
        QAccessible::Id& id = m_cells[static_cast<std::size_t>(index)];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(new CellAccessible(m_grid, index));
        }
        return QAccessible::accessibleInterface(id);
    }

    // Drops any message first so that focusChild falls back to the cursor cell. Unbuilt cells
    // start unfocused, so only built ones need clearing. An out-of-range index leaves no part
    // focused and sends no event.
    void focusCell(int index) {
        dropMessage();
        for (QAccessible::Id id : m_cells) {
            if (id != 0) {
                static_cast<CellAccessible*>(QAccessible::accessibleInterface(id))->focused = false;
            }
        }
        auto* target = static_cast<CellAccessible*>(cell(index));
        if (!target) {
            return;
        }
        target->focused = true;
        QAccessibleEvent event(target, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }

    void announce(const QString& message) {
        for (QAccessible::Id id : m_cells) {
            if (id != 0) {
                static_cast<CellAccessible*>(QAccessible::accessibleInterface(id))->focused = false;
            }
        }
        // A new object for each message: a reader says nothing when the focus
        // "moves" to where it already is.
        const QAccessible::Id previous = m_message;
        auto* shown = new MessageAccessible(m_grid, message);
        shown->focused = true;
        m_message = QAccessible::registerAccessibleInterface(shown);
        m_messageFocused = true;
        QAccessibleEvent event(shown, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
        // The old message is released only after the new one has the focus and its focus event has
        // been sent.
        if (previous != 0) {
            QAccessible::deleteAccessibleInterface(previous);
        }
    }

    // index must lie within the slot range: it indexes m_cells directly, before any check.
    void renamed(int index) {
        if (m_cells[static_cast<std::size_t>(index)] == 0) {
            return; // never read, so nobody holds its old name
        }
        auto* target = static_cast<CellAccessible*>(cell(index));
        // Orca 43 fails on a name change of the focused object; that cell is spoken
        // again with the message that follows the move.
        if (target->focused) {
            return;
        }
        QAccessibleEvent event(target, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }

private:
    // Clears the message flag and releases the message's registration, returning its id to 0, so
    // focusChild and state go back to cells and grid.
    void dropMessage() {
        m_messageFocused = false;
        if (m_message != 0) {
            QAccessible::deleteAccessibleInterface(m_message);
            m_message = 0;
        }
    }

    QPointer<CellGridWidget> m_grid;
    // One registered id per cell in row-by-row order; 0 means the cell was never built.
    mutable std::vector<QAccessible::Id> m_cells;
    // Id of the current message object; 0 when there is none.
    QAccessible::Id m_message = 0;
    bool m_messageFocused = false;
};

// Skips the query entirely while accessibility is inactive, so nothing is built when no assistive
// technology listens. The dynamic_cast yields null for any other interface of the widget.
GridAccessible* gridInterface(CellGridWidget* grid) {
    if (!grid || !QAccessible::isActive()) {
        return nullptr;
    }
    return dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(grid));
}

} // namespace

// Builds a new interface for the widget on each call, with no cells built yet.
QAccessibleInterface* NewGridAccessible(CellGridWidget* grid) {
    return new GridAccessible(grid);
}

namespace AccessibleGrid {

// The cell index is passed on unchecked; focusCell ignores one out of range.
void focusCell(CellGridWidget* grid, int cell) {
    if (GridAccessible* iface = gridInterface(grid)) {
        iface->focusCell(cell);
    }
}

// Sends a name change only for a cell a reader has already seen and that is not focused.
void cellRenamed(CellGridWidget* grid, int cell) {
    if (GridAccessible* iface = gridInterface(grid)) {
        iface->renamed(cell);
    }
}

// Replaces any earlier message, which a reader then no longer sees.
void announce(CellGridWidget* grid, const QString& message) {
    if (GridAccessible* iface = gridInterface(grid)) {
        iface->announce(message);
    }
}

} // namespace AccessibleGrid
} // namespace gui
