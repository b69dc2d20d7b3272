#include "engine/TextRoutines.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

TEST(Neighborhood, PutAbleTable) {
    struct Case {
        std::vector<CellIndex> stones;
        CellIndex cell;
        std::int64_t mode;
        bool expected;
    } cases[] = {
        {{112}, 142, 1, true},  // two steps down
        {{112}, 114, 1, true},  // two steps right
        {{112}, 142, 0, false}, // mode 0 looks only at the eight adjacent cells
        {{112}, 143, 1, false}, // a knight's move lies on none of the four lines
        {{112}, 112, 0, false}, // the cell itself is never examined
        {{112}, 112, 1, false},
        {{112}, 128, 2, false}, // other modes: orthogonal neighbours only
        {{112}, 113, 2, true},
        // Rows wrap at the side edges: offsets are added with no column test.
        {{14}, 15, 0, true},  // -1 from row 1 column 0 reaches row 0 column 14
        {{14}, 15, 1, true},
        {{14}, 15, 2, true},
        {{14}, 0, 0, true},   // +14 from column 0 reaches column 14 of the same row
        {{29}, 15, 0, true},
        {{29}, 15, 1, true},
        {{29}, 15, 2, false},
        {{13}, 15, 1, true},  // -2
        {{13}, 15, 0, false},
    };
    for (const auto& c : cases) {
        EngineFixture f;
        for (const auto s : c.stones) {
            f.board.values[static_cast<std::size_t>(s)] = 1;
        }
        EXPECT_EQ(f.engine.PutAble(c.cell, c.mode), c.expected) << "cell " << c.cell << " mode " << c.mode;
    }
}

TEST(Neighborhood, NothingIsReachedAboveTheTopRowOrBelowTheBottomRow) {
    // PutAble(7, 0) may see only 6, 8, 21, 22, 23; PutAble(224, 0) only 208, 209, 210, 223.
    const auto seen = [](CellIndex cell) {
        std::vector<CellIndex> cells;
        for (CellIndex s = 0; s < kCellCount; ++s) {
            EngineFixture f;
            f.board.values[static_cast<std::size_t>(s)] = 2;
            if (f.engine.PutAble(cell, 0)) {
                cells.push_back(s);
            }
        }
        return cells;
    };
    EXPECT_EQ(seen(7), (std::vector<CellIndex>{6, 8, 21, 22, 23}));
    EXPECT_EQ(seen(224), (std::vector<CellIndex>{208, 209, 210, 223}));
}

TEST(Neighborhood, CandidateReportOfTheCenterStone) {
    EngineFixture f;
    f.board.values[112] = 1;
    EXPECT_EQ(f.engine.CaluculateAll(1), "96,97,98,111,113,126,127,128,**");
}

TEST(Neighborhood, CandidateReportOfTwoBlackStones) {
    EngineFixture f;
    f.board.values[111] = 1;
    f.board.values[112] = 1;
    EXPECT_EQ(f.engine.CaluculateAll(1),
              "95,96,97,98,110,113,125,126,127,128,*110;113;*00111000,,,;00111000,,,;");
}

TEST(Neighborhood, CandidateSearchLeavesTheBoardAsItFoundIt) {
    EngineFixture f(R"(
...............
...............
...............
.....X.........
......OX.......
.....XOOX......
.....OXXO......
......O.X......
.......X.O.....
...............
...............
...............
...............
...............
..............O)");
    const auto before = f.board.values;
    const auto pictures = f.board.pictures;
    const std::string report = f.engine.CaluculateAll(1);
    EXPECT_EQ(f.board.values, before);
    EXPECT_EQ(f.board.pictures, pictures);
    EXPECT_TRUE(f.board.sounds.empty());
    EXPECT_TRUE(f.board.refreshes.empty());
    // Both candidate lists hold the same number of entries, none more than the neighbour list.
    const auto cells = CountFields(NthField(report, '*', 2), ';');
    EXPECT_EQ(cells, CountFields(NthField(report, '*', 3), ';'));
    EXPECT_LE(cells, CountFields(NthField(report, '*', 1), ','));
}

// The report must be what trying a stone on the board itself gives: for every neighbour
// in turn, its line report taken while it holds the stone. Random boards, sparse to
// dense, some with cell codes that are no stone, for the computer's side and others.
TEST(Neighborhood, CandidateReportIsWhatATrialStoneOnTheBoardGives) {
    const auto byTrialStones = [](EngineFixture& f, std::int64_t side) {
        std::string list, cells, tuples;
        for (CellIndex k = 0; k < kCellCount; ++k) {
            if (f.at(k) != 0 || !f.engine.PutAble(k, 0)) {
                continue;
            }
            list += Str(k) + ",";
            f.board.setCellValue(k, side);
            const std::string tuple = NthField(f.engine.Caluculate(k, side), ';', 2);
            f.board.setCellValue(k, 0);
            if (tuple != ",,,") {
                cells += Str(k) + ";";
                tuples += tuple + ";";
            }
        }
        return list + "*" + cells + "*" + tuples;
    };

    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int n = 0; n < 300; ++n) {
        EngineFixture f;
        const double density = 0.02 + 0.6 * unit(random);
        const bool oddCodes = n % 10 == 0;
        for (auto& v : f.board.values) {
            if (unit(random) < density) {
                v = oddCodes && unit(random) < 0.2 ? std::int64_t{12} : unit(random) < 0.5 ? 1 : 2;
            }
        }
        const auto before = f.board.values;
        for (const std::int64_t side : {1, 2, 3}) {
            const std::string expected = byTrialStones(f, side);
            ASSERT_EQ(f.engine.CaluculateAll(side), expected) << "board " << n << " side " << side;
            ASSERT_EQ(f.board.values, before);
        }
    }
}

TEST(Neighborhood, NoEmptyCellNextToAStoneGivesThreeEmptyFields) {
    EngineFixture f;
    EXPECT_EQ(f.engine.CaluculateAll(1), "**");
    f.board.values.fill(2);
    EXPECT_EQ(f.engine.CaluculateAll(1), "**");
}
