// The board's device pixels are the pictures drawn for the screen, composed as the
// window composes them. Built twice: at scale 1, and in window_hidpi_tests with
// QT_SCALE_FACTOR=2, where they must be the twice-size pictures pixel for pixel and
// not the plain ones enlarged.

#include "BoardFixture.h"

#include "gui/FolderItem.h"
#include "gui/qt/QtAccess.h"
#include "tests/support/BoardLayout.h"
#include "window/Resources.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

QImage resource(const std::string& name) {
    const auto folder = gui::GetApplicationBundleResources();
    return folder ? QImage(QString::fromStdString((folder->NativePath() / name).string())) : QImage();
}

// The largest difference of any channel over a rectangle given in window pixels.
int worstDifference(const QImage& a, const QImage& b, QRect area, int scale) {
    const QRect pixels(area.topLeft() * scale, area.size() * scale);
    int worst = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return worst;
}

// The board's background with a black stone on the centre, from the files of that scale.
QImage composed(int scale) {
    const std::string suffix = scale == 2 ? "@2x" : "";
    QImage board = resource("Backpicture" + suffix + ".png").convertToFormat(QImage::Format_ARGB32);
    QPainter p(&board);
    p.drawImage(BoardLayout::cellLeft(112) * scale, BoardLayout::cellTop(112) * scale,
                resource("Black" + suffix + ".png"));
    return board;
}

TEST_F(BoardTest, TheCenterStoneAndTheGridAreThePicturesDrawnForTheScreen) {
    QWidget* window = gui::QtAccess::widget(board);
    const int scale = qRound(window->devicePixelRatioF());
    ASSERT_TRUE(scale == 1 || scale == 2) << window->devicePixelRatioF();
    EXPECT_EQ(Black()->PixelRatio(), scale);
    EXPECT_EQ(Black()->Width(), BoardLayout::CellSize);

    const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), QSize(BoardLayout::WindowWidth, BoardLayout::WindowHeight) * scale);
    const QImage expected = composed(scale);
    ASSERT_EQ(expected.size(), shown.size());
    const QRect centerCell(BoardLayout::cellLeft(112), BoardLayout::cellTop(112), BoardLayout::CellSize,
                           BoardLayout::CellSize);
    // The bottom right corner of the grid: its outer square and two lines each way.
    const QRect gridCorner(BoardLayout::cellLeft(192), BoardLayout::cellTop(192), 3 * BoardLayout::CellSize,
                           3 * BoardLayout::CellSize);
    EXPECT_LE(worstDifference(shown, expected, centerCell, scale), 3);
    EXPECT_LE(worstDifference(shown, expected, gridCorner, scale), 3);
    if (scale == 2) {
        // The plain stone enlarged is another picture, which the comparison tells apart.
        const QImage plain = composed(1).scaled(shown.size());
        EXPECT_GT(worstDifference(shown, plain, centerCell, scale), 60);
    }
}

} // namespace
