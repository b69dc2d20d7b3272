#include "gui/Timer.h"
#include "gui/Runtime.h"
#include "gui/Window.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

class TimerWindow : public gui::Window {
public:
    gui::Timer* clock = nullptr;
    std::vector<qint64> ticks;
    QElapsedTimer since;

protected:
    void CreateControls() override {
        clock = &NewControl<gui::Timer>("clock");
        clock->setMode(gui::Timer::ModeOff);
        clock->setPeriod(60);
        clock->Action = [this](gui::Timer&) { ticks.push_back(since.elapsed()); };
    }
};

TEST(Timer, ModeTwoFiresEveryPeriodFromTheMomentItIsSetUntilModeZero) {
    TimerWindow w;
    w.setVisible(false);
    w.Constructor();
    QTest::qWait(150);
    EXPECT_TRUE(w.ticks.empty()) << "a timer in mode 0 never fires";

    w.since.start();
    w.clock->setMode(gui::Timer::ModeMultiple);
    QTest::qWait(100);
    w.clock->setMode(gui::Timer::ModeMultiple); // the same mode again keeps the rhythm
    QTest::qWait(170);
    w.clock->setMode(gui::Timer::ModeOff);
    const auto count = w.ticks.size();
    QTest::qWait(150);

    EXPECT_EQ(w.ticks.size(), count) << "no tick after mode 0";
    ASSERT_GE(count, 3u);
    EXPECT_LE(count, 5u);
    EXPECT_GE(w.ticks[0], 55) << "the first tick comes a Period after the mode is set";
    EXPECT_LT(w.ticks[0], 110);
    EXPECT_LT(w.ticks[1], 170) << "setting mode 2 again did not restart the period";
}

TEST(Timer, ModeOneFiresOnceAndFallsBackToOff) {
    TimerWindow w;
    w.setVisible(false);
    w.Constructor();
    w.since.start();
    w.clock->setMode(gui::Timer::ModeSingle);
    QTest::qWait(250);
    EXPECT_EQ(w.ticks.size(), 1u);
    EXPECT_EQ(w.clock->Mode(), gui::Timer::ModeOff);
}

TEST(Ticks, SixtyASecondOrFromTheInjectedClock) {
    const auto before = gui::Ticks();
    QTest::qWait(500);
    const auto elapsed = gui::Ticks() - before;
    EXPECT_GE(elapsed, 29);
    EXPECT_LE(elapsed, 40);
    gui::SetTickSource([] { return std::int64_t{1234}; });
    EXPECT_EQ(gui::Ticks(), 1234);
    gui::SetTickSource(nullptr);
    EXPECT_GE(gui::Ticks(), before + elapsed);
}

// The board minimises on two background presses less than 30 ticks apart, and the
// reference before the first press is 0: ticks counted from the program's start would
// make a first press in its first half second minimise the window.
TEST(Ticks, CountFromTheSystemsStartNotTheProgramsSoAFirstPressIsNoDoublePress) {
    gui::SetTickSource(nullptr);
    EXPECT_GE(gui::Ticks(), 30);
}

} // namespace
