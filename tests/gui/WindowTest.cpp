/*
 * Tests gui::Window's build order, its placement on the screen, nil lookups in control arrays, and
 * how primary-button presses are routed to canvases, containers, labels and the window's own
 * handlers. ProbeWindow and its controls write every event they receive into one shared Log, and
 * each test compares that log with the sequence it expects. The WindowTest fixture builds a
 * ProbeWindow, waits until Qt has exposed it, and then clears the log so that build events are not
 * counted. PressRouting runs a table of PressCase values through that fixture. DraggedWindow
 * checks the coordinates a drag handler receives while the window moves under the pointer.
 */
#include "gui/Window.h"
#include "gui/Canvas.h"
#include "gui/ContainerControl.h"
#include "gui/Label.h"
#include "gui/qt/QtAccess.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// The leading space lets log entries read "Name.Event x,y".
std::string at(std::int64_t x, std::int64_t y) {
    return " " + std::to_string(x) + "," + std::to_string(y);
}

// A canvas with an index is logged as "Cells(1)" and one without an index as "Inner". The log is
// captured by reference, so it must outlive the canvas. When answerFlag is given, it is read at
// each press, so a test can change cellAnswer after the window is built.
void logMouse(Log& log, gui::Canvas& c, bool answer, bool* answerFlag = nullptr) {
    const std::string name = c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : "");
    c.MouseDown = [&log, name, answer, answerFlag](gui::Canvas&, std::int64_t x, std::int64_t y) {
        log.push_back(name + ".MouseDown" + at(x, y));
        return answerFlag ? *answerFlag : answer;
    };
    c.MouseDrag = [&log, name](gui::Canvas&, std::int64_t x, std::int64_t y) {
        log.push_back(name + ".MouseDrag" + at(x, y));
    };
    c.MouseUp = [&log, name](gui::Canvas&, std::int64_t x, std::int64_t y) {
        log.push_back(name + ".MouseUp" + at(x, y));
    };
}

// A container with one canvas of its own, handled in its own methods.
class Group : public gui::ContainerControl {
public:
    Log* log = nullptr;
    gui::Canvas* Inner = nullptr;

protected:
    // At Left 10 and Top 100 the group covers window x 10..70 and y 100..130. A press at (67, 127)
    // becomes (57, 27) in the group, which misses both Inner and Note and lands on the group's own
    // area.
    void Layout() override {
        setWidth(60);
        setHeight(30);
    }
    // Inner sits at the group's origin, so a press at window (15, 105) reaches it as (5, 5). The
    // Open handlers write through the log pointer, which ProbeWindow sets right after NewControl
    // and before Constructor raises any Open.
    void CreateControls() override {
        Inner = &NewControl<gui::Canvas>("Inner");
        Inner->setWidth(20);
        Inner->setHeight(20);
        Inner->Open = [this](gui::Control& c) { log->push_back(c.Name() + ".Open"); };
        auto& note = NewControl<gui::Label>("Note");
        note.setLeft(25);
        note.setTop(5);
        note.setWidth(30);
        note.setHeight(20);
        note.setText("in the group");
    }
    void Event_Open() override { log->push_back("Group.Open"); }
};

// Left 100, Top 50, 200 × 200. Canvas Cells(0) at (10, 10) 40 × 40 with a label
// inside it; Cells(1) at (60, 10); a label on the background at (100, 100); Group at
// (10, 100) with a label of its own at (35, 105).
class ProbeWindow : public gui::Window {
public:
    // The window keeps only a reference to the log, so the Log must outlive the window.
    explicit ProbeWindow(Log& log) : m_log(log) {}

    gui::ControlArray<gui::Canvas> Cells{"Cells"};
    gui::ControlArray<gui::Label> Captions{"Captions"};
    Group* Group1 = nullptr;
    // These answers are read at press time and decide whether drag and release follow a press.
    bool cellAnswer = true;
    bool windowAnswer = true;
    bool foundSelfWhileBuilding = false;

protected:
    void Layout() override {
        m_log.push_back("Layout");
        setLeft(100);
        setTop(50);
        setWidth(200);
        setHeight(200);
        setFrame(4);
    }

    // Cells(i) starts at x = 10 + 50i. Cells(1) therefore spans x 60..100, and a press at window
    // (75, 45) reaches it as (15, 35).
    void CreateControls() override {
        m_log.push_back("CreateControls");
        for (int i = 0; i < 2; ++i) {
            auto& cell = NewControl(Cells, i);
            cell.setLeft(10 + 50 * i);
            cell.setTop(10);
            cell.setWidth(40);
            cell.setHeight(40);
            logMouse(m_log, cell, true, &cellAnswer);
            cell.Open = [this](gui::Control& c) {
                m_log.push_back("Cells(" + std::to_string(c.Index()) + ").Open");
                foundSelfWhileBuilding = gui::GetImplicitWindow<ProbeWindow>() == this;
            };
        }
        auto& over = NewControl(Captions, 0);
        over.setLeft(10);
        over.setTop(10);
        over.setWidth(40);
        over.setHeight(20);
        over.setText("on a cell");
        // Reparenting this caption into Cells(0) makes presses on it belong to the cell, as the
        // PressRouting cases expect.
        over.setParent(*Cells(0));
        auto& loose = NewControl(Captions, 1);
        loose.setLeft(100);
        loose.setTop(100);
        loose.setWidth(50);
        loose.setHeight(20);
        loose.setText("on the background");
        Group1 = &NewControl<Group>("Group1");
        Group1->log = &m_log;
        Group1->setLeft(10);
        Group1->setTop(100);
    }

    void Event_Open() override { m_log.push_back("Window.Open"); }

    // Returning false drops the drag and release that would follow this press;
    // WindowAnsweringFalseGetsNoDragOrRelease relies on this.
    bool Event_MouseDown(std::int64_t x, std::int64_t y) override {
        m_log.push_back("Window.MouseDown" + at(x, y));
        return windowAnswer;
    }
    void Event_MouseDrag(std::int64_t x, std::int64_t y) override {
        m_log.push_back("Window.MouseDrag" + at(x, y));
    }
    void Event_MouseUp(std::int64_t x, std::int64_t y) override {
        m_log.push_back("Window.MouseUp" + at(x, y));
    }

private:
    Log& m_log;
};

class WindowTest : public ::testing::Test {
protected:
    // Waiting for exposure makes sure the synthesized Qt mouse events reach a mapped window.
    // Clearing the log removes the build events.
    void SetUp() override {
        window = std::make_unique<ProbeWindow>(log);
        window->Constructor();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(gui::QtAccess::widget(*window)));
        log.clear();
    }

    // QTest's mouse functions take a QWindow and coordinates relative to that window.
    QWindow* qwindow() { return gui::QtAccess::widget(*window)->windowHandle(); }

    Log log;
    std::unique_ptr<ProbeWindow> window;
};

// Controls open in the order they were created, and a container's own controls open before the
// container's Open. Window.Open comes last. The implicit window is already set once the object is
// constructed, before Constructor runs.
TEST(WindowBuild, ControlsOpenInCreationOrderBeforeTheWindowWhichIsThenShown) {
    Log log;
    ProbeWindow window(log);
    EXPECT_EQ(gui::GetImplicitWindow<ProbeWindow>(), &window);
    window.Constructor();
    const Log expected{"Layout",     "CreateControls", "Cells(0).Open", "Cells(1).Open",
                       "Inner.Open", "Group.Open",     "Window.Open"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(window.foundSelfWhileBuilding);
    EXPECT_TRUE(gui::QtAccess::widget(window)->isVisible());
    EXPECT_EQ(gui::QtAccess::widget(window)->geometry().topLeft(), QPoint(100, 50));
}

// A window larger than the screen keeps its top-left corner on the screen, so that
// what lies there (the board's buttons) stays within reach.
TEST(WindowBuild, APlacedWindowIsCenteredUnlessItsPositionWasSet) {
    // Expected positions are computed from the primary screen's available area. For example, in a
    // 1920 × 1040 area at (0, 0), a 200 × 100 window is centred at (860, 470). An axis that is too
    // long for the screen is pinned to the area's edge, and a position that was set is kept with
    // either placement.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        std::int64_t placement;
        bool setPosition;
        QPoint expected;
        QSize size = {200, 100};
    };
    const Case cases[] = {
        {1, false, area.topLeft() + QPoint((area.width() - 200) / 2, (area.height() - 100) / 2)},
        {1, true, {30, 40}},
        {0, true, {30, 40}},
        {1, false, area.topLeft() + QPoint((area.width() - 200) / 2, 0), {200, area.height() + 80}},
        {1, false, area.topLeft() + QPoint(0, (area.height() - 100) / 2), {area.width() + 150, 100}},
        {1, false, area.topLeft(), area.size() + QSize(1, 1)},
    };
    for (const auto& c : cases) {
        gui::Window window;
        window.setFrame(4); // frameless, as the board: no frame lies outside the content
        window.Placement = c.placement;
        window.setWidth(c.size.width());
        window.setHeight(c.size.height());
        if (c.setPosition) {
            window.setLeft(30);
            window.setTop(40);
        }
        window.Constructor();
        EXPECT_EQ(gui::QtAccess::widget(window)->geometry().topLeft(), c.expected)
            << c.placement << c.setPosition;
        // Left() and Top() must report the placed position, not only the widget's geometry.
        EXPECT_EQ(QPoint(static_cast<int>(window.Left()), static_cast<int>(window.Top())), c.expected);
    }
}

// The implicit window is cleared when the window is destroyed at the end of the inner scope.
TEST(WindowBuild, NoImplicitWindowOnceItIsGone) {
    {
        Log log;
        ProbeWindow window(log);
    }
    EXPECT_EQ(gui::GetImplicitWindow<ProbeWindow>(), nullptr);
}

TEST(WindowBuild, ArrayLookupIsNilOutsideTheArrayAndMembersKnowTheirIndex) {
    Log log;
    ProbeWindow window(log);
    window.Constructor();
    // The indices cover below the first member, one past the last of the two, and far out of
    // range. Each gives a nil lookup, and calling through it throws NilObjectException.
    for (std::int64_t index : {std::int64_t{-1}, std::int64_t{2}, std::int64_t{225}, INT64_MAX}) {
        EXPECT_FALSE(window.Cells(index)) << index;
    }
    ASSERT_TRUE(window.Cells(1));
    EXPECT_EQ(window.Cells(1)->Index(), 1);
    EXPECT_EQ(window.Cells(1)->Name(), "Cells");
    EXPECT_THROW(window.Cells(7)->setBackdrop(nullptr), gui::NilObjectException);
}

// Expected lists only the entries written by logMouse and the window's handlers. containerPresses
// is checked separately through an event filter.
struct PressCase {
    const char* what;
    QPoint press; // window coordinates
    QPoint release;
    bool cellAnswer;
    Log expected;
    int containerPresses = 0; // presses that reach Group1's own widget
};

// Counts the presses a widget receives, whoever sends them.
class PressCounter : public QObject {
public:
    int presses = 0;

protected:
    // Returning false lets the press go on to the widget; the filter only counts.
    bool eventFilter(QObject*, QEvent* event) override {
        presses += event->type() == QEvent::MouseButtonPress ? 1 : 0;
        return false;
    }
};

class PressRouting : public WindowTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressRouting, PressesGoToTheControlBeneathAndNeverToTheWindow) {
    const PressCase& c = GetParam();
    window->cellAnswer = c.cellAnswer;
    PressCounter container;
    gui::QtAccess::widget(*window->Group1)->installEventFilter(&container);
    QTest::mousePress(qwindow(), Qt::LeftButton, {}, c.press);
    QTest::mouseMove(qwindow(), c.release);
    QTest::mouseRelease(qwindow(), Qt::LeftButton, {}, c.release);
    // The filter is removed before the local PressCounter is destroyed.
    gui::QtAccess::widget(*window->Group1)->removeEventFilter(&container);
    EXPECT_EQ(log, c.expected) << c.what;
    EXPECT_EQ(container.presses, c.containerPresses) << c.what;
}

// Drag and release coordinates stay relative to the pressed canvas even outside it: release (150,
// 150) becomes (90, 140) for Cells(1). The window's caption covers (110, 105) and Group1's Note
// covers (40, 110), so neither press is logged as a background press. Test names use the case
// index because the descriptions are not identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, PressRouting,
    ::testing::Values(
        PressCase{"a cell answering true gets the drag and release outside it",
                  {75, 45},
                  {150, 150},
                  true,
                  {"Cells(1).MouseDown 15,35", "Cells(1).MouseDrag 90,140", "Cells(1).MouseUp 90,140"}},
        PressCase{"a cell answering false lets the press go; the window gets nothing",
                  {75, 45},
                  {150, 150},
                  false,
                  {"Cells(1).MouseDown 15,35"}},
        PressCase{"a press on a label inside a cell is the cell's",
                  {15, 12},
                  {17, 13},
                  true,
                  {"Cells(0).MouseDown 5,2", "Cells(0).MouseDrag 7,3", "Cells(0).MouseUp 7,3"}},
        PressCase{"a label's press is its cell's, drag and release outside it included",
                  {15, 12},
                  {150, 150},
                  true,
                  {"Cells(0).MouseDown 5,2", "Cells(0).MouseDrag 140,140", "Cells(0).MouseUp 140,140"}},
        PressCase{"a label on the window takes the press: it is no background press",
                  {110, 105},
                  {120, 110},
                  true,
                  {}},
        PressCase{
            "a label in a container gives its press to the container", {40, 110}, {150, 150}, true, {}, 1},
        PressCase{"a container's own area takes the press", {67, 127}, {150, 150}, true, {}, 1},
        PressCase{"a canvas without handlers takes the press too", {15, 105}, {16, 106}, true, {}}),
    [](const auto& info) { return std::to_string(info.index); });

// The group's offset (10, 100) is subtracted as well, so window (15, 105) becomes (5, 5) in Inner.
TEST_F(WindowTest, ContainedCanvasReportsInItsOwnCoordinates) {
    logMouse(log, *window->Group1->Inner, true);
    QTest::mousePress(qwindow(), Qt::LeftButton, {}, {15, 105});
    QTest::mouseRelease(qwindow(), Qt::LeftButton, {}, {15, 105});
    EXPECT_EQ(log, (Log{"Inner.MouseDown 5,5", "Inner.MouseUp 5,5"}));
}

// One press lands on Cells(0) and one on the background; with the right or middle button, neither
// may log anything.
TEST_F(WindowTest, OnlyThePrimaryButtonRaisesMouseEvents) {
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        for (QPoint p : {QPoint(15, 15), QPoint(150, 150)}) {
            QTest::mousePress(qwindow(), button, {}, p);
            QTest::mouseRelease(qwindow(), button, {}, p);
        }
    }
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(WindowTest, WindowAnsweringFalseGetsNoDragOrRelease) {
    window->windowAnswer = false;
    QTest::mousePress(qwindow(), Qt::LeftButton, {}, {150, 150});
    QTest::mouseMove(qwindow(), {160, 160});
    QTest::mouseRelease(qwindow(), Qt::LeftButton, {}, {160, 160});
    EXPECT_EQ(log, (Log{"Window.MouseDown 150,150"}));
}

// The board is dragged by moving the window by the pointer's offset from the press
// point at each step; with coordinates taken from the window's place as last set,
// the press point stays under the pointer and every step after a move reads the
// press point again.
class DraggedWindow : public gui::Window {
public:
    // The press point in window coordinates, kept so each drag step can measure the pointer's
    // offset from it.
    std::int64_t downX = 0, downY = 0;
    std::vector<QPoint> seen;
    bool Event_MouseDown(std::int64_t x, std::int64_t y) override {
        downX = x;
        downY = y;
        return true;
    }
    void Event_MouseDrag(std::int64_t x, std::int64_t y) override {
        seen.emplace_back(static_cast<int>(x), static_cast<int>(y));
        // Moving the window by this offset puts the press point back under the pointer.
        setTop(Top() + (y - downY));
        setLeft(Left() + (x - downX));
    }
};

// Trace: with the window at (200, 100), the press is at local (50, 40). The pointer at (260, 150)
// reads (60, 50), and the window moves to (210, 110). At (240, 170) it reads (30, 60), and the
// window moves to (190, 130). At (300, 100) it reads (110, -30), and the window ends at (250, 60).
TEST(WindowDrag, TheWindowFollowsThePointerAndThePressPointStaysUnderIt) {
    DraggedWindow window;
    window.setLeft(200);
    window.setTop(100);
    window.Constructor();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gui::QtAccess::widget(window)));
    QWindow* q = gui::QtAccess::widget(window)->windowHandle();
    const QPoint pressGlobal(250, 140);
    QTest::mousePress(q, Qt::LeftButton, {}, pressGlobal - QPoint(200, 100));
    const std::vector<QPoint> pointer{{260, 150}, {240, 170}, {300, 100}};
    for (const QPoint& g : pointer) {
        QTest::mouseMove(q, g - QPoint(static_cast<int>(window.Left()), static_cast<int>(window.Top())));
    }
    // Releasing at the press point, where the pointer now is after the last move.
    QTest::mouseRelease(q, Qt::LeftButton, {}, QPoint(50, 40));
    ASSERT_EQ(window.seen.size(), pointer.size());
    for (std::size_t i = 0; i < pointer.size(); ++i) {
        // After each step the window sits at the pointer minus the press point (50, 40), so that
        // is the origin the next drag is measured from.
        const QPoint previousWindow = (i == 0 ? QPoint(200, 100) : pointer[i - 1] - QPoint(50, 40));
        EXPECT_EQ(window.seen[i], pointer[i] - previousWindow) << i;
    }
    EXPECT_EQ(window.Left(), 250);
    EXPECT_EQ(window.Top(), 60);
    EXPECT_EQ(gui::QtAccess::widget(window)->geometry().topLeft(), QPoint(250, 60));
}

} // namespace
