#pragma once

class QWidget;

namespace gui {

class CellGrid;
class RectControl;

// A part of a window that the keyboard focus can move to: a focusable control or a
// cell grid.
class TabStop {
public:
    TabStop(const RectControl& control);
    TabStop(const CellGrid& grid);

    QWidget* widget() const { return m_widget; }

private:
    QWidget* m_widget;
};

} // namespace gui
