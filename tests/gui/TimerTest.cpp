#include "gui/Timer.h"
#include "gui/Runtime.h"
#include "gui/Window.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

#include <time.h>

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
    QTest::qWait(270);
    w.clock->setMode(gui::Timer::ModeOff);
    const qint64 ranFor = w.since.elapsed();
    const auto count = w.ticks.size();
    QTest::qWait(150);

    EXPECT_EQ(w.ticks.size(), count) << "no tick after mode 0";
    ASSERT_GE(count, 3u);
    EXPECT_LE(static_cast<qint64>(count), ranFor / 60) << "a tick came early";
    EXPECT_GE(w.ticks[0], 59) << "the first tick comes a Period after the mode is set";
    EXPECT_LT(w.ticks[0], 110);
}

// Setting the mode a timer already has keeps its rhythm. The first tick sets mode 2
// again 120 ms into a 200 ms period: kept, the next tick comes at the period's end,
// 80 ms later; restarted, a whole period later. A timer never fires early, so the
// restarted tick cannot come before 200 ms, and a loaded machine has 70 ms of room.
TEST(Timer, SettingTheSameModeAgainKeepsTheRhythm) {
    constexpr qint64 kPeriod = 200;
    TimerWindow w;
    w.setVisible(false);
    w.Constructor();
    w.clock->setPeriod(kPeriod);
    qint64 setAgainAt = -1;
    w.clock->Action = [&](gui::Timer& timer) {
        w.ticks.push_back(w.since.elapsed());
        if (w.ticks.size() == 1) {
            QElapsedTimer busy;
            busy.start();
            while (busy.elapsed() < kPeriod * 6 / 10) {
            }
            setAgainAt = w.since.elapsed();
            timer.setMode(gui::Timer::ModeMultiple);
        } else if (w.ticks.size() == 2) {
            timer.setMode(gui::Timer::ModeOff);
        }
    };
    w.since.start();
    w.clock->setMode(gui::Timer::ModeMultiple);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.ticks.size() >= 2; }, 2000)) << "the timer stopped ticking";

    const qint64 afterSetting = w.ticks[1] - setAgainAt;
    EXPECT_GE(afterSetting, 0);
    EXPECT_LT(afterSetting, kPeriod * 3 / 4)
        << "setting mode 2 again restarted the period: the tick came " << afterSetting << " ms after it, "
        << w.ticks[1] << " ms after the start";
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

// The system's monotonic clock in milliseconds, read apart from the code under test.
std::int64_t monotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1000000;
}

// Measured against the system's clock over the same span, so a loaded machine
// changes both alike: 80 a second or 50 would be 8 or 5 ticks off over half a second.
TEST(Ticks, SixtyASecondOrFromTheInjectedClock) {
    gui::SetTickSource(nullptr);
    const std::int64_t startMs = monotonicMs();
    const auto before = gui::Ticks();
    QTest::qWait(500);
    const auto elapsed = gui::Ticks() - before;
    const std::int64_t spanMs = monotonicMs() - startMs;
    EXPECT_NEAR(static_cast<double>(elapsed), static_cast<double>(spanMs) * 60 / 1000, 1.5)
        << "over " << spanMs << " ms";
    gui::SetTickSource([] { return std::int64_t{1234}; });
    EXPECT_EQ(gui::Ticks(), 1234);
    gui::SetTickSource(nullptr);
    EXPECT_GE(gui::Ticks(), before + elapsed);
}

// The board minimises on two background presses less than 30 ticks apart, and the
// reference before the first press is 0: ticks counted from the program's start would
// make a first press in its first half second minimise the window. The count is the
// system's monotonic clock itself, which no count from the program's start can equal:
// this process started well after the system.
TEST(Ticks, CountFromTheSystemsStartNotTheProgramsSoAFirstPressIsNoDoublePress) {
    gui::SetTickSource(nullptr);
    const std::int64_t expected = monotonicMs() * 60 / 1000;
    EXPECT_NEAR(static_cast<double>(gui::Ticks()), static_cast<double>(expected), 1.5);
    EXPECT_GE(gui::Ticks(), 30);
}

} // namespace
