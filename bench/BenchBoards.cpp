#include "bench/BenchBoards.h"

#include <algorithm>
#include <array>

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
