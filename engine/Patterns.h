#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The pattern lists, one per side, searched in list order: the first entry found
// anywhere in a line string is that line's pattern, so the order is the priority.
// Entries 1–2 are wins (six before five, since "11111" lies inside "111111"),
// 3–26 fours, 27–42 threes. A digit is a cell code: in blackPatterns 1 is own and
// 2 opposing, in whitePatterns the other way round.
namespace Patterns {

inline constexpr std::size_t kCount = 42;
inline constexpr std::size_t kFirstFour = 3;  // 1-based entry numbers
inline constexpr std::size_t kFirstThree = 27;

// blackPatterns, joined by "," as the engine stores it.
inline constexpr std::string_view kBlackList =
    "111111,11111,00111100,20111102,20111100,00111102,10111100,00111101,10111102,20111101,"
    "2111100,0011112,2111102,2011112,0111010,0110110,0101110,2111010,2110110,2101110,0111012,"
    "0110112,0101112,2111012,2110112,2101112,00111000,00011100,20011100,00111002,20111000,"
    "00011102,20011102,20111002,00110100,00101100,20110100,20101100,00110102,00101102,20110102,"
    "20101102";

// The same list seen from the other side: every 1 made 2 and every 2 made 1.
constexpr std::array<char, kBlackList.size()> swapSides(std::string_view list) {
    std::array<char, kBlackList.size()> out{};
    for (std::size_t i = 0; i < list.size(); ++i) {
        const char c = list[i];
        out[i] = c == '1' ? '2' : c == '2' ? '1' : c;
    }
    return out;
}
inline constexpr std::array<char, kBlackList.size()> kWhiteStorage = swapSides(kBlackList);
inline constexpr std::string_view kWhiteList{kWhiteStorage.data(), kWhiteStorage.size()};

static_assert(kBlackList.size() == 356, "42 entries joined by commas");

// Entry `i` (1-based) of a list.
constexpr std::string_view entry(std::string_view list, std::size_t i) {
    std::size_t begin = 0;
    for (std::size_t n = 1; n < i; ++n) {
        begin = list.find(',', begin) + 1;
    }
    const std::size_t end = list.find(',', begin);
    return list.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

// A side's list (1 black, every other value white) split into its entries once, on
// first use, so looking a field up does not rescan the joined list for every entry.
inline const std::array<std::string_view, kCount>& entriesFor(std::int64_t side) {
    static const auto split = [](std::string_view list) {
        std::array<std::string_view, kCount> out{};
        for (std::size_t i = 0; i < kCount; ++i) {
            out[i] = entry(list, i + 1);
        }
        return out;
    };
    static const std::array<std::string_view, kCount> black = split(kBlackList);
    static const std::array<std::string_view, kCount> white = split(kWhiteList);
    return side == 1 ? black : white;
}

// A group of shapes that share how a block (or an attack rating) treats them: the key
// is searched in the line and the block goes `offset` characters after the key's
// first character + 1 (so offset 0 is the key's second character).
struct ShapeGroup {
    std::array<std::string_view, 6> shapes; // unused slots are empty
    std::string_view key;
    std::int64_t offset;

    constexpr bool contains(std::string_view field) const {
        for (const auto& s : shapes) {
            if (!s.empty() && s == field) {
                return true;
            }
        }
        return false;
    }
};

// White fours and where to block them, groups compared in this order.
inline constexpr std::array<ShapeGroup, 6> FourBlockTable = {{
    {{"00222200", "10222201", "10222200", "00222201", "20222200", "20222201"}, "2222", 3},
    {{"1222200", "1222201"}, "2222", 3},
    {{"0222020", "1222020", "0222021", "1222021"}, "222", 2},
    {{"0220220", "1220220", "0220221", "1220221"}, "22022", 1},
    {{"0202220", "1202220", "0202221", "1202221"}, "20222", 0},
    {{"00222202", "10222202", "0022221", "1022221"}, "2222", -2},
}};

// White open threes and where to block them; the same four groups, in the same
// order, are the threes that the double-three rule counts.
inline constexpr std::array<ShapeGroup, 4> ThreeBlockTable = {{
    {{"00222000", "00222001", "10222000", "10222001"}, "222", 2},
    {{"00220200", "10220200", "00220201", "10220201"}, "2202", 1},
    {{"00202200", "10202200", "00202201", "10202201"}, "2022", 0},
    {{"00022200", "10022200", "00022201", "10022201"}, "222", -2},
}};

// The first group of a table, in table order, that holds the whole field; none for a
// field in no group (the empty field is in none).
constexpr std::optional<ShapeGroup> groupOf(std::string_view field, std::span<const ShapeGroup> table) {
    for (const auto& g : table) {
        if (g.contains(field)) {
            return g;
        }
    }
    return std::nullopt;
}

static_assert(groupOf("10022201", ThreeBlockTable)->offset == -2);
static_assert(!groupOf("", FourBlockTable).has_value());

} // namespace Patterns

// Where a whole field stands in a list: 1..42, or 0 for a field that is no entry (the
// empty field). Computed at compile time; a lookup at play time uses entriesFor.
constexpr std::size_t entryNumber(std::string_view list, std::string_view field) {
    for (std::size_t i = 1; i <= Patterns::kCount; ++i) {
        if (Patterns::entry(list, i) == field) {
            return i;
        }
    }
    return 0;
}

static_assert(entryNumber(Patterns::kBlackList, "20101102") == 42);
static_assert(entryNumber(Patterns::kBlackList, "111111") == 1);
static_assert(entryNumber(Patterns::kBlackList, "") == 0);
