// The floor the toolkit sets for the game's start-up: the least a Qt Widgets program
// does to show a window of the board's size. bench/startup.sh starts it side by side
// with the game and reports the game's start-up and memory against it.
//
// @code
//   build-bench/bin/bare_window    # a blank 650 x 680 window until it is closed
// @endcode

#include "tests/support/BoardLayout.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(BoardLayout::WindowWidth, BoardLayout::WindowHeight);
    window.show();
    return QApplication::exec();
}
