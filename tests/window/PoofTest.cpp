// The puff of smoke: its window, the starter and the frame stepper on the board's timer.

#include "BoardFixture.h"

#include "app/PoofWindow.h"
#include "app/ZaveruModule.h"
#include "engine/StatusTexts.h"
#include "gui/qt/QtAccess.h"
#include "window/Resources.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// The PoofWindow is a single instance shared by every test. SetUp therefore puts it back into its
// between-runs state: hidden and with no picture. It also clears the recorded native messages so
// that each test sees only the messages it caused.
class PoofTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // As between two runs: the window exists, hidden, with no picture.
        poof.Hide();
        poof.setBackdrop(nullptr);
        Native().messages.clear();
    }
    // Calls the board's timer action directly, so each call is one frame step without waiting for
    // the real timer period.
    void tick() { board.poofTimer_Action(*board.poofTimer); }
    bool shown() const { return gui::QtAccess::widget(poof)->isVisible(); }

    PoofWindow& poof = PoofWindow::Instance();
};

// The expected state after one tick: whether the window is visible, its backdrop, the board's
// poofCount and the raw timer mode.
struct Frame {
    int tick;
    bool shown;
    gui::Ref<gui::Picture> picture;
    std::int64_t countAfter;
    std::int64_t modeAfter;
};

// On ticks 1 to 5 the frames poof0 to poof4 are shown, with the count rising from 1 to 5 and the
// mode staying at 2. The sixth tick ends the run: the window is hidden, it has no picture, the
// count is 0 and the mode is 0.
std::vector<Frame> timeline() {
    return {{1, true, poof0(), 1, 2}, {2, true, poof1(), 2, 2}, {3, true, poof2(), 3, 2},
            {4, true, poof3(), 4, 2}, {5, true, poof4(), 5, 2}, {6, false, nullptr, 0, 0}};
}

// The starter places the window at the board's position plus the given point; the default board is
// at (100, 50), so (500, 20) gives (600, 70). It only arms the timer, leaving the window hidden
// with a count of 0 until the first tick.
TEST_F(PoofTest, TheStarterPlacesTheWindowAndTheTicksShowFiveFramesThenHideIt) {
    ZaveruModule::ShowsPoofAnimation(500, 20);
    EXPECT_EQ(poof.Left(), 600);
    EXPECT_EQ(poof.Top(), 70);
    EXPECT_EQ(board.poofTimer->Mode(), gui::Timer::ModeMultiple);
    EXPECT_EQ(board.poofCount, 0);
    EXPECT_FALSE(shown());
    for (const Frame& f : timeline()) {
        tick();
        EXPECT_EQ(shown(), f.shown) << "tick " << f.tick;
        EXPECT_EQ(poof.Backdrop(), f.picture) << "tick " << f.tick;
        EXPECT_EQ(board.poofCount, f.countAfter) << "tick " << f.tick;
        EXPECT_EQ(board.poofTimer->Mode(), f.modeAfter) << "tick " << f.tick;
    }
    // The run hides the window but never moves it.
    EXPECT_EQ(poof.Left(), 600);
    EXPECT_EQ(poof.Top(), 70);
}

// After two ticks the board moves to (40, 30). The second start then places the window at 40 + 325
// = 365 and 30 + 340 = 370. It keeps count 2, frame poof1 and the running timer.
TEST_F(PoofTest, AStartDuringARunMovesTheWindowAndTheRunGoesOn) {
    ZaveruModule::ShowsPoofAnimation(500, 20);
    tick();
    tick();
    board.setLeft(40);
    board.setTop(30);
    ZaveruModule::ShowsPoofAnimation(325, 340);
    EXPECT_EQ(poof.Left(), 365);
    EXPECT_EQ(poof.Top(), 370);
    EXPECT_EQ(board.poofCount, 2);
    EXPECT_EQ(board.poofTimer->Mode(), gui::Timer::ModeMultiple);
    EXPECT_TRUE(shown());
    EXPECT_EQ(poof.Backdrop(), poof1());
    // The remaining ticks, 3 to 6, continue from count 2 as if no restart had happened.
    for (const Frame& f : timeline()) {
        if (f.tick <= 2) {
            continue;
        }
        tick();
        EXPECT_EQ(poof.Backdrop(), f.picture) << "tick " << f.tick;
        EXPECT_EQ(board.poofCount, f.countAfter) << "tick " << f.tick;
    }
    EXPECT_FALSE(shown());
}

TEST_F(PoofTest, ANewGameLeavesARunningPuffOfSmokeAlone) {
    ZaveruModule::ShowsPoofAnimation(500, 20);
    tick();
    tick();
    // BCanvas(3) is the new-game button. It resets the status text but leaves the poof state
    // untouched.
    click(centerOf(*board.BCanvas(3)));
    EXPECT_EQ(board.Lavels(0)->Text(), StatusText::GameStart);
    EXPECT_EQ(board.poofCount, 2);
    EXPECT_EQ(board.poofTimer->Mode(), gui::Timer::ModeMultiple);
    EXPECT_TRUE(shown());
    EXPECT_EQ(poof.Backdrop(), poof1());
}

TEST_F(PoofTest, ACounterOutsideTheFramesEndsTheRun) {
    // Values past the last frame, negative values and the largest int64 are each treated as the
    // end of a run.
    for (std::int64_t count :
         {std::int64_t{5}, std::int64_t{9}, std::int64_t{-1}, std::numeric_limits<std::int64_t>::max()}) {
        // Each case re-arms a visible mid-run state with poof2, so the reset that follows can only
        // come from the counter.
        poof.Show();
        poof.setBackdrop(poof2());
        board.poofTimer->setMode(gui::Timer::ModeMultiple);
        board.poofCount = count;
        tick();
        EXPECT_FALSE(shown()) << count;
        EXPECT_FALSE(poof.Backdrop()) << count;
        EXPECT_EQ(board.poofCount, 0) << count;
        EXPECT_EQ(board.poofTimer->Mode(), gui::Timer::ModeOff) << count;
    }
}

// The real timer, once: the first frame a period after the start, then one frame per
// period, and the window gone after the sixth tick.
TEST_F(PoofTest, TheBoardsTimerStepsTheFramesEvery350Milliseconds) {
    EXPECT_EQ(board.poofTimer->Period(), 350);
    ZaveruModule::ShowsPoofAnimation(500, 20);
    // 250 ms is shorter than the 350 ms period, so the first frame must not have appeared yet.
    QTest::qWait(250);
    EXPECT_FALSE(shown());
    EXPECT_EQ(board.poofCount, 0);

    // Polling sees each frame many times, so only changes of picture are recorded. The 4000 ms
    // bound covers the six periods (2100 ms) with margin.
    std::vector<gui::Picture*> seen;
    const bool ended = QTest::qWaitFor(
        [&] {
            gui::Picture* now = poof.Backdrop().get();
            if (now && (seen.empty() || seen.back() != now)) {
                seen.push_back(now);
            }
            return board.poofTimer->Mode() == gui::Timer::ModeOff;
        },
        4000);
    ASSERT_TRUE(ended);
    EXPECT_EQ(seen, (std::vector<gui::Picture*>{poof0().get(), poof1().get(), poof2().get(), poof3().get(),
                                                poof4().get()}));
    EXPECT_FALSE(shown());
    EXPECT_EQ(board.poofCount, 0);
}

TEST_F(PoofTest, EveryPaintMakesTheWindowSeeThroughAgain) {
    poof.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gui::QtAccess::widget(poof)));
    Native().messages.clear();
    gui::QtAccess::widget(poof)->update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messagesTo(poof.Handle()).empty(); }, 2000));
    std::vector<std::string> selectors;
    for (const Message& m : messagesTo(poof.Handle())) {
        selectors.push_back(m.selector);
    }
    const std::vector<std::string> once{"setBackgroundColor:", "setOpaque:", "invalidateShadow"};
    // A paint may happen more than once, so the messages must be whole repeats of the three-step
    // sequence, in order.
    ASSERT_EQ(selectors.size() % once.size(), 0u);
    for (std::size_t i = 0; i < selectors.size(); ++i) {
        EXPECT_EQ(selectors[i], once[i % once.size()]) << i;
    }
}

// Checks the single instance, its 128-by-128 size, the frameless flag and the pointing-hand
// cursor.
TEST_F(PoofTest, ThePoofWindowIsOneFramelessWindowOf128By128) {
    EXPECT_EQ(&PoofWindow::Instance(), &poof);
    EXPECT_EQ(gui::QtAccess::widget(poof)->size(), QSize(128, 128));
    EXPECT_TRUE(gui::QtAccess::widget(poof)->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(gui::QtAccess::widget(poof)->cursor().shape(), Qt::PointingHandCursor);
}

} // namespace
