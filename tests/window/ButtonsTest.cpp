// The picture buttons through real pointer events: hover pictures, the new game,
// and what the close and minimise buttons send to the native window.

#include "BoardFixture.h"

#include "engine/StatusTexts.h"
#include "gui/Runtime.h"
#include "gui/qt/QtAccess.h"
#include "window/Resources.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using ButtonTest = BoardTest;

// A fresh game: only row 8, column 8 (index 7 × 15 + 7 = 112) holds black.
constexpr std::string_view kFresh = R"(
...............
...............
...............
...............
...............
...............
...............
.......X.......
...............
...............
...............
...............
...............
...............
...............)";

// In each case a stone is first played on 113 so that the board differs from a fresh one. The
// press must only show the pressed picture, and the new game must arrive at the release, even when
// the release is off the button.
TEST_F(ButtonTest, TheNewGameComesAtTheReleaseWhereverItHappens) {
    enum class Place { Button, Caption, Background, Cell, OutsideTheWindow };
    // OutsideTheWindow falls out of the switch to (700, 700), which lies beyond the 650 × 680
    // window.
    const auto at = [this](Place place) {
        switch (place) {
        case Place::Button:
            return centerOf(*board.BCanvas(3));
        case Place::Caption:
            return centerOf(*board.Lavels(1));
        case Place::Background:
            return kBackground;
        case Place::Cell:
            return cellCenter(0);
        case Place::OutsideTheWindow:
            break;
        }
        return QPoint(700, 700);
    };
    struct Case {
        const char* what;
        Place pressAt;
        Place releaseAt;
    } cases[] = {
        {"on the button", Place::Button, Place::Button},
        {"pressed on the button, released on the background", Place::Button, Place::Background},
        {"pressed on the button, released on a cell", Place::Button, Place::Cell},
        {"pressed on its caption, released outside the window", Place::Caption, Place::OutsideTheWindow},
    };
    for (const Case& c : cases) {
        board.NewGame();
        click(cellCenter(113));
        // A value of 2 confirms that the click played a white stone before the button is tried.
        ASSERT_EQ(board.Stone(113)->value, 2) << c.what;
        const std::string midGame = boardPicture();

        const QPoint from = at(c.pressAt);
        const QPoint to = at(c.releaseAt);
        press(from);
        // While the button is held, only its picture changes; the position is still the mid-game
        // one.
        EXPECT_EQ(board.BCanvas(3)->Backdrop(), WoodButton1()) << c.what;
        EXPECT_EQ(boardPicture(), midGame) << c.what;
        // The move comes before the release, so Qt sees the pointer travel to the release point
        // first.
        move(to);
        release(to);

        // After the release: a fresh position, the start status, empty line and select strings,
        // oldThree at 0, and the button back to its resting picture and caption.
        EXPECT_EQ(boardPicture(), rows(kFresh)) << c.what;
        EXPECT_EQ(board.Stone(112)->Backdrop(), Black()) << c.what;
        EXPECT_FALSE(board.Stone(113)->Backdrop()) << c.what;
        EXPECT_EQ(board.Lavels(0)->Text(), StatusText::GameStart) << c.what;
        EXPECT_TRUE(board.playing) << c.what;
        EXPECT_TRUE(board.lineString.empty() && board.selectString.empty()) << c.what;
        EXPECT_EQ(board.oldThree, 0) << c.what;
        EXPECT_EQ(board.BCanvas(3)->Backdrop(), WoodButton0()) << c.what;
        EXPECT_EQ(board.Lavels(1)->Text(), "リセット") << c.what;
    }
}

// Only buttons 0 and 1 get a hover picture. For 2 and 3 the over and away pictures are the normal
// ones, and every button that is not hovered must keep its normal picture.
TEST_F(ButtonTest, HoverPicturesOnlyOnCloseAndMinimize) {
    struct Case {
        std::int64_t button;
        gui::Ref<gui::Picture> over;
        gui::Ref<gui::Picture> away;
    } cases[] = {
        {0, rButtonX(), rButton()},
        {1, yButtonD(), yButton()},
        {2, gButton(), gButton()},
        {3, WoodButton0(), WoodButton0()},
    };
    const gui::Ref<gui::Picture> normal[] = {rButton(), yButton(), gButton(), WoodButton0()};
    for (const Case& c : cases) {
        move(centerOf(*board.BCanvas(c.button)));
        for (std::int64_t b = 0; b < 4; ++b) {
            EXPECT_EQ(board.BCanvas(b)->Backdrop(), b == c.button ? c.over : normal[b])
                << c.button << " over, " << b;
        }
        move(kBackground);
        EXPECT_EQ(board.BCanvas(c.button)->Backdrop(), c.away) << c.button;
    }
}

// The pointer never touches the background between buttons, so leaving one control and entering
// the next must both be handled by that single move.
TEST_F(ButtonTest, MovingStraightFromCloseToMinimizeSwapsBothPictures) {
    move(centerOf(*board.BCanvas(0)));
    move(centerOf(*board.BCanvas(1)));
    EXPECT_EQ(board.BCanvas(0)->Backdrop(), rButton());
    EXPECT_EQ(board.BCanvas(1)->Backdrop(), yButtonD());
    move(centerOf(*board.BCanvas(2)));
    EXPECT_EQ(board.BCanvas(1)->Backdrop(), yButton());
}

TEST_F(ButtonTest, TheInertButtonDoesNothing) {
    click(cellCenter(113));
    const std::string before = boardPicture();
    const std::string status = board.Lavels(0)->Text();
    // Cleared after the move, so only what the click on button 2 sends is checked.
    Native().messages.clear();
    click(centerOf(*board.BCanvas(2)));
    EXPECT_EQ(boardPicture(), before);
    EXPECT_EQ(board.Lavels(0)->Text(), status);
    EXPECT_TRUE(Native().messages.empty());
    EXPECT_FALSE(gui::QtAccess::widget(board)->isMinimized());
}

TEST_F(ButtonTest, TheMinimizeButtonSendsTheBoardWindowIntoTheDockAndLeavesTheGame) {
    // A stone is played first, so the test can show the minimise leaves a game in progress
    // unchanged.
    click(cellCenter(113));
    const std::string before = boardPicture();
    Native().messages.clear();
    click(centerOf(*board.BCanvas(1)));
    const auto sent = messagesTo(board.Handle());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].selector, "miniaturize:");
    EXPECT_EQ(boardPicture(), before);
    EXPECT_TRUE(board.playing);
}

// The close button runs the quit animation and then ends the event loop; ending the
// loop must not end this process, and the next test needs a loop that runs again.
TEST_F(ButtonTest, TheCloseButtonRunsTheQuitAnimationThenEndsTheEventLoop) {
    // An odd left edge makes the frame easy to trace. x is 37 + 162.5, and the width 325 is half
    // of 650, so the shrunken frame stays centred horizontally; its height 340 is half of 680.
    board.setLeft(37);
    board.setTop(200);
    press(centerOf(*board.BCanvas(0)));
    release(centerOf(*board.BCanvas(0)));

    const auto sent = messagesTo(board.Handle());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].selector, "setFrame:display:animate:");
    EXPECT_EQ(sent[0].args, (std::vector<double>{37 + 162.5, -340, 325, 340, 1, 1}));

    // A loop that was told to quit does not start; the watchdog ends it otherwise.
    bool watchdogFired = false;
    QTimer::singleShot(2000, [&] {
        watchdogFired = true;
        QCoreApplication::exit(0);
    });
    // The close already asked the loop to quit, so RuntimeRun is expected to return before the
    // two-second watchdog.
    gui::RuntimeRun();
    EXPECT_FALSE(watchdogFired);

    // The application loop is run once more, ended by a zero-delay timer, and then a fresh
    // QEventLoop must still run a queued call; otherwise later tests would have no working loop.
    gui::RuntimePerformInitializers();
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    QEventLoop loop;
    bool ran = false;
    QTimer::singleShot(0, &loop, [&] {
        ran = true;
        loop.quit();
    });
    loop.exec();
    EXPECT_TRUE(ran) << "the event loop no longer runs after the close button";
}

} // namespace
