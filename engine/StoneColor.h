#pragma once

#include <cstdint>

// A cell's code. The engine writes it into line strings as one decimal digit,
// so "0", "1" and "2" are the whole alphabet of every line string and pattern.
enum class StoneColor : std::int64_t {
    Empty = 0,
    BlackStone = 1, // the computer, which always moves first
    WhiteStone = 2, // the user
};

constexpr std::int64_t code(StoneColor c) { return static_cast<std::int64_t>(c); }

// row × 15 + column; row 0 is the top row, column 0 the left column.
using CellIndex = std::int64_t;

constexpr std::int64_t kBoardSize = 15;
constexpr CellIndex kCellCount = kBoardSize * kBoardSize;
constexpr CellIndex kCenterCell = 112;

constexpr bool isCell(CellIndex i) { return i >= 0 && i < kCellCount; }

// The order of the four fields of every line report and pattern tuple.
enum class LineDirection : std::int64_t {
    Horizontal = 1,   // left to right
    Diagonal = 2,     // top-left to bottom-right, by increasing column
    Vertical = 3,     // top to bottom
    AntiDiagonal = 4, // bottom-left to top-right, by increasing column
};
