#include "engine/GameEngine.h"
#include "engine/Patterns.h"
#include "engine/TextRoutines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

namespace {
std::string swapped(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        c = c == '1' ? '2' : c == '2' ? '1' : c;
    }
    return out;
}
std::string row(std::initializer_list<int> whiteColumns, std::initializer_list<int> blackColumns = {}) {
    std::string line(15, '0');
    for (int c : whiteColumns) {
        line[static_cast<std::size_t>(c)] = '2';
    }
    for (int c : blackColumns) {
        line[static_cast<std::size_t>(c)] = '1';
    }
    return line;
}
} // namespace

TEST(Patterns, ListsAreFortyTwoEntriesAndMirrorEachOther) {
    EXPECT_EQ(CountFields(Patterns::kBlackList, ','), 42);
    EXPECT_EQ(Patterns::kWhiteList.size(), 356u);
    for (std::size_t i = 1; i <= Patterns::kCount; ++i) {
        EXPECT_EQ(std::string(Patterns::entry(Patterns::kWhiteList, i)),
                  swapped(Patterns::entry(Patterns::kBlackList, i)))
            << "entry " << i;
        EXPECT_EQ(Patterns::entry(Patterns::kBlackList, i), NthField(Patterns::kBlackList, ',', std::int64_t(i)));
    }
    EXPECT_EQ(Patterns::entry(Patterns::kWhiteList, 1), "222222");
    EXPECT_EQ(Patterns::entry(Patterns::kWhiteList, 3), "00222200");
    EXPECT_EQ(Patterns::entry(Patterns::kWhiteList, 27), "00222000");
    EXPECT_EQ(Patterns::entry(Patterns::kWhiteList, 42), "10202201");
}

// The entry numbers name the kind of a shape (the attack rates fields by them): the wins
// hold five or more own stones, the fours four or more and the threes three or more.
TEST(Patterns, EntriesHoldTheOwnStonesOfTheirKind) {
    for (std::size_t i = 1; i <= Patterns::kCount; ++i) {
        for (const auto& [list, own] : {std::pair{Patterns::kBlackList, '1'}, std::pair{Patterns::kWhiteList, '2'}}) {
            const auto e = Patterns::entry(list, i);
            const auto stones = std::count(e.begin(), e.end(), own);
            if (i < Patterns::kFirstFour) {
                EXPECT_GE(stones, 5) << e;
            } else if (i < Patterns::kFirstThree) {
                EXPECT_GE(stones, 4) << e;
            } else {
                EXPECT_GE(stones, 3) << e;
            }
        }
    }
}

// The block tables are the white fours and threes, each shape in exactly one group.
TEST(Patterns, BlockTablesPartitionTheFoursAndThrees) {
    const auto collect = [](const auto& table) {
        std::multiset<std::string> shapes;
        for (const auto& g : table) {
            for (const auto s : g.shapes) {
                if (!s.empty()) {
                    shapes.insert(std::string(s));
                }
            }
        }
        return shapes;
    };
    std::multiset<std::string> fours;
    std::multiset<std::string> threes;
    for (std::size_t i = 3; i <= 26; ++i) {
        fours.insert(std::string(Patterns::entry(Patterns::kWhiteList, i)));
    }
    for (std::size_t i = 27; i <= 42; ++i) {
        threes.insert(std::string(Patterns::entry(Patterns::kWhiteList, i)));
    }
    EXPECT_EQ(collect(Patterns::FourBlockTable), fours);
    EXPECT_EQ(collect(Patterns::ThreeBlockTable), threes);
    // At the key's place inside each shape the block names an empty cell of the shape.
    const auto checkKeys = [](const auto& table) {
        for (const auto& g : table) {
            for (const auto s : g.shapes) {
                if (s.empty()) {
                    continue;
                }
                const auto at = s.find(g.key);
                ASSERT_NE(at, std::string_view::npos) << s;
                const auto block = static_cast<std::int64_t>(at) + 1 + g.offset;
                ASSERT_GE(block, 0);
                ASSERT_LT(block, static_cast<std::int64_t>(s.size()));
                EXPECT_EQ(s[static_cast<std::size_t>(block)], '0') << s << " key " << g.key;
            }
        }
    };
    checkKeys(Patterns::FourBlockTable);
    checkKeys(Patterns::ThreeBlockTable);
}

// The search must answer exactly as trying every entry in list order would: for every
// line of up to eight cells, and for longer lines, some holding codes that are no entry
// digit (a multi-digit code, a digit above 2).
TEST(Patterns, SearchStringAgreesWithTryingEveryEntryInTurn) {
    const auto inListOrder = [](std::string_view line, std::int64_t side) {
        const std::string_view list = side == 1 ? Patterns::kBlackList : Patterns::kWhiteList;
        for (std::size_t i = 1; i <= Patterns::kCount; ++i) {
            if (line.find(Patterns::entry(list, i)) != std::string_view::npos) {
                return std::string(Patterns::entry(list, i));
            }
        }
        return std::string();
    };
    const auto check = [&](const std::string& line) {
        for (const std::int64_t side : {1, 2}) {
            ASSERT_EQ(GameEngine::SearchString(line, side), inListOrder(line, side))
                << line << " side " << side;
        }
    };

    std::string line;
    for (std::size_t length = 0; length <= 8; ++length) {
        line.assign(length, '0');
        while (true) {
            ASSERT_NO_FATAL_FAILURE(check(line));
            std::size_t i = 0; // the next line of this length, counting in base 3
            while (i < length && line[i] == '2') {
                line[i++] = '0';
            }
            if (i == length) {
                break;
            }
            ++line[i];
        }
    }

    std::mt19937 random(12);
    constexpr std::string_view kMostlyStones = "000000111112222239-";
    for (int n = 0; n < 20000; ++n) {
        line.clear();
        const auto length = std::uniform_int_distribution<std::size_t>(9, 20)(random);
        const std::string_view alphabet = n % 4 == 0 ? kMostlyStones : kMostlyStones.substr(0, 16);
        std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
        for (std::size_t i = 0; i < length; ++i) {
            line += alphabet[pick(random)];
        }
        ASSERT_NO_FATAL_FAILURE(check(line));
    }
}

TEST(Patterns, SearchStringFindsTheFirstEntryInListOrder) {
    struct Case {
        std::string line;
        std::int64_t side;
        const char* expected;
    } cases[] = {
        {row({}), 2, ""},
        {row({}), 1, ""},
        {row({2, 3, 4, 5}), 2, "00222200"},           // room on both sides
        {row({1, 2, 3, 4}), 2, ""},                   // one empty cell before the edge is no context
        {row({0, 1, 2, 3, 4}), 2, "22222"},           // five needs no context
        {row({10, 11, 12, 13, 14}), 2, "22222"},
        {row({3, 4, 5, 6, 7, 8}), 2, "222222"},       // six before five
        {row({3, 4, 5, 6, 7, 8, 9}), 2, "222222"},
        {row({2, 3, 4, 8, 9, 10, 11}), 2, "00222200"}, // a four later in the line beats an earlier three
        {row({2, 3, 4}), 2, "00222000"},
        {row({10, 11, 12}), 2, "00022200"},
        {row({0, 1, 2}), 2, ""},
        {row({12, 13, 14}), 2, ""},
        {row({2, 3, 4, 5}), 1, ""},                   // each side looks for its own stones
        {row({2, 3, 4, 5}), 0, "00222200"},           // any side but 1 searches white
        {row({2, 3, 4, 5}), 3, "00222200"},
        {row({3, 5, 6}, {1, 8}), 2, "10202201"},      // the last entry is reached
        {row({}, {2, 3, 4, 5}), 1, "00111100"},
        {"2", 2, ""},                                  // a one-cell corner line
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameEngine::SearchString(c.line, c.side), c.expected) << c.line << " side " << c.side;
    }
}
