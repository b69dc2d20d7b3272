// What the board window looks like once it has opened, before any press.

#include "BoardFixture.h"

#include "engine/StatusTexts.h"
#include "gui/qt/QtAccess.h"
#include "window/Resources.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

bool fullyTransparent(const gui::Picture& picture) {
    const QImage& image = picture.image();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() != 0) {
                return false;
            }
        }
    }
    return true;
}

// The cells open before the window does: the centre stone put by the window's Open
// must survive the blank picture each cell gives itself when it opens.
TEST(BoardOpening, BlackOnTheCenterAndBlankPicturesEverywhereElse) {
    const Opening& o = OpeningState();
    EXPECT_EQ(o.value[112], 1);
    EXPECT_EQ(o.picture[112], Black());
    for (CellIndex i = 0; i < kCellCount; ++i) {
        if (i == 112) {
            continue;
        }
        const auto at = static_cast<std::size_t>(i);
        EXPECT_EQ(o.value[at], 0) << i;
        ASSERT_TRUE(o.picture[at]) << i;
        EXPECT_EQ(o.picture[at]->Width(), 40) << i;
        EXPECT_EQ(o.picture[at]->Height(), 40) << i;
        EXPECT_TRUE(fullyTransparent(*o.picture[at])) << i;
    }
    EXPECT_EQ(o.status, StatusText::GameStart);
    EXPECT_TRUE(o.playing);
}

TEST(BoardOpening, CellsKnowTheirColumnAndRow) {
    struct Case {
        CellIndex cell;
        std::int64_t m, n;
    } cases[] = {{0, 0, 0}, {14, 14, 0}, {15, 0, 1}, {112, 7, 7}, {224, 14, 14}};
    for (const Case& c : cases) {
        EXPECT_EQ(OpeningState().m[static_cast<std::size_t>(c.cell)], c.m) << c.cell;
        EXPECT_EQ(OpeningState().n[static_cast<std::size_t>(c.cell)], c.n) << c.cell;
    }
}

// The slider opens first and sets full opacity; then the window's own Open takes the
// title bar away while keeping the window minimisable.
TEST(BoardOpening, NativeMessagesWhileOpening) {
    const Opening& o = OpeningState();
    ASSERT_EQ(o.boardMessages.size(), 2u);
    EXPECT_EQ(o.boardMessages[0].selector, "setAlphaValue:");
    EXPECT_EQ(o.boardMessages[0].args, std::vector<double>{1.0});
    EXPECT_EQ(o.boardMessages[1].selector, "setStyleMask:");
    EXPECT_EQ(o.boardMessages[1].args, std::vector<double>{4});
    EXPECT_EQ(o.sliderValue, 100);
    EXPECT_EQ(o.knobLeft, 80);
}

TEST(BoardOpening, OneBoardWindowAndNoPuffOfSmokeYet) {
    MW& first = MW::Instance();
    MW& second = MW::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(gui::GetImplicitWindow<MW>(), &first);
    // Each cell asks for the board window while it is being built.
    EXPECT_EQ(OpeningState().boardWindows, 1);
    EXPECT_FALSE(OpeningState().poofWindowExisted);
}

using BoardWindow = BoardTest;

TEST_F(BoardWindow, AFramelessWindowOf650By680WithThePointingHandEverywhere) {
    EXPECT_EQ(gui::QtAccess::widget(board)->size(), QSize(650, 680));
    EXPECT_TRUE(gui::QtAccess::widget(board)->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(gui::QtAccess::widget(board)->cursor().shape(), Qt::PointingHandCursor);
    for (CellIndex i = 0; i < kCellCount; ++i) {
        EXPECT_EQ(gui::QtAccess::widget(*board.Stone(i))->cursor().shape(), Qt::PointingHandCursor) << i;
    }
    for (std::int64_t b = 0; b < 4; ++b) {
        EXPECT_EQ(gui::QtAccess::widget(*board.BCanvas(b))->cursor().shape(), Qt::PointingHandCursor) << b;
    }
}

// The reset button's caption lies inside the button as its child, at the same place
// on the board as before.
TEST_F(BoardWindow, TheResetCaptionIsAChildOfTheResetButton) {
    const auto& caption = *board.Lavels(1);
    const auto& button = *board.BCanvas(3);
    EXPECT_EQ(caption.Parent(), &button);
    EXPECT_EQ(gui::QtAccess::widget(caption)->parentWidget(), gui::QtAccess::widget(button));
    EXPECT_EQ(gui::QtAccess::widget(caption)->mapTo(gui::QtAccess::widget(board), QPoint(0, 0)),
              QPoint(505, 634));
    EXPECT_EQ(board.Lavels(0)->Parent(), nullptr);
}

} // namespace
