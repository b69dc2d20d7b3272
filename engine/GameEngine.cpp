#include "engine/GameEngine.h"

#include "engine/Patterns.h"
#include "engine/StatusTexts.h"
#include "engine/TextRoutines.h"

#include <algorithm>
#include <array>
#include <random>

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

struct Neighbour {
    std::int64_t offset;
    int modes; // 0: every mode, 1: modes 0 and 1, 2: mode 1 only
};

// Offsets are added to the cell index with no row or column test: at the side edges
// they reach into the neighbouring row, which the game has always counted.
constexpr std::array<Neighbour, 16> kNeighbours = {{
    {-15, 0}, {-1, 0}, {+1, 0}, {+15, 0},                                  // orthogonal
    {-14, 1}, {-16, 1}, {+14, 1}, {+16, 1},                                // diagonal
    {-28, 2}, {-30, 2}, {-32, 2}, {-2, 2}, {+2, 2}, {+28, 2}, {+30, 2}, {+32, 2}, // two steps away
}};

double systemRandom() {
    static std::mt19937_64 generator{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

std::string text(std::string_view s) { return std::string(s); }

} // namespace

GameEngine::GameEngine(BoardView& view) : Rnd(systemRandom), m_view(view) {}

void GameEngine::OpenGame() {
    m_view.setCellBackdrop(kCentreCell, CellPicture::Black);
    m_view.setCellValue(kCentreCell, code(StoneColor::BlackStone));
    playing = true;
}

void GameEngine::NewGame() {
    for (CellIndex i = 0; i < kCellCount; ++i) {
        m_view.setCellBackdrop(i, CellPicture::None);
        m_view.setCellValue(i, code(StoneColor::Empty));
    }
    m_view.setCellBackdrop(kCentreCell, CellPicture::Black);
    m_view.setCellValue(kCentreCell, code(StoneColor::BlackStone));
    playing = true;
    selectStringAll.clear();
    noStringAll.clear();
    selectString.clear();
    lineString.clear();
    oldThree = 0;
    m_view.setStatusText(text(StatusText::GameStart));
}

std::string GameEngine::Caluculate(CellIndex cell, std::int64_t side) const {
    if (!isCell(cell)) {
        return ",,,;,,,";
    }
    const std::int64_t row = cell / kBoardSize;
    const std::int64_t column = cell % kBoardSize;
    // A cell code is one digit; anything else would be written out in full, as Str does.
    const auto digit = [this](std::int64_t y, std::int64_t x) {
        const std::int64_t v = m_view.cellValue(y * kBoardSize + x);
        return v >= 0 && v <= 9 ? std::string(1, static_cast<char>('0' + v)) : Str(v);
    };

    std::string horizontal;
    std::string vertical;
    for (std::int64_t i = 0; i < kBoardSize; ++i) {
        horizontal += digit(row, i);
        vertical += digit(i, column);
    }

    std::string diagonal;
    const std::int64_t d = row - column;
    for (std::int64_t x = d < 0 ? -d : 0, y = d < 0 ? 0 : d; x < kBoardSize && y < kBoardSize; ++x, ++y) {
        diagonal += digit(y, x);
    }

    std::string antiDiagonal;
    const std::int64_t s = row + column;
    for (std::int64_t x = s < kBoardSize ? 0 : s - 14, y = s < kBoardSize ? s : 14; x < kBoardSize && y >= 0;
         ++x, --y) {
        antiDiagonal += digit(y, x);
    }

    return horizontal + "," + diagonal + "," + vertical + "," + antiDiagonal + ";" +
           SearchString(horizontal, side) + "," + SearchString(diagonal, side) + "," + SearchString(vertical, side) +
           "," + SearchString(antiDiagonal, side);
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

std::string GameEngine::SearchString(std::string_view line, std::int64_t side) {
    // An entry can only occur where the line holds at least as many own stones as the
    // entry does (six or five for the wins, four for the fours, three for the threes),
    // so the entries that cannot occur are passed over; the first that does is the same.
    const char own = side == 1 ? '1' : '2';
    const auto stones = std::count(line.begin(), line.end(), own);
    const std::size_t first = stones >= 5 ? 0 : stones == 4 ? Patterns::kFirstFour - 1 : Patterns::kFirstThree - 1;
    if (stones < 3) {
        return {};
    }
    const auto& entries = Patterns::entriesFor(side);
    for (std::size_t i = first; i < entries.size(); ++i) {
        const std::string_view p = entries[i];
        if (line.find(p) != std::string_view::npos) {
            return std::string(p);
        }
    }
    return {};
}

bool GameEngine::PutAble(CellIndex cell, std::int64_t mode) const {
    const int widest = mode == 1 ? 2 : mode == 0 ? 1 : 0;
    std::int64_t sum = 0;
    for (const auto& n : kNeighbours) {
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
    std::string list;
    std::string cells;
    std::string tuples;
    // The neighbour list is complete before the first trial stone is placed.
    for (CellIndex k = 0; k < kCellCount; ++k) {
        if (m_view.cellValue(k) == code(StoneColor::Empty) && PutAble(k, 0)) {
            list += Str(k) + ",";
        }
    }
    const std::int64_t count = CountFields(list, ',') - 1;
    for (std::int64_t i = 1; i <= count; ++i) {
        const CellIndex k = ValInt(NthField(list, ',', i));
        m_view.setCellValue(k, side);
        const std::string p = NthField(Caluculate(k, side), ';', 2);
        if (p != ",,,") {
            cells += Str(k) + ";";
            tuples += p + ";";
        }
        m_view.setCellValue(k, code(StoneColor::Empty));
    }
    return list + "*" + cells + "*" + tuples;
}
