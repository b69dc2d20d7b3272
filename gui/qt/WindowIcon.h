#pragma once

namespace gui {

// Gives every ordinary top-level window (the board, the help viewer, the About panel;
// not the puff of smoke) the application's icon in each size the icon theme has
// (_NET_WM_ICON on X11), read from the same files the theme installs. Sizes whose file
// is missing or unreadable are left out; with none, a window keeps the toolkit's icon.
//
// Each window gets it a quarter of a second after its first paint, so that neither
// the window's showing nor the window manager's work on it waits for the icon. The
// pictures are decoded and written to the X server a band of rows at a time and not
// kept: the toolkit's own window icon would hold all nine decoded (the largest 512
// pixels square) for the whole run and copy them once more to send them.
//
// @code
//   QApplication app(argc, argv);
//   gui::SetWindowIconsFromTheme();   // before the first window is shown
// @endcode
void SetWindowIconsFromTheme();

} // namespace gui
