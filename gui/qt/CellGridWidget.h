#pragma once

#include <QWidget>

namespace gui {

class CellGrid;

// The widget of a CellGrid: lies over the cells, lets every press through to them,
// takes the keyboard focus and draws the cursor frame.
class CellGridWidget : public QWidget {
public:
    CellGridWidget(CellGrid& grid, QWidget* parent);

    CellGrid& grid() const { return m_grid; }
    int cellSize() const { return m_cellSize; }
    void setCellSize(int size) { m_cellSize = size; }
    // The cell's rectangle in the widget.
    QRect cellRect(int cell) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    CellGrid& m_grid;
    int m_cellSize = 1;
};

} // namespace gui
