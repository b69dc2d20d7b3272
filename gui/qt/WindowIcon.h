#pragma once

namespace gui {

// Gives the application's windows the application's icon, read from the files the
// icon theme installs, in each size up to 128 pixels (the largest a window manager or
// task switcher shows; Qt writes them to _NET_WM_ICON on X11). A size whose file is
// missing, damaged or of another size is left out; with none, the windows keep the
// toolkit's icon.
//
// @code
//   QApplication app(argc, argv);
//   gui::SetWindowIconsFromTheme();   // before the first window is shown
// @endcode
void SetWindowIconsFromTheme();

} // namespace gui
