#pragma once

#include <QString>

// Where the tests find the files: the Resources folder the game loads from (the
// build's copy), the committed source folder, and optionally a folder freshly
// written by the generators. Set from the command line by main().
struct ResourceFolders {
    static QString shipped;     // --resources=<build>/Resources
    static QString source;      // --source=<repository>/resources
    static QString regenerated; // --regenerated=<folder>, empty when the generators are not built
    static QString icons;       // --icons=<repository>/dist/icons/hicolor, the application's icons

    static QString shippedFile(const QString& name) { return shipped + "/" + name; }
};
