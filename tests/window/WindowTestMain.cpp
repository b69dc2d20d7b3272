#include "BoardFixture.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

// The widgets need a QApplication for the whole run. Run by hand, the tests still use
// the offscreen platform and the silent audio driver.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    testing::AddGlobalTestEnvironment(new BoardEnvironment);
    return RUN_ALL_TESTS();
}
