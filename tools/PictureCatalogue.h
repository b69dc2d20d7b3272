#pragma once

#include <QImage>
#include <QString>

#include <vector>

// Every picture the game ships, under the file name the game asks for.
class PictureCatalogue {
public:
    struct Entry {
        QString fileName;
        QImage image;
    };

    // At scale 2 each picture is drawn at twice its size, for HiDPI screens, under
    // its name with `@2x` before the extension.
    static std::vector<Entry> all(int scale);
    // The About panel's icon; not one of the game's pictures, but drawn with them.
    static Entry icon(int scale);
    // The application's icon at every size of the desktop's icon theme, each under its
    // path in a hicolor theme folder.
    static std::vector<Entry> applicationIcons();
};
