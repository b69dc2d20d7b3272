#pragma once

#include "PictureCatalogue.h"

#include <QImage>

#include <vector>

// Pictures for judging the artwork by eye, never shipped: a contact sheet of every
// picture (small ones enlarged, on a checkerboard so transparency shows) and the
// board window as a player sees it, composed from the pictures at their real places.
class PreviewSheet {
public:
    static QImage contactSheet(const std::vector<PictureCatalogue::Entry>& pictures,
                               const PictureCatalogue::Entry& icon,
                               const std::vector<PictureCatalogue::Entry>& applicationIcons);
    // At scale 2 from the twice-size pictures, as a HiDPI screen shows the window.
    static QImage screenshot(const std::vector<PictureCatalogue::Entry>& pictures, int scale);
    // The help book as a rich-text view lays it out (Qt's HTML subset), at a given width.
    static QImage helpPage(const QString& htmlPath, int width);
};
