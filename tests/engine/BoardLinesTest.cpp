#include "engine/TextRoutines.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace {
// Line length and the cell's own position, from geometry alone.
std::int64_t lineLength(CellIndex cell, int dir) {
    const std::int64_t r = cell / 15, c = cell % 15;
    switch (dir) {
    case 2:
        return 15 - std::abs(r - c);
    case 4:
        return r + c <= 14 ? r + c + 1 : 29 - (r + c);
    default:
        return 15;
    }
}
std::int64_t ownPosition(CellIndex cell, int dir) {
    const std::int64_t r = cell / 15, c = cell % 15;
    switch (dir) {
    case 1:
        return c;
    case 2:
        return std::min(r, c);
    case 3:
        return r;
    default:
        return r + c <= 14 ? c : 14 - r;
    }
}
} // namespace

TEST(BoardLines, LineStringsHaveTheRightLengthAndTheCellAtItsPosition) {
    // Mark one cell at a time and find its digit in each of its four lines.
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        EngineFixture f;
        f.board.values[static_cast<std::size_t>(cell)] = 2;
        const std::string lines = NthField(f.engine.Caluculate(cell, 2), ';', 1);
        for (int dir = 1; dir <= 4; ++dir) {
            const std::string line = NthField(lines, ',', dir);
            ASSERT_EQ(static_cast<std::int64_t>(line.size()), lineLength(cell, dir)) << cell << " dir " << dir;
            ASSERT_EQ(line.find('2'), static_cast<std::size_t>(ownPosition(cell, dir))) << cell << " dir " << dir;
            ASSERT_EQ(line.rfind('2'), line.find('2'));
        }
    }
}

TEST(BoardLines, CornerLines) {
    struct Case {
        CellIndex cell;
        std::size_t lengths[4];
    } cases[] = {
        {0, {15, 15, 15, 1}}, {14, {15, 1, 15, 15}}, {210, {15, 1, 15, 15}}, {224, {15, 15, 15, 1}}, {7, {15, 8, 15, 8}},
    };
    for (const auto& c : cases) {
        EngineFixture f;
        const std::string lines = NthField(f.engine.Caluculate(c.cell, 2), ';', 1);
        for (int dir = 1; dir <= 4; ++dir) {
            EXPECT_EQ(NthField(lines, ',', dir).size(), c.lengths[dir - 1]) << c.cell << " dir " << dir;
        }
    }
    // The anti-diagonal through 14 runs from 210 up to 14.
    EngineFixture f;
    f.board.values[210] = 1;
    f.board.values[14] = 2;
    EXPECT_EQ(NthField(NthField(f.engine.Caluculate(14, 2), ';', 1), ',', 4), "100000000000002");
}

TEST(BoardLines, LineReportOfTheExample) {
    EngineFixture f;
    f.board.values[112] = 1;
    f.board.values[113] = 2;
    EXPECT_EQ(f.engine.Caluculate(113, 2), "000000012000000,00000002000000,000000020000000,00000002000000;,,,");
}

// A code that is no single digit is written out in full, and a search reads its digits
// like any others: here the "1" of "10" is the first stone of a black three.
TEST(BoardLines, CodesOfMoreThanOneDigitAreWrittenInFull) {
    EngineFixture f;
    f.board.values[110] = 10;
    f.board.values[111] = 1;
    f.board.values[112] = 1;
    f.board.values[115] = -3;
    EXPECT_EQ(f.engine.Caluculate(112, 1),
              "00000101100-30000,000000010000000,000000010000000,000000010000000;"
              "00101100,,,");
}

TEST(BoardLines, ReturnPutInvertsTheDigitOrderOfEveryLine) {
    EngineFixture f;
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        for (int dir = 1; dir <= 4; ++dir) {
            for (std::int64_t pos = 0; pos < lineLength(cell, dir); ++pos) {
                const std::int64_t target = GameEngine::ReturnPut(cell, dir, pos);
                ASSERT_TRUE(isCell(target));
                // The digit at pos of this line must be the target cell's.
                f.board.values.fill(0);
                f.board.values[static_cast<std::size_t>(target)] = 1;
                const std::string line = NthField(NthField(f.engine.Caluculate(cell, 2), ';', 1), ',', dir);
                ASSERT_EQ(line[static_cast<std::size_t>(pos)], '1') << cell << " dir " << dir << " pos " << pos;
            }
            EXPECT_EQ(GameEngine::ReturnPut(cell, dir, ownPosition(cell, dir)), cell);
        }
    }
}

TEST(BoardLines, ReturnPutComputesAnyNumber) {
    EXPECT_EQ(GameEngine::ReturnPut(112, 0, 3), 112);
    EXPECT_EQ(GameEngine::ReturnPut(112, 5, 3), 112);
    EXPECT_EQ(GameEngine::ReturnPut(105, 1, 15), 120);
    EXPECT_EQ(GameEngine::ReturnPut(224, 2, -1), -16);
    // Extreme inputs wrap instead of overflowing (UBSan guards this in CI).
    (void)GameEngine::ReturnPut(INT64_MAX, 4, INT64_MIN);
    (void)GameEngine::ReturnPut(INT64_MIN, 2, INT64_MAX);
}

TEST(BoardLines, StonePutPlaysThenPlacesAndLeavesABlackCellAsItWas) {
    EngineFixture f;
    f.engine.StonePut(40, 1);
    EXPECT_EQ(f.at(40), 1);
    EXPECT_EQ(f.board.pictures[40], CellPicture::Black);
    f.engine.StonePut(40, 1);
    EXPECT_EQ(f.at(40), 1);
    EXPECT_EQ(f.board.sounds, (std::vector{SoundName::Pchin, SoundName::Pchin}));

    // A missing sound stops the placement before the cell changes.
    f.board.missingSounds = {SoundName::Pchin};
    EXPECT_THROW(f.engine.StonePut(41, 1), MissingSound);
    EXPECT_EQ(f.at(41), 0);

    // Off the board nothing happens at all.
    f.board.clearRecords();
    f.engine.StonePut(-16, 1);
    f.engine.StonePut(225, 1);
    EXPECT_TRUE(f.board.sounds.empty());
}
