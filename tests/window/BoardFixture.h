#pragma once

#include "tests/support/RecordingNativePlatform.h"
#include "window/MW.h"

#include <QPoint>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QWindow;

using Message = gui::RecordingNativePlatform::Message;

// The board window is one per process and lives until the process ends, so what it
// looked like right after it opened is taken once, before any test touches it.
struct Opening {
    std::array<std::int64_t, kCellCount> value{};
    std::array<std::int64_t, kCellCount> m{};
    std::array<std::int64_t, kCellCount> n{};
    std::array<gui::Ref<gui::Picture>, kCellCount> picture{};
    std::string status;
    bool playing = false;
    std::int64_t sliderValue = 0;
    std::int64_t knobLeft = 0;
    std::vector<Message> boardMessages; // sent to the board window's native window while it was built
    bool poofWindowExisted = false;
    int boardWindows = 0;
};
const Opening& OpeningState();

// Every native message of the run is recorded here; the board window's Ticks come
// from the test clock.
gui::RecordingNativePlatform& Native();
std::int64_t Clock();
void AdvanceClock(std::int64_t ticks);

// Creates the application, the recording platform and the board window; registered
// by the test main.
class BoardEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
};

// Every test starts from a fresh game on a window at (100, 50), with the pointer
// resting on the background, no recent background press, and the recording empty.
class BoardTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    MW& board = MW::Instance();
    QWindow* qwindow() const;

    // Real pointer events through Qt, in window coordinates.
    void press(QPoint at);
    void move(QPoint to);
    void release(QPoint at);
    void click(QPoint at);

    static QPoint cellCenter(CellIndex cell);
    // The centre of a control, in window coordinates (controls inside the slider included).
    QPoint centerOf(const gui::RectControl& control) const;
    // A resting place on the background: no control lies under it.
    static constexpr QPoint kBackground{620, 668};

    // 15 rows of '.', 'X' (black) and 'O' (white), blanks ignored; the game is on.
    void setBoard(std::string_view picture);
    // The cells' values drawn the same way, one row per line.
    std::string boardPicture() const;
    // A picture in the form boardPicture gives.
    static std::string rows(std::string_view picture);
    // The game's sounds that are playing now, by name in a fixed order ("Pchin Boo ...").
    static std::string soundsPlaying();
    // Messages to that native window since the test began.
    std::vector<Message> messagesTo(const gui::NativeWindow& handle) const;

private:
    bool m_buttonHeld = false;
};
