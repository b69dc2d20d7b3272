#pragma once

#include "engine/Patterns.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

// Finds, in one pass over a line string, the first entry of a pattern list (in list order)
// that occurs anywhere in the line: the answer of searching the line for every entry in
// turn, without the 42 searches. It is an automaton over the digits 0, 1 and 2 whose
// states are the prefixes of the entries; each state knows the earliest entry that ends
// there, so the earliest entry seen along the line is the answer. Any other character
// (a code written with more digits, or a digit above 2) lies in no entry and only
// returns the automaton to its start.
class PatternMatcher {
public:
    constexpr explicit PatternMatcher(std::string_view list) {
        // The list is read a character at a time, a comma ending an entry, rather than cut
        // with string_view::find: under the sanitizers GCC cannot evaluate that search over
        // the white list at compile time.
        std::size_t states = 1; // state 0 is the start, the empty prefix
        std::size_t entry = 0;
        std::size_t begin = 0;
        std::size_t s = 0;
        for (std::size_t at = 0; at <= list.size(); ++at) {
            if (at == list.size() || list[at] == ',') {
                m_entries[entry] = list.substr(begin, at - begin);
                m_states[s].first = std::min(m_states[s].first, static_cast<std::uint16_t>(entry));
                ++entry;
                begin = at + 1;
                s = 0;
                continue;
            }
            auto& next = m_states[s].next[static_cast<std::size_t>(list[at] - '0')];
            if (next == 0) {
                next = static_cast<std::uint16_t>(states++);
            }
            s = next;
        }

        // Breadth first, so a state's fallback (its longest proper suffix that is a state)
        // is complete before the state itself; a missing step is then taken from the fallback.
        std::array<std::uint16_t, kMaxStates> fallback{};
        std::array<std::uint16_t, kMaxStates> queue{};
        std::size_t head = 0;
        std::size_t tail = 0;
        for (const auto child : m_states[0].next) {
            if (child != 0) {
                queue[tail++] = child;
            }
        }
        while (head < tail) {
            const std::uint16_t s = queue[head++];
            m_states[s].first = std::min(m_states[s].first, m_states[fallback[s]].first);
            for (std::size_t d = 0; d < kDigits; ++d) {
                const std::uint16_t viaFallback = m_states[fallback[s]].next[d];
                auto& next = m_states[s].next[d];
                if (next != 0) {
                    fallback[next] = viaFallback;
                    queue[tail++] = next;
                } else {
                    next = viaFallback;
                }
            }
        }
    }

    // The first entry in list order that occurs in `line`, or "" when none does.
    constexpr std::string_view firstIn(std::string_view line) const {
        std::size_t s = 0;
        std::uint16_t first = kNone;
        for (const char c : line) {
            s = c >= '0' && c < '0' + static_cast<char>(kDigits)
                    ? m_states[s].next[static_cast<std::size_t>(c - '0')]
                    : 0;
            first = std::min(first, m_states[s].first);
        }
        return first == kNone ? std::string_view{} : m_entries[first];
    }

private:
    static constexpr std::size_t kDigits = 3;
    // Every character of every entry may open a state of its own; the start is one more.
    static constexpr std::size_t kMaxStates = Patterns::kBlackList.size() - (Patterns::kCount - 1) + 1;
    static constexpr std::uint16_t kNone = Patterns::kCount;

    struct State {
        std::array<std::uint16_t, kDigits> next{};
        std::uint16_t first = kNone; // the earliest entry ending here, kNone for none
    };

    std::array<State, kMaxStates> m_states{};
    std::array<std::string_view, Patterns::kCount> m_entries{};
};

namespace Patterns {

// The automaton reads an entry's characters as the digits 0, 1 and 2 only.
static_assert(std::ranges::all_of(kBlackList, [](char c) { return c == ',' || (c >= '0' && c <= '2'); }));

inline constexpr PatternMatcher kBlackMatcher{kBlackList};
inline constexpr PatternMatcher kWhiteMatcher{kWhiteList};

// A side's matcher: 1 black, every other value white, as the lists are chosen.
constexpr const PatternMatcher& matcherFor(std::int64_t side) {
    return side == 1 ? kBlackMatcher : kWhiteMatcher;
}

// A six holds a five, and the list names the six first; a three far off still counts.
static_assert(kBlackMatcher.firstIn("001111110") == "111111");
static_assert(kBlackMatcher.firstIn("0011111020111102") == "11111");
static_assert(kWhiteMatcher.firstIn("2000222000") == "00222000");
static_assert(kBlackMatcher.firstIn("01010101") == "");

} // namespace Patterns
