/*
 * Sets up the shared harness for the board tests: a process-wide recording native platform, a
 * manual tick clock, a one-time snapshot of the board as it first opened, and a per-test fixture
 * that puts the game and window back into a known state. BoardEnvironment::SetUp must run before
 * any BoardTest, because it installs the platform and the clock that every fixture reads and calls
 * MW::Instance() before any test does. The fixture's helpers send real Qt pointer events to the
 * board's QWindow and turn cell indices into window coordinates. Boards are drawn as 15-character
 * rows of '.', 'X' and 'O', so whole positions can be compared as strings.
 */
#include "BoardFixture.h"

#include "app/PoofWindow.h"
#include "gui/NativePlatform.h"
#include "gui/Runtime.h"
#include "gui/qt/QtAccess.h"
#include "tests/support/BoardLayout.h"
#include "window/Resources.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

// Pairs a printable name with the accessor that returns the sound, so SetUp and soundsPlaying can
// walk all four in one loop.
struct NamedSound {
    const char* name;
    gui::Ref<gui::Sound> (*sound)();
};
// The order of this array is the order in which soundsPlaying lists the names.
constexpr std::array<NamedSound, 4> kSounds{
    {{"Pchin", Pchin}, {"Boo", Boo}, {"Pinpon", Pinpon}, {"Wea", Wea}}};

// Function-local statics are built on first use, so these can be read from any translation unit
// without depending on static initialisation order.
Opening& opening() {
    static Opening state;
    return state;
}

std::int64_t& testTicks() {
    // Far from 0, so the first press on the background is no double press.
    static std::int64_t ticks = 100000;
    return ticks;
}

// Copies each cell's fields and picture, the status text and the slider state. It keeps only the
// recorded messages whose receiver has the board's native handle as its address, and counts the
// live windows that dynamic_cast to MW.
Opening snapshot(MW& board) {
    Opening o;
    for (CellIndex i = 0; i < kCellCount; ++i) {
        const auto& cell = board.Stone(i);
        const auto at = static_cast<std::size_t>(i);
        o.value[at] = cell->value;
        o.m[at] = cell->m;
        o.n[at] = cell->n;
        o.picture[at] = cell->Backdrop();
    }
    o.status = board.Lavels(0)->Text();
    o.playing = board.playing;
    o.sliderValue = board.CustomSulider1->Value;
    o.knobLeft = board.CustomSulider1->SliderHeadCV->Left();
    const void* handle = &board.Handle();
    for (const Message& message : Native().messages) {
        if (message.receiver == handle) {
            o.boardMessages.push_back(message);
        }
    }
    o.poofWindowExisted = gui::GetImplicitWindow<PoofWindow>() != nullptr;
    for (gui::Window* window : gui::AllWindows()) {
        o.boardWindows += dynamic_cast<MW*>(window) != nullptr ? 1 : 0;
    }
    return o;
}

} // namespace

const Opening& OpeningState() {
    return opening();
}

gui::RecordingNativePlatform& Native() {
    static gui::RecordingNativePlatform platform;
    return platform;
}

std::int64_t Clock() {
    return testTicks();
}

void AdvanceClock(std::int64_t ticks) {
    testTicks() += ticks;
}

void BoardEnvironment::SetUp() {
    // Installed before the board window first asks for its native window, so every
    // message of its life is recorded.
    gui::SetNativePlatform(&Native());
    // The lambda reads the counter on every call, so AdvanceClock takes effect at once.
    gui::SetTickSource([] { return testTicks(); });
    // A null Black() stops the environment before the board is built; a board built without its
    // pictures would make every test fail less clearly.
    ASSERT_TRUE(Black()) << "the pictures are missing: is Resources beside the test's bin folder?";
    MW& board = MW::Instance();
    // Taken here, before any test runs, so boardMessages holds exactly the messages the platform
    // recorded while the window was built.
    opening() = snapshot(board);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gui::QtAccess::widget(board)));
}

QWindow* BoardTest::qwindow() const {
    return gui::QtAccess::widget(board)->windowHandle();
}

void BoardTest::SetUp() {
    if (gui::QtAccess::widget(board)->isMinimized()) {
        gui::QtAccess::widget(board)->showNormal();
    }
    // Qt's own move: the offscreen platform has no window manager to hand a drag to.
    gui::QtAccess::widget(board)->systemMove = nullptr;
    board.setLeft(100);
    board.setTop(50);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gui::QtAccess::widget(board)));
    // Leaving whatever control the pointer rests on restores a hover picture.
    move(kBackground);

    // A fixed random source makes the computer's replies the same in every test.
    board.Rnd = [] { return 0.0; };
    board.NewGame();
    // Resets all four button pictures, because a previous test may have left a hover or pressed
    // picture behind.
    board.BCanvas(0)->setBackdrop(rButton());
    board.BCanvas(1)->setBackdrop(yButton());
    board.BCanvas(2)->setBackdrop(gButton());
    board.BCanvas(3)->setBackdrop(WoodButton0());
    // Knob at 80 with Value 100 is the state the window opens with, as the opening snapshot shows.
    board.CustomSulider1->SliderHeadCV->setLeft(80);
    board.CustomSulider1->Value = 100;

    // Stops any puff animation left over from an earlier win and hides its window, so it cannot
    // change backdrops during this test.
    board.poofTimer->setMode(gui::Timer::ModeOff);
    board.poofCount = 0;
    if (PoofWindow* poof = gui::GetImplicitWindow<PoofWindow>()) {
        poof->setBackdrop(nullptr);
        poof->Hide();
    }

    // Every sound must exist, and each one is stopped so that soundsPlaying starts out empty.
    for (const NamedSound& s : kSounds) {
        ASSERT_TRUE(s.sound()) << s.name;
        s.sound()->Stop();
    }

    // Moves the clock well past the previous test's last press, so a first press here cannot join
    // an earlier one. The recording is cleared afterwards, so messagesTo sees only this test's
    // messages.
    AdvanceClock(10000);
    Native().messages.clear();
}

void BoardTest::TearDown() {
    // A button left down by a failed assertion is released, so the held state does not carry into
    // the next test.
    if (m_buttonHeld) {
        release(kBackground);
    }
}

void BoardTest::press(QPoint at) {
    QTest::mousePress(qwindow(), Qt::LeftButton, {}, at);
    m_buttonHeld = true;
}

void BoardTest::move(QPoint to) {
    QTest::mouseMove(qwindow(), to);
}

void BoardTest::release(QPoint at) {
    QTest::mouseRelease(qwindow(), Qt::LeftButton, {}, at);
    m_buttonHeld = false;
}

void BoardTest::click(QPoint at) {
    press(at);
    release(at);
}

QPoint BoardTest::cellCenter(CellIndex cell) {
    const int c = static_cast<int>(cell);
    return {BoardLayout::cellCenterX(c), BoardLayout::cellCenterY(c)};
}

// Maps through the board widget rather than the direct parent, so controls nested inside the
// slider or a button get window coordinates too.
QPoint BoardTest::centerOf(const gui::RectControl& control) const {
    const QWidget* w = gui::QtAccess::widget(control);
    return w->mapTo(gui::QtAccess::widget(board), w->rect().center());
}

// NewGame first resets the game, and the picture then overwrites every cell. Characters other than
// '.', 'X' and 'O' are skipped, so newlines and blanks in raw strings are ignored; 'X' becomes 1
// with the black picture, 'O' becomes 2 with the white one, and '.' becomes 0 with no picture.
void BoardTest::setBoard(std::string_view picture) {
    board.NewGame();
    CellIndex cell = 0;
    for (char c : picture) {
        if (c != '.' && c != 'X' && c != 'O') {
            continue;
        }
        // ASSERT_ in a void helper returns only from setBoard; the calling test goes on.
        ASSERT_LT(cell, kCellCount) << "more than 15 × 15 cells in the picture";
        auto stone = board.Stone(cell++);
        stone->value = c == 'X' ? 1 : c == 'O' ? 2 : 0;
        stone->setBackdrop(c == 'X' ? Black() : c == 'O' ? White() : nullptr);
    }
    ASSERT_EQ(cell, kCellCount) << "fewer than 15 × 15 cells in the picture";
}

std::string BoardTest::boardPicture() const {
    std::string picture;
    for (CellIndex i = 0; i < kCellCount; ++i) {
        const std::int64_t v = board.Stone(i)->value;
        // Any value other than 0, 1 or 2 is drawn as '?', so it can never match a picture built
        // from rows.
        picture += v == 1 ? 'X' : v == 2 ? 'O' : v == 0 ? '.' : '?';
        // A newline follows indices 14, 29, …, 224, which closes every row, the last one included.
        if (i % 15 == 14) {
            picture += '\n';
        }
    }
    return picture;
}

// Keeps only '.', 'X' and 'O' and starts a new line after every 15 of them. For example, a raw
// string that begins with a newline and has 15 rows of 15 yields exactly boardPicture's form.
std::string BoardTest::rows(std::string_view picture) {
    std::string result;
    int column = 0;
    for (char c : picture) {
        if (c == '.' || c == 'X' || c == 'O') {
            result += c;
            if (++column == 15) {
                result += '\n';
                column = 0;
            }
        }
    }
    return result;
}

std::string BoardTest::soundsPlaying() {
    std::string names;
    for (const NamedSound& s : kSounds) {
        if (s.sound()->IsPlaying()) {
            // Single spaces go between names only; for example, Boo and Wea playing gives "Boo
            // Wea".
            names += names.empty() ? s.name : std::string(" ") + s.name;
        }
    }
    return names;
}

// Receivers are compared by address, so handle must be the very object the recorded messages point
// to.
std::vector<Message> BoardTest::messagesTo(const gui::NativeWindow& handle) const {
    std::vector<Message> result;
    for (const Message& message : Native().messages) {
        if (message.receiver == &handle) {
            result.push_back(message);
        }
    }
    return result;
}
