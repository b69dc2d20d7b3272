// Playing the board window by keyboard alone, through real key events sent to Qt.

#include "BoardFixture.h"

#include "engine/StatusTexts.h"
#include "gui/qt/CellGridWidget.h"
#include "gui/qt/FocusMark.h"
#include "gui/qt/KeyboardFocus.h"
#include "gui/qt/QtAccess.h"
#include "window/Resources.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// White pairs that a stone on cell 94 turns into two open threes, and a black four on
// row 10 that the computer completes as soon as the user plays anywhere else.
constexpr std::string_view kDoubleThreeAndBlackFour = R"(
...............
...............
...............
...............
....O..........
....O..........
..OO...........
.......X.......
...............
...............
.XXXX..........
...............
...............
...............
...............)";

// WCAG 2.1's relative luminance and contrast ratio.
double luminance(QColor c) {
    // Maps an 8-bit channel to linear light. For example, 10 gives 10/255 ≈ 0.0392, which is at or
    // below 0.03928, so the result is 0.0392/12.92 ≈ 0.00304; 255 gives 1.0.
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white has luminance 1 and black has 0.
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
// The ratio runs from 1 for equal colours up to (1 + 0.05)/(0 + 0.05) = 21 for white against
// black.
double contrast(QColor a, QColor b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class KeyboardTest : public BoardTest {
protected:
    // pointerUsed puts the focus tracker back in pointer mode, so the cursor starts hidden. The
    // window is activated and waited for, so key events and focus changes land in an active
    // window, and the grid starts with the focus.
    void SetUp() override {
        BoardTest::SetUp();
        gui::KeyboardFocus::instance().pointerUsed();
        top()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(top()));
        grid()->setFocus(Qt::OtherFocusReason);
    }

    QWidget* top() const { return gui::QtAccess::widget(board); }
    // Returns the first CellGridWidget among all descendants, or null if there is none.
    gui::CellGridWidget* grid() const {
        for (QWidget* w : top()->findChildren<QWidget*>()) {
            if (auto* g = dynamic_cast<gui::CellGridWidget*>(w)) {
                return g;
            }
        }
        return nullptr;
    }
    QWidget* focused() const { return top()->focusWidget(); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        // Keys go to the focused widget, or to the top window when nothing has focus.
        QWidget* target = focused() ? focused() : top();
        QTest::keyClick(target, k, modifiers);
    }
    // nullopt while the cursor is hidden, otherwise its cell index, so tests can compare it with a
    // plain integer.
    std::optional<int> cursorShown() const {
        return board.Cursor().Visible() ? std::optional<int>(static_cast<int>(board.Cursor().Cell())) : std::nullopt;
    }
    // Moves the cursor to the cell with the arrows alone; the first key shows it.
    void cursorTo(CellIndex cell) {
        // The first arrow only shows the cursor without moving it, so Left cannot overshoot here.
        if (!board.Cursor().Visible()) {
            key(Qt::Key_Left);
        }
        // Columns are matched first, then rows. For example, from 112 (column 7, row 7) to 49
        // (column 4, row 3) takes three Lefts and four Ups.
        while (board.Cursor().Cell() % 15 < cell % 15) {
            key(Qt::Key_Right);
        }
        while (board.Cursor().Cell() % 15 > cell % 15) {
            key(Qt::Key_Left);
        }
        while (board.Cursor().Cell() / 15 < cell / 15) {
            key(Qt::Key_Down);
        }
        while (board.Cursor().Cell() / 15 > cell / 15) {
            key(Qt::Key_Up);
        }
        ASSERT_EQ(board.Cursor().Cell(), cell);
    }
};

// Bare modifier keys must neither show the cursor nor switch to keyboard mode; the first real
// arrow shows the cursor on 112 without moving it.
TEST_F(KeyboardTest, TheFirstArrowShowsTheCursorOnTheLastStoneUnmovedAndModifiersAloneShowNothing) {
    for (Qt::Key modifier : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt}) {
        key(modifier);
        EXPECT_FALSE(cursorShown()) << modifier;
        EXPECT_FALSE(gui::KeyboardFocus::instance().inUse()) << modifier;
    }
    key(Qt::Key_Right);
    EXPECT_EQ(cursorShown(), 112) << "a new game's only stone is the center's";

    click(cellCenter(113));
    release(cellCenter(113));
    ASSERT_EQ(board.Stone(113)->value, 2);
    EXPECT_FALSE(cursorShown()) << "a press hides the cursor";
    // After one reply, 112 and the computer's new stone are the only blacks, so this loop finds
    // the reply.
    CellIndex black = -1;
    for (CellIndex i = 0; i < kCellCount; ++i) {
        if (i != 112 && board.Stone(i)->value == 1) {
            black = i;
        }
    }
    key(Qt::Key_Up);
    EXPECT_EQ(cursorShown(), black) << "the computer's answer is the last stone placed";
}

// The first four cases move by ±1 and ±15 from the centre. The rest press outward from corners and
// edges, including 15 and 29, which must not wrap onto the neighbouring row.
TEST_F(KeyboardTest, ArrowsMoveOneCellAndStopAtEveryEdge) {
    struct Case {
        CellIndex from;
        Qt::Key key;
        CellIndex to;
    } cases[] = {
        {112, Qt::Key_Left, 111}, {112, Qt::Key_Right, 113}, {112, Qt::Key_Up, 97}, {112, Qt::Key_Down, 127},
        {0, Qt::Key_Left, 0},     {0, Qt::Key_Up, 0},        {14, Qt::Key_Right, 14}, {14, Qt::Key_Up, 14},
        {210, Qt::Key_Left, 210}, {224, Qt::Key_Down, 224},  {224, Qt::Key_Right, 224}, {15, Qt::Key_Left, 15},
        {29, Qt::Key_Right, 29},
    };
    for (const Case& c : cases) {
        // The cursor stays visible between cases, so each cursorTo starts from where the previous
        // case left it.
        cursorTo(c.from);
        key(c.key);
        EXPECT_EQ(cursorShown(), c.to) << "from " << c.from << " key " << c.key;
    }
}

// Two moves over the cells hide the cursor and leave keyboard mode; the next arrow only shows the
// cursor again, on 112.
TEST_F(KeyboardTest, PointerMotionHidesTheCursorAndTheNextKeyShowsItAfresh) {
    cursorTo(0);
    move(cellCenter(5));
    move(cellCenter(6));
    EXPECT_FALSE(cursorShown());
    EXPECT_FALSE(gui::KeyboardFocus::instance().inUse());
    key(Qt::Key_Down);
    EXPECT_EQ(cursorShown(), 112) << "shown again where the first key shows it, not moved";
}

// The same moves by clicks and by keys: the same board, status texts and sounds after
// each, including a refused move, a double three taken back and the computer's win.
TEST_F(KeyboardTest, AGamePlayedByKeysGoesAsTheSameGamePlayedByClicks) {
    struct Step {
        std::string board;
        std::string status;
        std::string sounds;
        bool operator==(const Step&) const = default;
    };
    // 0 has no stone near it, 112 already holds black, 94 makes white's double three, and 49 lets
    // the computer complete its four.
    const CellIndex moves[] = {0, 112, 94, 49};
    const auto play = [&](bool byKeys) {
        setBoard(kDoubleThreeAndBlackFour);
        // Both runs start from the same status text, so the step lists compare equal only if the
        // moves themselves behave the same.
        board.Lavels(0)->setText(std::string(StatusText::GameStart));
        std::vector<Step> steps;
        for (CellIndex move : moves) {
            // Sounds are stopped before each move, so soundsPlaying reports only what that move
            // started.
            for (auto* sound : {Pchin, Boo, Pinpon, Wea}) {
                sound()->Stop();
            }
            if (byKeys) {
                cursorTo(move);
                key(Qt::Key_Space);
            } else {
                click(cellCenter(move));
            }
            steps.push_back({boardPicture(), board.Lavels(0)->Text(), soundsPlaying()});
        }
        return steps;
    };
    const std::vector<Step> clicks = play(false);
    // The win on 49 starts the puff timer, so it is stopped between runs. pointerUsed hides the
    // cursor, so the keyboard run starts from the same place a fresh test would.
    board.poofTimer->setMode(gui::Timer::ModeOff);
    gui::KeyboardFocus::instance().pointerUsed();
    const std::vector<Step> keys = play(true);
    ASSERT_EQ(clicks.size(), keys.size());
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        EXPECT_EQ(keys[i].board, clicks[i].board) << "move " << moves[i];
        EXPECT_EQ(keys[i].status, clicks[i].status) << "move " << moves[i];
        EXPECT_EQ(keys[i].sounds, clicks[i].sounds) << "move " << moves[i];
    }
    EXPECT_EQ(clicks[0].sounds, "Boo") << "a cell with no stone near it is refused";
    EXPECT_EQ(clicks[2].status, StatusText::DoubleThree);
    EXPECT_EQ(clicks[3].status, StatusText::MacWinsByFive);
}

TEST_F(KeyboardTest, ReturnPlacesAsSpaceDoesAndTheFirstSpaceOnlyShowsTheCursor) {
    // The first Space only shows the cursor, on 112; the Return after one Right must then place
    // white on 113.
    key(Qt::Key_Space);
    EXPECT_EQ(cursorShown(), 112);
    EXPECT_EQ(rows(boardPicture()), boardPicture()) << "no stone from a key that only showed the cursor";
    key(Qt::Key_Right);
    key(Qt::Key_Return);
    EXPECT_EQ(board.Stone(113)->value, 2);
    EXPECT_EQ(board.Cursor().Cell(), 113) << "the cursor stays on the stone it placed";
}

TEST_F(KeyboardTest, CtrlNDuringThePuffOfSmokeStartsANewGameAndLeavesThePuffRunning) {
    // Playing 49 on this board hands the computer its five, which starts the puff timer.
    setBoard(kDoubleThreeAndBlackFour);
    cursorTo(49);
    key(Qt::Key_Space);
    ASSERT_EQ(board.Lavels(0)->Text(), StatusText::MacWinsByFive);
    ASSERT_EQ(board.poofTimer->Mode(), gui::Timer::ModeMultiple);
    // The reset picture is set to its pressed form beforehand, so the check can show that Ctrl+N
    // puts it back to rest.
    board.BCanvas(3)->setBackdrop(WoodButton1());

    key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(board.Lavels(0)->Text(), StatusText::GameStart);
    EXPECT_TRUE(board.playing);
    EXPECT_EQ(board.Stone(112)->value, 1);
    EXPECT_EQ(board.Stone(49)->value, 0);
    EXPECT_EQ(board.BCanvas(3)->Backdrop(), WoodButton0()) << "as the reset button's release leaves it";
    EXPECT_EQ(board.poofTimer->Mode(), gui::Timer::ModeMultiple);

    board.Lavels(0)->setText("x");
    // Ctrl+Shift+N and a bare N must leave the marker text "x" untouched.
    key(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    key(Qt::Key_N);
    EXPECT_EQ(board.Lavels(0)->Text(), "x") << "only Ctrl+N starts a new game";
}

TEST_F(KeyboardTest, TabVisitsTheBoardTheButtonsAndTheSliderInOrder) {
    // SetUp leaves the focus on the grid, so Tab steps through buttons 0–3 and the slider and then
    // wraps back to the grid; Backtab returns to the slider.
    const QWidget* expected[] = {gui::QtAccess::widget(*board.BCanvas(0)), gui::QtAccess::widget(*board.BCanvas(1)),
                                 gui::QtAccess::widget(*board.BCanvas(2)), gui::QtAccess::widget(*board.BCanvas(3)),
                                 gui::QtAccess::widget(*board.CustomSulider1), grid()};
    for (const QWidget* w : expected) {
        key(Qt::Key_Tab);
        EXPECT_EQ(focused(), w);
    }
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), gui::QtAccess::widget(*board.CustomSulider1));
}

TEST_F(KeyboardTest, TheFocusMarkShowsOnlyWhileKeysAreTyped) {
    const auto mark = [&]() -> const QWidget* {
        for (QWidget* w : top()->findChildren<QWidget*>()) {
            if (dynamic_cast<gui::FocusMark*>(w) && w->isVisible()) {
                return w;
            }
        }
        return nullptr;
    };
    // A focus set from code shows no mark; a single Tab from button 3 reaches the slider, and the
    // mark must cover its whole rectangle.
    gui::QtAccess::widget(*board.BCanvas(3))->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(mark(), nullptr) << "a focus the keyboard did not move shows no mark";
    key(Qt::Key_Tab);
    ASSERT_NE(mark(), nullptr);
    const QWidget* slider = gui::QtAccess::widget(*board.CustomSulider1);
    EXPECT_TRUE(mark()->geometry().contains(QRect(slider->mapTo(top(), QPoint(0, 0)), slider->size())));
    // Two moves make sure a real pointer movement is seen; it must hide the mark.
    move(kBackground + QPoint(-3, 0));
    move(kBackground);
    EXPECT_EQ(mark(), nullptr);
}

// Space on the inert button changes nothing and sends nothing. Return on the reset button starts a
// new game, and Space on the minimise button sends miniaturize: last.
TEST_F(KeyboardTest, SpaceOnAFocusedButtonDoesWhatAClickDoes) {
    cursorTo(113);
    key(Qt::Key_Space);
    ASSERT_EQ(board.Stone(113)->value, 2);
    const std::string afterMove = boardPicture();
    gui::QtAccess::widget(*board.BCanvas(2))->setFocus(Qt::OtherFocusReason);
    key(Qt::Key_Space);
    EXPECT_EQ(boardPicture(), afterMove) << "the inert button does nothing";
    EXPECT_TRUE(Native().messages.empty());

    gui::QtAccess::widget(*board.BCanvas(3))->setFocus(Qt::OtherFocusReason);
    key(Qt::Key_Return);
    EXPECT_EQ(board.Stone(113)->value, 0) << "the reset button starts a new game";
    EXPECT_EQ(board.Lavels(0)->Text(), StatusText::GameStart);
    EXPECT_EQ(board.BCanvas(3)->Backdrop(), WoodButton0());

    gui::QtAccess::widget(*board.BCanvas(1))->setFocus(Qt::OtherFocusReason);
    key(Qt::Key_Space);
    const auto sent = messagesTo(board.Handle());
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().selector, "miniaturize:") << "the minimise button minimises";
}

// Value and knob left go in steps of 8 between 0 and 80, and the opacity is 0.2 + 0.8 × value/80.
// For example, 72 gives 0.92 and 8 gives 0.28; Home and End go to 0 and 80, and neither end moves
// any further.
TEST_F(KeyboardTest, TheSliderMovesByItsScaleStepsAndTheOpacityFollows) {
    gui::QtAccess::widget(*board.CustomSulider1)->setFocus(Qt::OtherFocusReason);
    const auto lastAlpha = [&] {
        const auto sent = messagesTo(board.Handle());
        // -1 stands for "no message", which can never match an expected alpha.
        return sent.empty() || sent.back().args.empty() ? -1.0 : sent.back().args[0];
    };
    struct Case {
        Qt::Key key;
        std::int64_t offset;
        double alpha;
    } cases[] = {
        {Qt::Key_Left, 72, 0.92}, {Qt::Key_Left, 64, 0.84}, {Qt::Key_Home, 0, 0.2}, {Qt::Key_Left, 0, 0.2},
        {Qt::Key_Right, 8, 0.28}, {Qt::Key_End, 80, 1.0},   {Qt::Key_Right, 80, 1.0},
    };
    for (const Case& c : cases) {
        key(c.key);
        EXPECT_EQ(board.CustomSulider1->Value, c.offset) << c.key;
        EXPECT_EQ(board.CustomSulider1->SliderHeadCV->Left(), c.offset) << c.key;
        EXPECT_NEAR(lastAlpha(), c.alpha, 1e-9) << c.key;
    }
    // From 37, which lies between steps, Left goes down to 32 and Right goes up to 40.
    board.CustomSulider1->MoveKnobTo(37);
    key(Qt::Key_Left);
    EXPECT_EQ(board.CustomSulider1->Value, 32) << "a knob dragged between steps goes to the step below";
    board.CustomSulider1->MoveKnobTo(37);
    key(Qt::Key_Right);
    EXPECT_EQ(board.CustomSulider1->Value, 40);
}

// Columns are lettered A–O from the left and rows numbered from the bottom. For example, cell 64
// is row 4, column 4: the letter E and 15 − 4 = 11, so E11, which holds white in this picture.
TEST_F(KeyboardTest, CellsAreNamedByCoordinateFromTheBottomLeftAndByContent) {
    setBoard(kDoubleThreeAndBlackFour);
    struct Case {
        CellIndex cell;
        const char* name;
    } cases[] = {{112, "H8 黒"}, {64, "E11 白"}, {0, "A15 空き"}, {14, "O15 空き"}, {210, "A1 空き"}, {224, "O1 空き"}};
    for (const Case& c : cases) {
        EXPECT_EQ(board.CellName(c.cell), c.name);
    }
}

// The frame's two bands: on the wood, on a black stone and on a white one, one of them
// stands out at least 3:1.
TEST(CursorFrame, StandsOutOnTheWoodAndOnBothStones) {
    const QImage wood = Backpicture()->image();
    ASSERT_FALSE(wood.isNull());
    double r = 0, g = 0, b = 0;
    int n = 0;
    // Averages the wood over a 7-pixel grid in logical coordinates. Multiplying by
    // devicePixelRatio makes a high-resolution image be sampled at the same logical points.
    for (int y = 20; y < 620; y += 7) {
        for (int x = 25; x < 625; x += 7) {
            const QColor c = wood.pixelColor(static_cast<int>(x * wood.devicePixelRatio()),
                                             static_cast<int>(y * wood.devicePixelRatio()));
            r += c.red();
            g += c.green();
            b += c.blue();
            ++n;
        }
    }
    const QImage black = Black()->image();
    const QImage white = White()->image();
    const struct {
        const char* what;
        QColor color;
    } grounds[] = {{"wood", QColor(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n))},
                   {"black stone", black.pixelColor(black.width() / 2, black.height() / 2)},
                   {"white stone", white.pixelColor(white.width() / 2, white.height() / 2)}};
    for (const auto& ground : grounds) {
        // The frame's two bands pass together: on each ground only the better of the two ratios
        // must reach 3:1.
        const double best =
            std::max(contrast(gui::FocusFrame::outer(), ground.color), contrast(gui::FocusFrame::inner(), ground.color));
        EXPECT_GE(best, 3.0) << ground.what << " " << ground.color.name().toStdString();
    }
}

} // namespace
