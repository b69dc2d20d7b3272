#pragma once

namespace gui {

// The application's icon on every window (_NET_WM_ICON on X11), in each size the
// icon theme has, read from the same files the theme installs. Sizes whose file is
// missing or unreadable are left out; with none, the windows keep no icon.
void SetWindowIconFromTheme();

// The same, once the first window has been exposed and painted: decoding nine
// pictures, the largest 512 pixels square, is no reason to show the board later.
void SetWindowIconAfterFirstPaint();

} // namespace gui
