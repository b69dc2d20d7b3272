#pragma once

class QWidget;

namespace gui {

struct Accessibility;

// What screen readers read of our windows, through Qt's accessibility interfaces and
// its AT-SPI bridge. Qt asks the factory for an interface only when an assistive
// technology reads the program, so none of this is built otherwise.
//
// Read through the factory:
//  - a window lists as its children only what a listener can use: the controls that
//    have a description, cell grids and labels lying on the window; the cells under a
//    grid and the captions on buttons, which only decorate, are left out;
//  - a described control is a push button (action "press") or a slider (a value);
//  - a cell grid is a table whose cells are built at the first question about them.

// Installs the factory once. Qt's widget factory, installed when QApplication is made,
// would be asked first if ours were installed before it.
void InstallAccessibilityFactory();
// The description the factory reads for that widget; it lives as long as the widget.
void DescribeWidget(QWidget* widget, const Accessibility& description);

} // namespace gui
