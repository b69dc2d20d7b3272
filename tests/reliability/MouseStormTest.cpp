// Ten thousand random mouse events on the board window, delivered through Qt as a
// user's would be: presses, drags and releases over the cells, the new-game and
// minimise buttons, the slider and the background (never a press on the close
// button, which ends the program). Afterwards, and along the way, the board must
// still make sense.

#include "engine/StatusTexts.h"
#include "gui/Runtime.h"
#include "gui/qt/QtAccess.h"
#include "tests/support/BoardLayout.h"
#include "window/MW.h"
#include "window/Resources.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

namespace {

constexpr int kEvents = 10000;
constexpr unsigned kSeed = 20261212;

struct Area {
    const char* name;
    int left, top, width, height;
    bool nearStone = false; // a cell near a stone, wherever the stones are
};

// Where presses land, each entry equally likely; the close button (23..40, 13..32)
// is left out. Most presses go to the cells, half of them near a stone, since a
// press far from every stone is refused and plays nothing.
constexpr Area kNearStone = {"near a stone", 0, 0, 0, 0, true};
constexpr Area kPressAreas[] = {
    kNearStone,
    kNearStone,
    kNearStone,
    kNearStone,
    {"cells", 25, 20, 600, 600},
    {"cells", 25, 20, 600, 600},
    {"cells", 25, 20, 600, 600},
    {"new game", 477, 632, 111, 28},
    {"minimise", 41, 13, 18, 20},
    {"slider", 77, 627, 100, 27},
    {"background", 0, 620, 76, 60},
    {"background", 590, 620, 60, 60},
    {"background", 82, 0, 568, 20},
};
// Where drags and releases go: anywhere in the window and a little outside it.
constexpr Area kMoveArea = {"anywhere", -30, -30, 710, 740};

QPoint randomPoint(std::mt19937& rng, const Area& area) {
    std::uniform_int_distribution<int> x(area.left, area.left + area.width - 1);
    std::uniform_int_distribution<int> y(area.top, area.top + area.height - 1);
    return {x(rng), y(rng)};
}

// A point inside a cell up to two rows and columns away from a random stone.
QPoint nearStone(std::mt19937& rng, MW& board) {
    std::vector<int> stones;
    for (int i = 0; i < 225; ++i) {
        if (board.Stone(i)->value != 0) {
            stones.push_back(i);
        }
    }
    const int stone = stones.empty() ? 112 : stones[rng() % stones.size()];
    std::uniform_int_distribution<int> step(-2, 2);
    const int column = std::clamp(stone % 15 + step(rng), 0, 14);
    const int row = std::clamp(stone / 15 + step(rng), 0, 14);
    const int cell = row * BoardLayout::Columns + column;
    return randomPoint(rng, {"cell", BoardLayout::cellLeft(cell), BoardLayout::cellTop(cell),
                             BoardLayout::CellSize, BoardLayout::CellSize});
}

// A description of what is wrong with the board, empty when nothing is.
std::string boardFault(MW& board) {
    for (int i = 0; i < 225; ++i) {
        const auto& cell = *board.Stone(i);
        const auto& picture = cell.Backdrop();
        switch (cell.value) {
        case 0:
            if (picture && (picture == Black() || picture == White())) {
                return "empty cell " + std::to_string(i) + " shows a stone";
            }
            break;
        case 1:
            if (picture != Black()) {
                return "black cell " + std::to_string(i) + " does not show black";
            }
            break;
        case 2:
            if (picture != White()) {
                return "white cell " + std::to_string(i) + " does not show white";
            }
            break;
        default:
            return "cell " + std::to_string(i) + " holds " + std::to_string(cell.value);
        }
    }
    const std::string& status = board.Lavels(0)->Text();
    if (std::find(StatusText::All.begin(), StatusText::All.end(), status) == StatusText::All.end()) {
        return "unknown status text \"" + status + "\"";
    }
    return {};
}

std::string boardDigits(MW& board) {
    std::string digits;
    for (int i = 0; i < 225; ++i) {
        digits += static_cast<char>('0' + board.Stone(i)->value);
    }
    return digits;
}

TEST(MouseStorm, LeavesAConsistentBoardAfterTenThousandEvents) {
    MW& board = MW::Instance();
    QWindow* window = gui::QtAccess::widget(board)->windowHandle();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    testing::internal::CaptureStderr();
    std::mt19937 rng(kSeed);
    std::uniform_int_distribution<std::size_t> pickArea(0, std::size(kPressAreas) - 1);
    std::uniform_int_distribution<int> dragCount(0, 4);
    int events = 0;
    int boardChanges = 0;
    int gamesEnded = 0;
    std::string last = boardDigits(board);
    bool wasPlaying = board.playing;
    while (events < kEvents) {
        const Area& area = kPressAreas[pickArea(rng)];
        const QPoint press = area.nearStone ? nearStone(rng, board) : randomPoint(rng, area);
        QTest::mousePress(window, Qt::LeftButton, {}, press);
        ++events;
        for (int drags = dragCount(rng); drags > 0 && events < kEvents; --drags, ++events) {
            QTest::mouseMove(window, randomPoint(rng, kMoveArea));
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, rng() % 2 ? press : randomPoint(rng, kMoveArea));
        ++events;
        // Let timers (the puff of smoke) and deferred work run between gestures.
        QCoreApplication::processEvents();

        const std::string fault = boardFault(board);
        ASSERT_EQ(fault, "") << "after " << events << " events (seed " << kSeed << ")";
        const std::string now = boardDigits(board);
        boardChanges += now != last;
        gamesEnded += wasPlaying && !board.playing;
        last = now;
        wasPlaying = board.playing;
    }
    const std::string reports = testing::internal::GetCapturedStderr();
    EXPECT_EQ(reports.find("Unhandled"), std::string::npos) << reports;
    // The storm must have played, or it proved nothing.
    EXPECT_GT(boardChanges, 300);
    EXPECT_GT(gamesEnded, 5);
    std::printf("%d events, %d board changes, %d games ended\n", events, boardChanges, gamesEnded);
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The offscreen platform warns at every opacity change; the storm makes thousands.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtWarningMsg && type != QtDebugMsg && type != QtInfoMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
        }
    });
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
