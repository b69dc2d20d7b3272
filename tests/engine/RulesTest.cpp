// Double three, end of game and the computer's stages, each on its own.

#include "engine/StatusTexts.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {
using S = SoundName;

// The user's stone on `k` with its line report stored, as the turn does before the stages.
void userStone(EngineFixture& f, CellIndex k) {
    // White (2) is the user's colour here; the stone is written straight into values, so no
    // picture or sound is recorded for it.
    f.board.values[static_cast<std::size_t>(k)] = 2;
    // Caluculate answers four line strings, a ';', then four matched shapes; the two parts go into
    // lineString and selectString, where the stages read them.
    const std::string report = f.engine.Caluculate(k, 2);
    f.engine.lineString = report.substr(0, report.find(';'));
    f.engine.selectString = report.substr(report.find(';') + 1);
}

// A board with white stones in row 2 at the given columns and black stones at others.
EngineFixture row2(std::initializer_list<int> white, std::initializer_list<int> black = {}) {
    EngineFixture f;
    f.engine.playing = true;
    for (int c : white) {
        // Rows are 15 cells wide, so row 2 starts at cell 30 and column c is cell 30 + c.
        f.board.values[static_cast<std::size_t>(30 + c)] = 2;
    }
    for (int c : black) {
        f.board.values[static_cast<std::size_t>(30 + c)] = 1;
    }
    return f;
}
} // namespace

TEST(DoubleThree, CountsWholeFieldsThatAreOpenThrees) {
    struct Case {
        const char* tuple;
        bool takenBack;
    } cases[] = {
        {"00222000,00022200,,", true},
        {"00222000,,,", false},
        {"00222200,00222000,,", false}, // a four-three is allowed
        {"22222,00222000,00222000,", true}, // a five with two threes is still taken back
        {"10222001,00220200,10202201,00022201", true},
        {",,,", false},
        {"x00222000,00222000x,,", false}, // equality, not containment
    };
    // Only the tuple differs between cases: two or more fields that each equal an open three take
    // the stone back, a four beside one three does not, and a five does not rescue two threes.
    for (const auto& c : cases) {
        EngineFixture f;
        f.board.values[40] = 2;
        f.board.pictures[40] = CellPicture::White;
        f.engine.selectString = c.tuple;
        EXPECT_EQ(f.engine.Check33(40), c.takenBack) << c.tuple;
        // Taking back clears value and picture, refreshes just cell 40, shows the DoubleThree text
        // and plays Boo once; otherwise nothing is shown or played.
        if (c.takenBack) {
            EXPECT_EQ(f.at(40), 0);
            EXPECT_EQ(f.board.pictures[40], CellPicture::None);
            EXPECT_EQ(f.board.refreshes, std::vector<CellIndex>{40});
            EXPECT_EQ(f.board.texts, std::vector<std::string>{std::string(StatusText::DoubleThree)});
            EXPECT_EQ(f.board.sounds, std::vector{S::Boo});
        } else {
            EXPECT_EQ(f.at(40), 2);
            EXPECT_TRUE(f.board.texts.empty() && f.board.sounds.empty());
        }
    }
}

TEST(DoubleThree, AnOlderThreeOnALineThroughTheMoveCounts) {
    EngineFixture f;
    // 107 to 109 are row 7 columns 2 to 4, apart from the move at 114 (row 7 column 9), and 99 and
    // 129 lie straight above and below 114; the horizontal field reports an old three the move
    // does not touch, the vertical field a new one, and Check33 counts both.
    for (CellIndex c : {107, 108, 109, 99, 129}) {
        f.board.values[static_cast<std::size_t>(c)] = 2;
    }
    userStone(f, 114);
    EXPECT_EQ(f.engine.selectString, "00222000,,00222000,");
    EXPECT_TRUE(f.engine.Check33(114));
}

TEST(EndOfGame, TheUsersLineDecidesFieldByField) {
    struct Case {
        const char* tuple;
        std::string_view text;
        std::vector<PlainBoard::Poof> poofs;
    } cases[] = {
        {"22222,,222222,", StatusText::UserWins, {}},               // the lower field decides
        {",222222,22222,", StatusText::MacWinsByOverline, {{325, 340}}},
        {"00222200,,,22222", StatusText::UserWins, {}},
    };
    // Fields are checked in order: an exact five in field 1 wins for the user before the overline
    // in field 3, while an overline found first hands the win to the computer, with a poof.
    for (const auto& c : cases) {
        EngineFixture f;
        f.engine.playing = true;
        f.engine.selectString = c.tuple;
        f.engine.noStringAll = "50;";
        f.engine.selectStringAll = "11111,,,;"; // the user's line goes first
        EXPECT_TRUE(f.engine.ThinkMac0(0));
        EXPECT_EQ(f.board.texts, std::vector<std::string>{std::string(c.text)});
        EXPECT_EQ(f.board.poofs, c.poofs);
        EXPECT_EQ(f.board.sounds, std::vector{S::Pinpon});
        EXPECT_FALSE(f.engine.playing);
        // Candidate 50 would give the computer an exact five, yet it stays empty in every case
        // because the user's ending is decided first.
        EXPECT_EQ(f.at(50), 0);
    }
}

TEST(EndOfGame, TheComputerCompletesTheFirstExactFive) {
    EngineFixture f;
    f.engine.playing = true;
    f.board.width = 700;
    // The user's tuple holds only a three, so the computer's candidates are tried in order: 30 has
    // only an overline, 40 has an exact five in field 3 and is played, and 50 is never reached.
    f.engine.selectString = "00222000,,,";
    f.engine.noStringAll = "30;40;50;";
    f.engine.selectStringAll = "111111,,,;,111111,11111,;11111,,,;";
    EXPECT_TRUE(f.engine.ThinkMac0(999));
    EXPECT_EQ(f.at(30), 0); // an overline alone wins nothing for black
    EXPECT_EQ(f.at(40), 1);
    EXPECT_EQ(f.board.pictures[40], CellPicture::Black);
    EXPECT_EQ(f.at(50), 0);
    EXPECT_EQ(f.board.texts, std::vector<std::string>{std::string(StatusText::MacWinsByFive)});
    EXPECT_EQ(f.board.poofs, (std::vector<PlainBoard::Poof>{{550, 20}}));
    EXPECT_EQ(f.board.sounds, std::vector{S::Wea});
    EXPECT_FALSE(f.engine.playing);
}

TEST(EndOfGame, NothingEndedChangesNothing) {
    EngineFixture f;
    f.engine.playing = true;
    f.engine.selectString = "00222200,,,";
    f.engine.noStringAll = "30;";
    // The computer's overline counts for nothing and the user has only a four, so ThinkMac0
    // answers false and the game goes on.
    f.engine.selectStringAll = "111111,00111100,,;";
    EXPECT_FALSE(f.engine.ThinkMac0(0));
    EXPECT_TRUE(f.engine.playing);
    EXPECT_TRUE(f.board.sounds.empty() && f.board.texts.empty());
}

TEST(EndOfGame, AMissingSoundLeavesTheEndingMade) {
    EngineFixture f;
    f.engine.playing = true;
    f.engine.selectString = "22222,,,";
    // The user's exact five ends the game; the missing Pinpon throws only after playing is cleared
    // and the text is shown, so a caller catching MissingSound finds the game over.
    f.board.missingSounds = {S::Pinpon};
    EXPECT_THROW(f.engine.ThinkMac0(0), MissingSound);
    EXPECT_FALSE(f.engine.playing);
    EXPECT_EQ(f.board.texts.size(), 1u);
}

TEST(Defence, BlocksWhereTheKeySays) {
    struct Case {
        const char* name;
        std::vector<int> white;
        std::vector<int> black;
        int move;
        int blockColumn;
    } cases[] = {
        {"open four, after it", {3, 4, 5, 6}, {}, 6, 7},
        {"four with a stone beyond, before it", {3, 4, 5, 6, 8}, {}, 6, 2},
        {"open three, after it", {3, 4, 5}, {}, 5, 6},
        {"key found before the three, block lands on an empty cell", {2, 3, 4, 10, 11, 12}, {0, 7}, 12, 1},
        // The key's first occurrence is the start of a longer closed white run: the cell
        // after it is white, so the block goes to the three it was meant for.
        {"key found inside an earlier white run", {1, 2, 3, 4, 8, 9, 10}, {0, 5}, 10, 11},
        // The key stands at the very start of the line: position -1 would leave the line.
        {"key at the start of the line", {0, 1, 2, 10, 11, 12}, {3}, 12, 9},
    };
    for (const auto& c : cases) {
        EngineFixture f;
        f.engine.playing = true;
        for (int col : c.white) {
            f.board.values[static_cast<std::size_t>(30 + col)] = 2;
        }
        for (int col : c.black) {
            f.board.values[static_cast<std::size_t>(30 + col)] = 1;
        }
        // Each case's move column is already in its white list, so userStone adds no stone and the
        // white count must be the same after the block.
        const auto whites = f.board.count(2);
        userStone(f, 30 + c.move);
        EXPECT_TRUE(f.engine.ThinkMac1(30 + c.move)) << c.name;
        // The block column is read in row 2 alone; with the counts below it shows that exactly one
        // black stone was added and no white stone was replaced.
        EXPECT_EQ(f.at(30 + c.blockColumn), 1) << c.name << " " << f.engine.selectString;
        EXPECT_EQ(f.board.count(2), whites) << c.name;
        EXPECT_EQ(f.board.count(1), static_cast<int>(c.black.size()) + 1) << c.name;
        EXPECT_EQ(f.board.sounds, std::vector{S::Pchin}) << c.name;
        EXPECT_TRUE(f.board.texts.empty());
    }
}

TEST(Defence, AFourGoesBeforeAThreeAndTheLowerFieldFirst) {
    EngineFixture f;
    f.engine.playing = true;
    // The board holds no stones: ThinkMac1 takes the block from these stored strings alone. Field
    // 3's four beats field 1's three and, being the lower field, field 4's four.
    f.engine.selectString = "00222000,,00222200,00222200";
    f.engine.lineString = "000222000000000,000000000000000,000222200000000,000222200000000";
    EXPECT_TRUE(f.engine.ThinkMac1(3));
    // Vertical through cell 3 (column 3): the block goes to row 7, cell 108.
    EXPECT_EQ(f.at(7 * 15 + 3), 1);
    EXPECT_EQ(f.board.count(1), 1);
}

TEST(Defence, PostponedBlock) {
    // Held block on 20; the user's move makes a four: the four is blocked and the block kept.
    {
        auto f = row2({3, 4, 5, 6});
        // oldThree holds a cell kept back for a later block; once that cell is played or dropped
        // it reads 0.
        f.engine.oldThree = 20;
        // The move at column 6 makes an open four in row 2; it is blocked at column 7 (cell 37),
        // and the held cell waits for a later turn.
        userStone(f, 36);
        EXPECT_TRUE(f.engine.ThinkMac1(36));
        EXPECT_EQ(f.at(37), 1);
        EXPECT_EQ(f.engine.oldThree, 20);
    }
    // No four: the held block is played, even over a new open three.
    {
        auto f = row2({3, 4, 5});
        f.engine.oldThree = 20;
        userStone(f, 35);
        EXPECT_TRUE(f.engine.ThinkMac1(35));
        EXPECT_EQ(f.at(20), 1);
        EXPECT_EQ(f.at(36), 0);
        EXPECT_EQ(f.engine.oldThree, 0);
    }
    // The user has taken the held cell: it is dropped and the new three is blocked instead.
    {
        auto f = row2({3, 4, 5});
        f.board.values[20] = 2;
        f.engine.oldThree = 20;
        userStone(f, 35);
        EXPECT_TRUE(f.engine.ThinkMac1(35));
        EXPECT_EQ(f.at(20), 2);
        EXPECT_EQ(f.at(36), 1);
        EXPECT_EQ(f.engine.oldThree, 0);
    }
    // A held cell that holds black already: nothing changes, Pchin, True.
    {
        auto f = row2({});
        f.board.values[20] = 1;
        f.engine.oldThree = 20;
        // ",,," means the move made no shape; cell 20 already holds black, so no stone is added,
        // yet ThinkMac1 still answers true and plays Pchin.
        f.engine.selectString = ",,,";
        EXPECT_TRUE(f.engine.ThinkMac1(0));
        EXPECT_EQ(f.board.count(1), 1);
        EXPECT_EQ(f.board.sounds, std::vector{S::Pchin});
    }
}

TEST(Defence, AThreeIsHeldBackWhileTheComputerMakesAFour) {
    auto f = row2({3, 4, 5});
    userStone(f, 35);
    // The computer's candidate at 150 has an open four: it plays there, and the block at 36
    // against the user's three is kept in oldThree.
    f.engine.noStringAll = "150;";
    f.engine.selectStringAll = "00111100,,,;";
    EXPECT_TRUE(f.engine.ThinkMac1(35));
    EXPECT_EQ(f.at(150), 1);
    EXPECT_EQ(f.at(36), 0);
    EXPECT_EQ(f.engine.oldThree, 36);
    EXPECT_EQ(f.board.count(1), 1);

    // With no four to make, the block is put at once.
    auto g = row2({3, 4, 5});
    userStone(g, 35);
    EXPECT_TRUE(g.engine.ThinkMac1(35));
    EXPECT_EQ(g.at(36), 1);
    EXPECT_EQ(g.engine.oldThree, 0);
}

TEST(Defence, NothingToDefend) {
    auto f = row2({3});
    userStone(f, 33);
    f.engine.noStringAll = "150;";
    f.engine.selectStringAll = "00111100,,,;";
    // One white stone makes no shape, so ThinkMac1 answers false; the four at 150 stays unplayed,
    // which shows ThinkMac1 does not go on to the attack.
    EXPECT_FALSE(f.engine.ThinkMac1(33));
    EXPECT_EQ(f.board.count(1), 0); // the attack was not asked
    EXPECT_TRUE(f.board.sounds.empty());
}

TEST(Attack, ScoresAndChoices) {
    constexpr const char* four = "00111100";
    constexpr const char* three = "00111000";
    // Joins four fields with commas into one candidate's tuple; empty fields stay empty, as in
    // ",,,".
    const auto tuple = [](std::initializer_list<const char*> fields) {
        std::string t;
        int i = 0;
        for (const char* field : fields) {
            t += i++ ? "," : "";
            t += field;
        }
        return t;
    };
    // By these cases ThinkMac2 plays only on fours: a candidate holding a four and a second four
    // or three plays at once, otherwise the last single four. ThinkMac3 also takes a single three,
    // but never a double three or a single three before one. Fives and overlines score nothing.
    struct Case {
        const char* name;
        std::vector<std::pair<CellIndex, std::string>> candidates;
        CellIndex thinkMac2; // 0: answers False
        CellIndex thinkMac3;
    } cases[] = {
        {"11 plays at once", {{30, tuple({four, three, "", ""})}, {40, tuple({four, four, "", ""})}}, 30, 30},
        {"the last four", {{30, tuple({four, "", "", ""})}, {40, tuple({"", "2111100", "", ""})}}, 40, 40},
        {"a later 11 beats an earlier four", {{30, tuple({four, "", "", ""})}, {40, tuple({three, four, "", ""})}}, 40, 40},
        {"a single three after a double three", {{30, tuple({three, "", "", ""})}, {40, tuple({three, "00110100", "", ""})}, {50, tuple({"", "", "", "20101102"})}}, 0, 50},
        {"a double three drops the single before it", {{30, tuple({three, "", "", ""})}, {40, tuple({three, three, "", ""})}}, 0, 0},
        {"four fours", {{30, tuple({three, "", "", ""})}, {40, tuple({four, four, four, four})}}, 40, 40},
        {"fives and overlines count nothing", {{30, tuple({"111111", "", "", ""})}, {40, tuple({"11111", "", "", ""})}}, 0, 0},
        {"a four goes before any threes", {{30, tuple({four, "", "", ""})}, {40, tuple({three, "", "", ""})}, {50, tuple({three, "", "", ""})}}, 30, 30},
        {"no candidates", {}, 0, 0},
    };
    for (const auto& c : cases) {
        for (const bool withThrees : {false, true}) {
            EngineFixture f;
            for (const auto& [cell, t] : c.candidates) {
                // Cells and tuples are appended in the same order, each followed by ';', so the
                // n-th cell pairs with the n-th tuple.
                f.engine.noStringAll += std::to_string(cell) + ";";
                f.engine.selectStringAll += t + ";";
            }
            // Each case runs once per stage on a fresh fixture, so a stone from one stage cannot
            // affect the other.
            const bool acted = withThrees ? f.engine.ThinkMac3(77) : f.engine.ThinkMac2(77);
            const CellIndex expected = withThrees ? c.thinkMac3 : c.thinkMac2;
            EXPECT_EQ(acted, expected != 0) << c.name << (withThrees ? " ThinkMac3" : " ThinkMac2");
            EXPECT_EQ(f.board.count(1), expected != 0 ? 1 : 0) << c.name;
            if (expected != 0) {
                EXPECT_EQ(f.at(expected), 1) << c.name << (withThrees ? " ThinkMac3" : " ThinkMac2");
                EXPECT_EQ(f.board.sounds, std::vector{S::Pchin});
            }
        }
    }
}

TEST(RandomMove, DrawsFromTheNeighborList) {
    EngineFixture f;
    f.engine.putAbleStone = "96,97,98,";
    std::map<CellIndex, int> seen;
    // The draws split the three-cell list into thirds: 0.0 and 0.2 give 96, 0.34 and 0.5 give 97,
    // 0.67 and 0.999999 give 98, so each cell is expected twice.
    for (const double r : {0.0, 0.2, 0.34, 0.5, 0.67, 0.999999}) {
        // Clearing the board each round leaves exactly one black stone to find.
        f.board.values.fill(0);
        f.randoms = {r};
        EXPECT_TRUE(f.engine.ThinkMac4(0));
        for (CellIndex c : {96, 97, 98}) {
            if (f.at(c) == 1) {
                ++seen[c];
                EXPECT_EQ(f.board.pictures[static_cast<std::size_t>(c)], CellPicture::Black);
            }
        }
        EXPECT_EQ(f.board.count(1), 1);
    }
    EXPECT_EQ(seen, (std::map<CellIndex, int>{{96, 2}, {97, 2}, {98, 2}}));

    f.engine.putAbleStone = "40,";
    f.board.values.fill(0);
    // A one-cell list gives 40 for any draw below 1.
    f.randoms = {0.9};
    EXPECT_TRUE(f.engine.ThinkMac4(5));
    EXPECT_EQ(f.at(40), 1);
}

TEST(RandomMove, AFullBoardHasNoMoveAndABadSourceNeverPicksTheEmptyField) {
    EngineFixture f;
    // An empty neighbour list leaves no move: false and no sound.
    f.engine.putAbleStone = "";
    EXPECT_FALSE(f.engine.ThinkMac4(0));
    EXPECT_TRUE(f.board.sounds.empty());

    f.engine.putAbleStone = "96,97,";
    // Draws of 1 or more, negative, NaN or huge must still land on 96 or 97; cell 0 is checked
    // because the empty field after the trailing comma must never become a move there.
    for (const double r : {1.0, 7.5, -3.0, std::nan(""), 1e300}) {
        f.board.values.fill(0);
        f.randoms = {r};
        EXPECT_TRUE(f.engine.ThinkMac4(0)) << r;
        EXPECT_EQ(f.at(96) + f.at(97), 1) << r;
        EXPECT_EQ(f.at(0), 0) << r;
    }
}
