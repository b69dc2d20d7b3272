#include "engine/GameEngine.h"

#include "engine/PatternMatcher.h"
#include "engine/StatusTexts.h"
#include "engine/TextRoutines.h"

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace {

// Two's-complement arithmetic for ReturnPut, which must give a number for any input
// (its callers may hand it positions off the line) without signed overflow.
constexpr std::int64_t wrapAdd(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
constexpr std::int64_t wrapSub(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
constexpr std::int64_t wrapMul(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

struct Neighbor {
    std::int64_t offset;
    int modes; // 0: every mode, 1: modes 0 and 1, 2: mode 1 only
};

// Offsets are added to the cell index with no row or column test: at the side edges
// they reach into the neighbouring row, which the game has always counted.
constexpr std::array<Neighbor, 16> kNeighbors = {{
    {-15, 0}, {-1, 0}, {+1, 0}, {+15, 0},                                  // orthogonal
    {-14, 1}, {-16, 1}, {+14, 1}, {+16, 1},                                // diagonal
    {-28, 2}, {-30, 2}, {-32, 2}, {-2, 2}, {+2, 2}, {+28, 2}, {+30, 2}, {+32, 2}, // two steps away
}};

double systemRandom() {
    static std::mt19937_64 generator{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

// The four line strings through a cell, in LineDirection order, one digit per cell code
// (a code that is no single digit is written out in full, as Str does). `valueAt` gives
// the code of a cell on the board.
using Lines = std::array<std::string, 4>;

template <typename ValueAt> Lines linesThrough(CellIndex cell, const ValueAt& valueAt) {
    const std::int64_t row = cell / kBoardSize;
    const std::int64_t column = cell % kBoardSize;
    const auto append = [&](std::string& line, std::int64_t y, std::int64_t x) {
        const std::int64_t v = valueAt(y * kBoardSize + x);
        if (v >= 0 && v <= 9) {
            line += static_cast<char>('0' + v);
        } else {
            line += Str(v);
        }
    };

    Lines lines;
    auto& [horizontal, diagonal, vertical, antiDiagonal] = lines;
    for (std::int64_t i = 0; i < kBoardSize; ++i) {
        append(horizontal, row, i);
        append(vertical, i, column);
    }
    const std::int64_t d = row - column;
    for (std::int64_t x = d < 0 ? -d : 0, y = d < 0 ? 0 : d; x < kBoardSize && y < kBoardSize; ++x, ++y) {
        append(diagonal, y, x);
    }
    const std::int64_t s = row + column;
    for (std::int64_t x = s < kBoardSize ? 0 : s - 14, y = s < kBoardSize ? s : 14; x < kBoardSize && y >= 0;
         ++x, --y) {
        append(antiDiagonal, y, x);
    }
    return lines;
}

// The pattern tuple of four lines for a side: each line's pattern, joined by ",".
void appendPatternTuple(std::string& out, const Lines& lines, std::int64_t side) {
    const PatternMatcher& matcher = Patterns::matcherFor(side);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        out += matcher.firstIn(lines[i]);
    }
}

} // namespace

GameEngine::GameEngine(BoardView& view) : Rnd(systemRandom), m_view(view) {}

void GameEngine::OpenGame() {
    putBlack(kCenterCell);
    playing = true;
}

void GameEngine::NewGame() {
    for (CellIndex i = 0; i < kCellCount; ++i) {
        m_view.setCellBackdrop(i, CellPicture::None);
        m_view.setCellValue(i, code(StoneColor::Empty));
    }
    OpenGame();
    selectStringAll.clear();
    noStringAll.clear();
    selectString.clear();
    lineString.clear();
    oldThree = 0;
    m_view.setStatusText(StatusText::GameStart);
}

std::string GameEngine::Caluculate(CellIndex cell, std::int64_t side) const {
    if (!isCell(cell)) {
        return ",,,;,,,";
    }
    const Lines lines = linesThrough(cell, [this](CellIndex i) { return m_view.cellValue(i); });
    std::string report;
    for (const auto& line : lines) {
        report += line;
        report += ',';
    }
    report.back() = ';';
    appendPatternTuple(report, lines, side);
    return report;
}

std::int64_t GameEngine::ReturnPut(CellIndex cell, std::int64_t dir, std::int64_t pos) {
    const std::int64_t row = cell / kBoardSize;
    const std::int64_t column = cell % kBoardSize;
    std::int64_t newRow = row;
    std::int64_t newColumn = column;
    switch (dir) {
    case 1:
        newColumn = pos;
        break;
    case 3:
        newRow = pos;
        break;
    case 2: {
        const std::int64_t d = wrapSub(row, column);
        newColumn = d < 0 ? wrapSub(pos, d) : pos;
        newRow = d < 0 ? pos : wrapAdd(pos, d);
        break;
    }
    case 4: {
        const std::int64_t s = wrapAdd(row, column);
        newColumn = s < kBoardSize ? pos : wrapAdd(wrapSub(s, 14), pos);
        newRow = s < kBoardSize ? wrapSub(s, pos) : wrapSub(14, pos);
        break;
    }
    default:
        break;
    }
    return wrapAdd(wrapMul(newRow, kBoardSize), newColumn);
}

void GameEngine::StonePut(CellIndex cell, std::int64_t side) {
    // A stone never lands off the board, whatever a caller computed.
    if (!isCell(cell)) {
        return;
    }
    m_view.playSound(SoundName::Pchin);
    m_view.setCellValue(cell, side);
    m_view.setCellBackdrop(cell, side == 1 ? CellPicture::Black : CellPicture::White);
}

// The opening stone, the winning five and the random move show their picture first and
// then take their value; StonePut, the way of the blocks and attacks, keeps its own order.
void GameEngine::putBlack(CellIndex cell) {
    m_view.setCellBackdrop(cell, CellPicture::Black);
    m_view.setCellValue(cell, code(StoneColor::BlackStone));
}

std::string GameEngine::SearchString(std::string_view line, std::int64_t side) {
    return std::string(Patterns::matcherFor(side).firstIn(line));
}

bool GameEngine::PutAble(CellIndex cell, std::int64_t mode) const {
    const int widest = mode == 1 ? 2 : mode == 0 ? 1 : 0;
    std::int64_t sum = 0;
    for (const auto& n : kNeighbors) {
        if (n.modes > widest) {
            continue;
        }
        const CellIndex i = wrapAdd(cell, n.offset);
        if (isCell(i)) {
            sum += m_view.cellValue(i);
        }
    }
    return sum != 0;
}

std::string GameEngine::CaluculateAll(std::int64_t side) {
    // The board is read once; a trial stone then exists only in what the lines read, so
    // the board itself never holds one.
    std::array<std::int64_t, kCellCount> board{};
    for (CellIndex k = 0; k < kCellCount; ++k) {
        board[static_cast<std::size_t>(k)] = m_view.cellValue(k);
    }

    std::string list;
    std::vector<CellIndex> neighbors;
    // The neighbour list is complete before the first trial stone is placed.
    for (CellIndex k = 0; k < kCellCount; ++k) {
        if (board[static_cast<std::size_t>(k)] == code(StoneColor::Empty) && PutAble(k, 0)) {
            list += Str(k);
            list += ',';
            neighbors.push_back(k);
        }
    }

    std::string cells;
    std::string tuples;
    std::string tuple;
    for (const CellIndex k : neighbors) {
        const Lines lines =
            linesThrough(k, [&](CellIndex i) { return i == k ? side : board[static_cast<std::size_t>(i)]; });
        tuple.clear();
        appendPatternTuple(tuple, lines, side);
        if (tuple != ",,,") {
            cells += Str(k);
            cells += ';';
            tuples += tuple;
            tuples += ';';
        }
    }
    return list + "*" + cells + "*" + tuples;
}
