// The board window's own mouse handling: dragged by its background, minimised by a
// double press on it, and deaf to presses that land on its controls.

#include "BoardFixture.h"
#include "gui/qt/QtAccess.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

using BackgroundMouse = BoardTest;

constexpr QPoint kTopStrip{300, 8}; // background above the board, right of the small buttons

TEST_F(BackgroundMouse, ADragMovesTheWindowByThePointersMovement) {
    struct Case {
        const char* what;
        QPoint pressAt;
        std::vector<QPoint> steps; // the pointer's moves, in screen pixels
    } cases[] = {
        {"one step down and right", kTopStrip, {{10, 15}}},
        {"up and left, then back down", kBackground, {{-40, -5}, {3, -60}}},
        {"steps that return to the start", kTopStrip, {{25, 0}, {0, -25}, {-25, 25}}},
        {"a long step right and a little up", kTopStrip, {{150, -10}}},
        {"no movement", kBackground, {{0, 0}}},
    };
    for (const Case& c : cases) {
        board.setLeft(200);
        board.setTop(120);
        AdvanceClock(1000);
        QPoint pointer = c.pressAt + QPoint(200, 120); // on the screen
        press(c.pressAt);
        QPoint expected(200, 120);
        for (const QPoint& step : c.steps) {
            pointer += step;
            expected += step;
            move(pointer - QPoint(static_cast<int>(board.Left()), static_cast<int>(board.Top())));
            EXPECT_EQ(QPoint(static_cast<int>(board.Left()), static_cast<int>(board.Top())), expected)
                << c.what;
        }
        release(pointer - QPoint(static_cast<int>(board.Left()), static_cast<int>(board.Top())));
        EXPECT_EQ(gui::QtAccess::widget(board)->geometry().topLeft(), expected) << c.what;
        EXPECT_EQ(board.downX, c.pressAt.x()) << c.what;
        EXPECT_EQ(board.downY, c.pressAt.y()) << c.what;
    }
}

// Where the window manager moves windows for their programs, the drag is handed to it
// at the pointer's first real motion, and the program moves the window no more; the
// window manager's moves are then the window's Left and Top, which the puff of smoke
// and the quit animation start from. Where it cannot, the program moves the window at
// every motion, as it always did.
TEST_F(BackgroundMouse, TheWindowManagerTakesTheDragOverAtTheFirstRealMotionWhereItCan) {
    for (const bool managerMoves : {true, false}) {
        SCOPED_TRACE(managerMoves ? "the window manager moves windows" : "it does not");
        int handOvers = 0;
        gui::QtAccess::widget(board)->systemMove = [&] {
            ++handOvers;
            return managerMoves;
        };
        board.setLeft(200);
        board.setTop(120);
        AdvanceClock(1000);
        press(kTopStrip);
        // A motion that ends where the press was (the pointer moved less than a pixel).
        board.Event_MouseDrag(kTopStrip.x(), kTopStrip.y());
        EXPECT_EQ(handOvers, 0) << "a press that has not moved was handed over";

        move(kTopStrip + QPoint(10, 15));
        EXPECT_EQ(handOvers, 1);
        const QPoint first = managerMoves ? QPoint(200, 120) : QPoint(210, 135);
        EXPECT_EQ(QPoint(static_cast<int>(board.Left()), static_cast<int>(board.Top())), first);
        EXPECT_EQ(gui::QtAccess::widget(board)->geometry().topLeft(), first);

        // The pointer 30 pixels right of the pressed point, in the window's coordinates.
        move(kTopStrip + QPoint(30, 0));
        EXPECT_EQ(handOvers, managerMoves ? 1 : 2);
        EXPECT_EQ(board.Left(), managerMoves ? 200 : 240)
            << "the program moved a window the window manager moves";
        if (managerMoves) {
            qwindow()->setPosition(340, 260); // the window manager's move, as X reports it
            QCoreApplication::processEvents();
            EXPECT_EQ(QPoint(static_cast<int>(board.Left()), static_cast<int>(board.Top())),
                      QPoint(340, 260));
        }
        release(kTopStrip + QPoint(30, 0));
        const QPoint at(static_cast<int>(board.Left()), static_cast<int>(board.Top()));

        // A second press soon after still minimises, and moves nothing.
        AdvanceClock(20);
        click(kBackground);
        EXPECT_TRUE(gui::QtAccess::widget(board)->isMinimized());
        EXPECT_EQ(QPoint(static_cast<int>(board.Left()), static_cast<int>(board.Top())), at);
        gui::QtAccess::widget(board)->showNormal();
    }
}

TEST_F(BackgroundMouse, TwoPressesLessThan30TicksApartMinimize) {
    struct Case {
        std::int64_t gap;
        bool minimized;
    } cases[] = {{0, true}, {29, true}, {30, false}, {31, false}, {600, false}};
    for (const Case& c : cases) {
        gui::QtAccess::widget(board)->showNormal();
        AdvanceClock(1000);
        const std::int64_t first = Clock();
        click(kTopStrip);
        EXPECT_FALSE(gui::QtAccess::widget(board)->isMinimized()) << c.gap;
        EXPECT_EQ(board.doubleClick, static_cast<double>(first));
        AdvanceClock(c.gap);
        click(kBackground);
        EXPECT_EQ(gui::QtAccess::widget(board)->isMinimized(), c.minimized) << c.gap;
        // The second press is the reference for the next one, minimising or not.
        EXPECT_EQ(board.doubleClick, static_cast<double>(Clock())) << c.gap;
        EXPECT_EQ(board.downX, kBackground.x()) << c.gap;
        EXPECT_EQ(board.downY, kBackground.y()) << c.gap;
    }
}

// A user's double click reaches the widgets as a press and then a double-click event.
TEST_F(BackgroundMouse, ADoubleClickOnTheBackgroundMinimizes) {
    QTest::mouseDClick(qwindow(), Qt::LeftButton, {}, kTopStrip);
    EXPECT_TRUE(gui::QtAccess::widget(board)->isMinimized());
}

TEST_F(BackgroundMouse, APressOnAControlIsNoBackgroundPress) {
    const auto& slider = *board.CustomSulider1;
    const QPoint sliderCorner = centerOf(slider) - QPoint(50, 13); // the slider is 100 × 27
    struct Case {
        const char* what;
        QPoint at;
    } cases[] = {
        {"the black stone", cellCenter(112)},
        {"an empty cell far from the stones", cellCenter(0)},
        {"the inert button", centerOf(*board.BCanvas(2))},
        {"the minimise button", centerOf(*board.BCanvas(1))},
        {"the new-game button's caption", centerOf(*board.Lavels(1))},
        {"the status text", centerOf(*board.Lavels(0))},
        {"the slider's knob", centerOf(*slider.SliderHeadCV)},
        {"the slider's track beside the knob", sliderCorner + QPoint(30, 10)},
        {"the slider's scale caption", sliderCorner + QPoint(40, 23)},
    };
    int handOvers = 0;
    gui::QtAccess::widget(board)->systemMove = [&] { return ++handOvers > 0; };
    for (const Case& c : cases) {
        gui::QtAccess::widget(board)->showNormal();
        board.setLeft(100);
        board.setTop(50);
        AdvanceClock(1000);
        const std::int64_t reference = Clock();
        click(kTopStrip);

        AdvanceClock(100);
        press(c.at);
        move(c.at + QPoint(30, -20));
        release(c.at + QPoint(30, -20));
        EXPECT_EQ(board.Left(), 100) << c.what;
        EXPECT_EQ(board.Top(), 50) << c.what;
        EXPECT_EQ(handOvers, 0) << c.what << " started a drag by the window manager";
        EXPECT_EQ(board.downX, kTopStrip.x()) << c.what;
        EXPECT_EQ(board.downY, kTopStrip.y()) << c.what;
        EXPECT_EQ(board.doubleClick, static_cast<double>(reference)) << c.what;

        // Had the control's press counted, this one would come 10 ticks after it.
        AdvanceClock(10);
        click(kBackground);
        EXPECT_FALSE(gui::QtAccess::widget(board)->isMinimized()) << c.what;
    }
}

} // namespace
