// The program's own start-up, driven from inside: a stand-in for the game's main()
// that runs QuorvelMain exactly as main() does, while an observer prints every
// start-up step and a script plays the game with real (offscreen) Qt mouse events.
// Tests run it as a child process, since start-up happens once per process.
//
//   app_scenario quit                   start, then choose File > Quit
//   app_scenario close                  start, then close the board window as the
//                                       desktop does, again during the quit animation
//                                       and once more after it
//   app_scenario fail-at STEP nil|std   raise at that start-up step
//   app_scenario walk                   use every picture and sound once, then quit
//
// stdout: "step NAME" per start-up step, "quit command" each time File > Quit's
// handler runs, "windows N", "toolkit 0|1" (whether the toolkit was initialised) and
// "board-size WIDTHxHEIGHT" at the finalisers, and after
// a walk "board DIGITS", "pictures CHARS" and "status TEXT". stderr: the program's
// own reports, with "== NAME" before each part of the walk.

#include "app/App.h"
#include "app/Startup.h"
#include "gui/Runtime.h"
#include "gui/RuntimeException.h"
#include "gui/Window.h"
#include "gui/qt/QtAccess.h"
#include "gui/qt/QtNativePlatform.h"
#include "tests/support/BoardLayout.h"
#include "window/MW.h"
#include "window/Resources.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

constexpr int kCenter = 112;

void out(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

void mark(const char* part) {
    std::fprintf(stderr, "== %s\n", part);
    std::fflush(stderr);
}

QWindow* board() {
    return gui::QtAccess::widget(MW::Instance())->windowHandle();
}

QPoint cellCenter(int cell) {
    return {BoardLayout::cellCenterX(cell), BoardLayout::cellCenterY(cell)};
}

void click(QPoint at) {
    QTest::mousePress(board(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(board(), Qt::LeftButton, {}, at);
    QTest::qWait(20);
}

void clickCell(int cell) {
    click(cellCenter(cell));
}

void pressReset() {
    click({BoardLayout::ResetX, BoardLayout::ResetY});
}

// Puts stones straight onto the cells, as a position to play from.
void place(std::initializer_list<int> cells, std::int64_t value) {
    MW& mw = MW::Instance();
    for (int cell : cells) {
        mw.Stone(cell)->value = value;
        mw.Stone(cell)->setBackdrop(value == 1 ? Black() : White());
    }
}

char pictureCode(const gui::Ref<gui::Picture>& picture) {
    if (!picture) {
        return '-';
    }
    if (picture == Black()) {
        return 'b';
    }
    if (picture == White()) {
        return 'w';
    }
    return 'o';
}

void printBoard() {
    MW& mw = MW::Instance();
    std::string values;
    std::string pictures;
    for (int i = 0; i < 225; ++i) {
        values += static_cast<char>('0' + mw.Stone(i)->value);
        pictures += pictureCode(mw.Stone(i)->Backdrop());
    }
    out("board " + values);
    out("pictures " + pictures);
    out("status " + mw.Lavels(0)->Text());
}

// Every picture and sound of the catalogue is asked for at least once: the hover
// pictures of the close and minimise buttons, a refused press (Boo), a move (Pchin,
// White, Black), the new-game button (WoodButton1, WoodButton0), the user's five
// (Pinpon), the computer's five (Wea and the five puff frames), the slider, and the
// About panel's icon and the help book.
void walk() {
    if (!QTest::qWaitForWindowExposed(board())) {
        out("not exposed");
    }
    mark("opened");
    // The pointer comes in over the board first: the first move into a window
    // enters the window only, not the button under it.
    QTest::mouseMove(board(), {300, 300});
    QTest::mouseMove(board(), {32, 23});
    QTest::mouseMove(board(), {300, 300});
    QTest::mouseMove(board(), {50, 23});
    QTest::mouseMove(board(), {300, 300});
    mark("refused");
    clickCell(0);
    mark("move");
    clickCell(kCenter + 1);
    printBoard();
    mark("reset");
    pressReset();
    mark("user-five");
    // Four white stones along row 6 ending at its right edge; the fifth completes them.
    place({100, 101, 102, 103}, 2);
    clickCell(104);
    out("user-five status " + MW::Instance().Lavels(0)->Text());
    pressReset();
    mark("mac-five");
    // Black holds four in row 7 with both ends open: the computer completes five.
    place({113, 114, 115}, 1);
    clickCell(127);
    out("mac-five status " + MW::Instance().Lavels(0)->Text());
    mark("poof");
    QTest::qWait(2500);
    mark("slider");
    const QPoint knob(BoardLayout::SliderKnobX, BoardLayout::SliderKnobY);
    QTest::mousePress(board(), Qt::LeftButton, {}, knob);
    QTest::mouseMove(board(), knob - QPoint(40, 0));
    QTest::mouseRelease(board(), Qt::LeftButton, {}, knob - QPoint(40, 0));
    mark("about");
    App::Instance().HandleMenuCommand("About");
    App::Instance().HandleMenuCommand("QuorvelHelp");
    QTest::qWait(20);
    mark("end");
    printBoard();
    App::Instance().HandleMenuCommand("FileQuit");
}

// The desktop's close request, as Qt's X11 platform delivers it to the board window.
void requestClose() {
    QCloseEvent request;
    QCoreApplication::sendEvent(board(), &request);
}

void closeAsTheDesktopDoes() {
    QTimer::singleShot(gui::QtNativePlatform::kFrameAnimationMs / 3, requestClose);
    requestClose();
    requestClose();
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string mode = argc > 1 ? argv[1] : "quit";
    const std::string failAt = mode == "fail-at" && argc > 2 ? argv[2] : "";
    const bool standardError = argc > 3 && std::string(argv[3]) == "std";

    SetStartupObserver([&](std::string_view step) {
        out("step " + std::string(step));
        if (step == failAt) {
            if (standardError) {
                throw std::runtime_error("start-up fault");
            }
            throw gui::NilObjectException();
        }
        if (step == "LateStartup") {
            App::Instance().AddMenuHandler("FileQuit", [] {
                out("quit command");
                return App::Instance().FileQuit_Action();
            });
        }
        if (step == "RuntimeRun") {
            if (mode == "walk") {
                QTimer::singleShot(0, walk);
            } else if (mode == "close") {
                QTimer::singleShot(0, closeAsTheDesktopDoes);
            } else {
                QTimer::singleShot(0, [] { App::Instance().HandleMenuCommand("FileQuit"); });
            }
        }
        if (step == "RuntimePerformFinalizers") {
            out("windows " + std::to_string(gui::AllWindows().size()));
            out(std::string("toolkit ") + (QCoreApplication::instance() ? "1" : "0"));
            if (MW* mw = gui::GetImplicitWindow<MW>()) {
                out("board-size " + std::to_string(mw->Width()) + "x" + std::to_string(mw->Height()));
            }
        }
    });
    return QuorvelMain();
}
