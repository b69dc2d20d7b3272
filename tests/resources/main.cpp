/*
 * Fills ResourceFolders' four static paths from the command line, then runs every registered test.
 * The variables are set before Google Test and Qt start, and Google Test reads its own flags
 * first.
 */
#include "ResourceFolders.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

QString ResourceFolders::shipped;
QString ResourceFolders::source;
QString ResourceFolders::regenerated;
QString ResourceFolders::icons;

int main(int argc, char** argv) {
    // No screen and no sound card needed: the files are only decoded.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // InitGoogleTest removes the flags it recognises from argv and lowers argc, so the loop below
    // sees only the rest.
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the bytes after the prefix as UTF-8; "--icons=/a/b" gives "/a/b".
        const auto value = [&](std::string_view prefix) {
            return QString::fromUtf8(arg.substr(prefix.size()).data(),
                                     static_cast<qsizetype>(arg.size() - prefix.size()));
        };
        // Unknown arguments are skipped, a repeated option keeps its last value, and an absent one
        // leaves its folder empty.
        if (arg.starts_with("--resources=")) {
            ResourceFolders::shipped = value("--resources=");
        } else if (arg.starts_with("--source=")) {
            ResourceFolders::source = value("--source=");
        } else if (arg.starts_with("--regenerated=")) {
            ResourceFolders::regenerated = value("--regenerated=");
        } else if (arg.starts_with("--icons=")) {
            ResourceFolders::icons = value("--icons=");
        }
    }
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
