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

    static std::vector<Entry> all();
    // The application's icon; not one of the game's pictures, but drawn with them.
    static Entry icon();
};
