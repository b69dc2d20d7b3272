#include "bench/BenchBoards.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// Black where (column + 2 × row) mod 4 is 0 or 1, white elsewhere: along a row the
// colours go in pairs, down a column they alternate, and along both diagonals they
// again go in pairs.
std::int64_t tile(std::int64_t row, std::int64_t column) {
    return (column + 2 * row) % 4 < 2 ? code(StoneColor::BlackStone) : code(StoneColor::WhiteStone);
}

void place(PlainBoard& b, CellIndex cell, std::int64_t value) {
    const auto i = static_cast<std::size_t>(cell);
    b.values[i] = value;
    b.pictures[i] = value == 1 ? CellPicture::Black : value == 2 ? CellPicture::White : CellPicture::None;
}

// The cells nearest the centre first, ties by cell number.
std::vector<CellIndex> nearestCenterFirst(std::vector<CellIndex> cells) {
    const auto distance = [](CellIndex c) {
        const std::int64_t dr = c / kBoardSize - kCenterCell / kBoardSize;
        const std::int64_t dc = c % kBoardSize - kCenterCell % kBoardSize;
        return dr * dr + dc * dc;
    };
    std::sort(cells.begin(), cells.end(), [&](CellIndex a, CellIndex b) {
        return std::pair(distance(a), a) < std::pair(distance(b), b);
    });
    return cells;
}

// Stones on the cells in the order given, coloured black, white, black…: black, which
// moves first, has as many stones as white or one more. The user presses right of the centre.
BenchPosition alternating(const std::vector<CellIndex>& cells) {
    BenchPosition p;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        place(p.board, cells[i], i % 2 == 0 ? code(StoneColor::BlackStone) : code(StoneColor::WhiteStone));
    }
    p.press = kCenterCell + 1;
    return p;
}

} // namespace

BenchPosition midGamePosition() {
    BenchPosition p;
    for (std::int64_t row = 4; row <= 10; ++row) {
        for (std::int64_t column = 4; column <= 10; ++column) {
            place(p.board, row * kBoardSize + column, tile(row, column));
        }
    }
    // Nine holes inside the block (49 - 9 = 40 stones); the user presses one of them.
    constexpr std::array<CellIndex, 9> holes = {64, 70, 94, 98, 110, 126, 130, 154, 160};
    for (const CellIndex c : holes) {
        place(p.board, c, 0);
    }
    p.press = 98;
    return p;
}

BenchPosition nearFullPosition() {
    BenchPosition p;
    for (CellIndex c = 0; c < kCellCount; ++c) {
        place(p.board, c, tile(c / kBoardSize, c % kBoardSize));
    }
    // 25 holes spread over the board: every ninth cell, starting at cell 4.
    for (CellIndex i = 0; i < 25; ++i) {
        place(p.board, 4 + 9 * i, 0);
    }
    p.press = 4 + 9 * 12;
    return p;
}

BenchPosition scatteredPosition(int stones) {
    std::vector<CellIndex> grid;
    for (std::int64_t row = 1; row < kBoardSize; row += 3) {
        for (std::int64_t column = 1; column < kBoardSize; column += 3) {
            grid.push_back(row * kBoardSize + column);
        }
    }
    grid = nearestCenterFirst(grid);
    grid.resize(std::clamp<std::size_t>(static_cast<std::size_t>(std::max(stones, 0)), 0, grid.size()));
    return alternating(grid);
}

BenchPosition staggeredPosition() {
    std::vector<CellIndex> cells;
    for (std::int64_t row = 3; row < kBoardSize; row += 2) {
        // Starting columns 0, 2, 1, 0, 2, 1: the centre row starts at 1 and holds the centre.
        for (std::int64_t column = row % 3; column < kBoardSize; column += 3) {
            cells.push_back(row * kBoardSize + column);
        }
    }
    return alternating(nearestCenterFirst(cells));
}

int longestRun(const PlainBoard& board) {
    constexpr std::array<std::array<std::int64_t, 2>, 4> steps = {{{0, 1}, {1, 1}, {1, 0}, {1, -1}}};
    int longest = 0;
    for (CellIndex c = 0; c < kCellCount; ++c) {
        const std::int64_t v = board.values[static_cast<std::size_t>(c)];
        if (v == 0) {
            continue;
        }
        for (const auto& [dr, dc] : steps) {
            int run = 0;
            for (std::int64_t r = c / kBoardSize, col = c % kBoardSize;
                 r >= 0 && r < kBoardSize && col >= 0 && col < kBoardSize &&
                 board.values[static_cast<std::size_t>(r * kBoardSize + col)] == v;
                 r += dr, col += dc) {
                ++run;
            }
            longest = std::max(longest, run);
        }
    }
    return longest;
}
