// Presses on the cells through Qt: every press is one whole turn of the game.

#include "BoardFixture.h"

#include "app/PoofWindow.h"
#include "engine/StatusTexts.h"
#include "window/Resources.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Each board is 15 rows of 15 cells: '.' is empty, 'X' is black and 'O' is white. A cell's index
// is row * 15 + column, so the centre stone is at 7 * 15 + 7 = 112.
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

// Two white pairs that a stone on row 6, column 4 (cell 94) turns into two open threes.
constexpr std::string_view kDoubleThreeAt94 = R"(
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
...............
...............
...............
...............
...............)";

// White four on row 3; a stone on cell 50 makes five.
constexpr std::string_view kWhiteFourEndingAt50 = R"(
...............
...............
...............
.OOOO..........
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

// Black four on row 10 with both ends open: the computer completes five at once.
constexpr std::string_view kBlackFour = R"(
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
..XXXX.........
...............
...............
...............
...............)";

// Counts the cells whose stone value matches. In these tests 2 is the user's white, 1 is the
// computer's black and 0 is empty.
std::int64_t count(const MW& board, std::int64_t value) {
    std::int64_t n = 0;
    for (CellIndex i = 0; i < kCellCount; ++i) {
        n += board.Stone(i)->value == value ? 1 : 0;
    }
    return n;
}

using TurnTest = BoardTest;

TEST_F(TurnTest, APressNearAStonePlaysWhiteAndTheComputerAnswersWithinThePress) {
    // Cell 113 sits next to the centre stone. The computer's black reply is already on the board
    // before the release, so black counts 2.
    press(cellCenter(113));
    EXPECT_EQ(board.Stone(113)->value, 2);
    EXPECT_EQ(board.Stone(113)->Backdrop(), White());
    EXPECT_EQ(count(board, 2), 1);
    EXPECT_EQ(count(board, 1), 2);
    for (CellIndex i = 0; i < kCellCount; ++i) {
        if (board.Stone(i)->value == 1) {
            EXPECT_EQ(board.Stone(i)->Backdrop(), Black()) << i;
        }
    }
    const std::string status = board.Lavels(0)->Text();
    EXPECT_TRUE(status == StatusText::WhiteToMove || status == StatusText::WhiteToMoveAfterDefence) << status;
    EXPECT_TRUE(board.playing);
    EXPECT_EQ(soundsPlaying(), "Pchin");
    release(cellCenter(113));
}

TEST_F(TurnTest, ADoubleClickOnACellPlaysOneTurn) {
    // A double-click still gives only one white stone and one black answer.
    QTest::mouseDClick(qwindow(), Qt::LeftButton, {}, cellCenter(113));
    EXPECT_EQ(board.Stone(113)->value, 2);
    EXPECT_EQ(count(board, 2), 1);
    EXPECT_EQ(count(board, 1), 2);
}

TEST_F(TurnTest, PressesThatCannotBeAMoveChangeNothing) {
    struct Case {
        const char* what;
        std::string_view picture;
        CellIndex cell;
        bool playing;
        const char* sounds;
    } cases[] = {
        {"the black stone", kFresh, 112, true, ""},
        {"a white stone", kWhiteFourEndingAt50, 47, true, ""},
        {"a cell with no stone near it", kFresh, 0, true, "Boo"},
        {"a cell three steps from the only stone", kFresh, 115, true, "Boo"},
        {"a free cell next to a stone after the end", kWhiteFourEndingAt50, 50, false, ""},
    };
    // Each case resets the board, the Boo sound and the playing flag. It sets the status to
    // "before" so that any change of status shows up.
    for (const Case& c : cases) {
        Boo()->Stop();
        setBoard(c.picture);
        board.playing = c.playing;
        board.Lavels(0)->setText("before");
        const auto picture = board.Stone(c.cell)->Backdrop();
        const std::string before = boardPicture();
        // Cell 0 is far from any stone and cell 115 is three columns from 112, so both only play
        // Boo. After the end of a game, a press is silent.
        click(cellCenter(c.cell));
        EXPECT_EQ(boardPicture(), before) << c.what;
        EXPECT_EQ(board.Stone(c.cell)->Backdrop(), picture) << c.what;
        EXPECT_EQ(board.Lavels(0)->Text(), "before") << c.what;
        EXPECT_EQ(board.playing, c.playing) << c.what;
        EXPECT_EQ(soundsPlaying(), c.sounds) << c.what;
    }
}

TEST_F(TurnTest, ADoubleThreeIsTakenBackAndTheUserMovesAgain) {
    setBoard(kDoubleThreeAt94);
    const std::string before = boardPicture();
    // The stone is placed (Pchin) and then taken back (Boo). The board returns to its earlier
    // picture, and play goes on with the user's next move.
    click(cellCenter(94));
    EXPECT_EQ(board.Lavels(0)->Text(), StatusText::DoubleThree);
    EXPECT_EQ(soundsPlaying(), "Pchin Boo");
    EXPECT_EQ(boardPicture(), before);
    EXPECT_FALSE(board.Stone(94)->Backdrop());
    EXPECT_TRUE(board.playing);

    click(cellCenter(113));
    EXPECT_EQ(board.Stone(113)->value, 2);
    EXPECT_EQ(count(board, 1), 2);
}

TEST_F(TurnTest, AfterTheUsersFiveOnlyTheNewGameButtonLetsPressesCountAgain) {
    setBoard(kWhiteFourEndingAt50);
    // Cell 50 is 3 * 15 + 5, the cell just after the four on columns 1 to 4, so this press
    // completes white's five.
    click(cellCenter(50));
    EXPECT_EQ(board.Lavels(0)->Text(), StatusText::UserWins);
    EXPECT_EQ(soundsPlaying(), "Pchin Pinpon");
    EXPECT_FALSE(board.playing);

    // With playing false, the press at 113 leaves the cell empty.
    click(cellCenter(113));
    EXPECT_EQ(board.Stone(113)->value, 0);

    click(centerOf(*board.BCanvas(3)));
    EXPECT_EQ(boardPicture(), rows(kFresh));
    EXPECT_EQ(board.Lavels(0)->Text(), StatusText::GameStart);
    EXPECT_TRUE(board.playing);

    click(cellCenter(113));
    EXPECT_EQ(board.Stone(113)->value, 2);
    EXPECT_EQ(count(board, 1), 2);
}

TEST_F(TurnTest, TheComputersFiveEndsTheGameAndStartsThePuffOfSmoke) {
    // The black four sits on cells 152 to 155, so the computer's five ends at 151 or 156. That
    // gives 4 + 1 (centre) + 1 = 6 black stones.
    setBoard(kBlackFour);
    click(cellCenter(113));
    EXPECT_EQ(board.Lavels(0)->Text(), StatusText::MacWinsByFive);
    EXPECT_EQ(soundsPlaying(), "Pchin Wea");
    EXPECT_FALSE(board.playing);
    EXPECT_EQ(count(board, 1), 6);
    EXPECT_TRUE(board.Stone(151)->value == 1 || board.Stone(156)->value == 1);

    PoofWindow* poof = gui::GetImplicitWindow<PoofWindow>();
    ASSERT_NE(poof, nullptr);
    EXPECT_EQ(board.poofTimer->Mode(), gui::Timer::ModeMultiple);
    // The puff starts at the board's position plus (500, 20), the same offset the starter takes in
    // PoofTest. Its count is 0 because no tick has run yet.
    EXPECT_EQ(poof->Left(), board.Left() + 650 - 150);
    EXPECT_EQ(poof->Top(), board.Top() + 20);
    EXPECT_EQ(board.poofCount, 0);
}

} // namespace
