// Seeded random games through the whole turn, checking after every press what must hold
// whatever the engine decides: the board only ever gains the user's stone and at most
// one black stone, nothing moves once a game is over, pictures follow values, and every
// press ends along one of the turn's ways out, with exactly its sounds and texts. And
// the games progress: stones are accepted and answered, and every ending is reached.

#include "engine/GameEngine.h"
#include "engine/Patterns.h"
#include "engine/StatusTexts.h"
#include "engine/TextRoutines.h"
#include "tests/support/PlainBoard.h"
#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Sounds = std::vector<SoundName>;
using Texts = std::vector<std::string_view>;

constexpr std::int64_t kDefaultGames = 10000;
// Most sessions are short openings, which keeps ten thousand of them quick under the
// sanitizers; every eighth plays on to the end of a game and past it.
constexpr int kShortSession = 12;
constexpr int kLongSession = 80;
constexpr std::uint64_t kLongSessionEvery = 8;
constexpr double kAttacking = 0.9;

std::int64_t gamesToPlay() {
    const char* env = std::getenv("QUORVEL_PROPERTY_GAMES");
    if (env == nullptr || *env == '\0') {
        return kDefaultGames;
    }
    char* end = nullptr;
    const long long n = std::strtoll(env, &end, 10);
    return (*end == '\0' && n > 0) ? n : kDefaultGames;
}

// The ways a press can end, each with the sounds and texts it makes, in order.
enum class WayOut { Ignored, Refused, DoubleThree, UserFive, UserOverline, MacFive, Defence, Move, NoAnswer };

struct WayOutRecord {
    WayOut way;
    bool result;
    Sounds sounds;
    Texts texts;
};

const std::vector<WayOutRecord>& wayOuts() {
    using enum SoundName;
    namespace T = StatusText;
    static const std::vector<WayOutRecord> table = {
        {WayOut::Ignored, false, {}, {}},
        {WayOut::Refused, true, {Boo}, {}},
        {WayOut::DoubleThree, true, {Pchin, Boo}, {T::BlackToMove, T::DoubleThree}},
        {WayOut::UserFive, true, {Pchin, Pinpon, Pchin}, {T::BlackToMove, T::UserWins}},
        {WayOut::UserOverline, true, {Pchin, Pinpon, Pchin}, {T::BlackToMove, T::MacWinsByOverline}},
        {WayOut::MacFive, true, {Pchin, Wea, Pchin}, {T::BlackToMove, T::MacWinsByFive}},
        {WayOut::Defence, true, {Pchin, Pchin, Pchin}, {T::BlackToMove, T::WhiteToMoveAfterDefence}},
        {WayOut::Move, true, {Pchin, Pchin, Pchin}, {T::BlackToMove, T::WhiteToMove}},
        {WayOut::NoAnswer, false, {Pchin}, {T::BlackToMove}},
    };
    return table;
}

std::optional<WayOut> wayOutOf(bool result, const PlainBoard& board) {
    for (const auto& w : wayOuts()) {
        if (w.result == result && w.sounds == board.sounds &&
            std::equal(w.texts.begin(), w.texts.end(), board.texts.begin(), board.texts.end())) {
            return w.way;
        }
    }
    return std::nullopt;
}

struct Snapshot {
    std::array<std::int64_t, kCellCount> values{};
    std::array<CellPicture, kCellCount> pictures{};
    bool playing = false;
    std::string lineString, selectString, putAbleStone, noStringAll, selectStringAll;
    std::int64_t oldThree = 0;

    Snapshot(const PlainBoard& b, const GameEngine& e)
        : values(b.values), pictures(b.pictures), playing(e.playing), lineString(e.lineString),
          selectString(e.selectString), putAbleStone(e.putAbleStone), noStringAll(e.noStringAll),
          selectStringAll(e.selectStringAll), oldThree(e.oldThree) {}
    bool operator==(const Snapshot&) const = default;
};

// How often each way out was taken and how often the computer put a stone, over all
// sessions: what shows that the games really progress.
struct Tally {
    std::array<std::atomic<std::int64_t>, static_cast<std::size_t>(WayOut::NoAnswer) + 1> ways{};
    std::atomic<std::int64_t> macStones{0};

    std::int64_t of(WayOut w) const { return ways[static_cast<std::size_t>(w)]; }
};

std::string_view pictureName(CellPicture p) {
    switch (p) {
    case CellPicture::None:
        return "None";
    case CellPicture::Black:
        return "Black";
    case CellPicture::White:
        return "White";
    }
    return "?";
}

// One seeded session: presses (near stones, anywhere, off the board), new games, and
// presses after the end. Every failure names the seed and the script that replays it
// in the transcript driver.
class Session {
public:
    Session(std::uint64_t seed, Tally& tally) : m_seed(seed), m_random(seed), m_tally(tally) {
        m_engine.Rnd = m_randoms.source();
        m_engine.OpenGame();
    }

    void play() {
        const int presses = m_seed % kLongSessionEvery == 0 ? kLongSession : kShortSession;
        int pressesAfterEnd = 0;
        for (int step = 0; step < presses && !::testing::Test::HasFailure(); ++step) {
            if (chance(0.01) || (!m_engine.playing && pressesAfterEnd >= 3)) {
                if (!m_engine.playing && chance(0.5)) {
                    return;
                }
                newGame();
                pressesAfterEnd = 0;
                continue;
            }
            if (!m_engine.playing) {
                ++pressesAfterEnd;
            }
            press(pickCell());
        }
    }

private:
    std::uint64_t m_seed;
    std::mt19937_64 m_random;
    Tally& m_tally;
    PlainBoard m_board;
    GameEngine m_engine{m_board};
    ScriptedRandom m_randoms;
    std::ostringstream m_script;

    bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(m_random) < p; }
    std::int64_t uniform(std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(m_random);
    }

    // The longest line of the color through an empty cell once that color stands on it.
    std::int64_t lineThrough(CellIndex k, std::int64_t color) const {
        static constexpr std::array<std::array<std::int64_t, 2>, 4> kDirections{
            {{0, 1}, {1, 0}, {1, 1}, {1, -1}}};
        std::int64_t longest = 0;
        for (const auto& [dr, dc] : kDirections) {
            std::int64_t length = 1;
            for (const std::int64_t sign : {1, -1}) {
                for (std::int64_t r = k / 15 + sign * dr, c = k % 15 + sign * dc;
                     r >= 0 && r < 15 && c >= 0 && c < 15 &&
                     m_board.values[static_cast<std::size_t>(r * 15 + c)] == color;
                     r += sign * dr, c += sign * dc) {
                    ++length;
                }
            }
            longest = std::max(longest, length);
        }
        return longest;
    }

    // The move of a player who wins when it can, stops the computer's five, and
    // otherwise lengthens its own longest line (an overline before a five), so that
    // games also end in the user's five and overline: random presses almost never get
    // past the computer's defence. None while white has no line of two.
    std::optional<CellIndex> attackingCell() {
        std::int64_t best = 0;
        std::vector<CellIndex> cells;
        for (CellIndex i = 0; i < kCellCount; ++i) {
            if (m_board.values[static_cast<std::size_t>(i)] != 0) {
                continue;
            }
            const std::int64_t white = lineThrough(i, 2);
            // Ranks: a white line of 6 or more, of 5, a stopped black five, a white 4, 3.
            const std::int64_t rank = white >= 6 ? 10 : white == 5 ? 9 : lineThrough(i, 1) >= 5 ? 8 : white;
            if (rank > best) {
                best = rank;
                cells.clear();
            }
            if (rank == best) {
                cells.push_back(i);
            }
        }
        if (best < 3) {
            return std::nullopt;
        }
        return cells[static_cast<std::size_t>(uniform(0, static_cast<std::int64_t>(cells.size()) - 1))];
    }

    CellIndex pickCell() {
        // Sessions of an even seed are played mostly by the attacking player.
        if (m_seed % 2 == 0 && chance(kAttacking)) {
            if (const auto cell = attackingCell()) {
                return *cell;
            }
        }
        if (chance(0.04)) {
            static constexpr std::array<std::int64_t, 8> offBoard = {
                -1,
                kCellCount,
                -15,
                kCellCount + 15,
                -1000000,
                1000000,
                std::numeric_limits<std::int64_t>::min(),
                std::numeric_limits<std::int64_t>::max()};
            return offBoard[static_cast<std::size_t>(uniform(0, offBoard.size() - 1))];
        }
        if (chance(0.15)) {
            return uniform(0, kCellCount - 1);
        }
        // Mostly a cell up to two steps from a stone, so games grow and reach their ends;
        // often from a white stone, so the user builds lines (threes, fives, overlines).
        const bool nearWhite = chance(0.5);
        std::vector<CellIndex> stones;
        for (CellIndex i = 0; i < kCellCount; ++i) {
            const std::int64_t v = m_board.values[static_cast<std::size_t>(i)];
            if (v == 2 || (v == 1 && !nearWhite)) {
                stones.push_back(i);
            }
        }
        if (stones.empty()) {
            stones.push_back(kCenterCell);
        }
        const CellIndex s =
            stones[static_cast<std::size_t>(uniform(0, static_cast<std::int64_t>(stones.size()) - 1))];
        const std::int64_t row = std::clamp<std::int64_t>(s / 15 + uniform(-2, 2), 0, 14);
        const std::int64_t column = std::clamp<std::int64_t>(s % 15 + uniform(-2, 2), 0, 14);
        return row * 15 + column;
    }

    double pickRandom() {
        if (chance(0.05)) {
            return 0.0;
        }
        if (chance(0.05)) {
            return std::nextafter(1.0, 0.0);
        }
        return std::uniform_real_distribution<double>(0.0, 1.0)(m_random);
    }

    std::string where() const {
        return "seed " + std::to_string(m_seed) + "; replay with quorvel_transcript:\n" + m_script.str();
    }

    void newGame() {
        m_script << "newgame\n";
        m_engine.NewGame();
        for (CellIndex i = 0; i < kCellCount; ++i) {
            const auto expected = i == kCenterCell ? 1 : 0;
            ASSERT_EQ(m_board.values[static_cast<std::size_t>(i)], expected) << "cell " << i << "\n"
                                                                             << where();
        }
        ASSERT_TRUE(m_engine.playing) << where();
        ASSERT_EQ(m_engine.oldThree, 0) << where();
        ASSERT_TRUE(m_engine.lineString.empty() && m_engine.selectString.empty() &&
                    m_engine.noStringAll.empty() && m_engine.selectStringAll.empty())
            << where();
        checkPictures();
    }

    void press(CellIndex k) {
        const double random = pickRandom();
        m_randoms = {random};
        const std::size_t drawsBefore = m_randoms.draws();
        m_board.clearRecords();
        const Snapshot before(m_board, m_engine);

        const bool result = m_engine.Stone_MouseDown(k, 0, 0);

        if (m_randoms.draws() != drawsBefore) {
            m_script.precision(17);
            m_script << "rnd " << random << '\n';
        }
        m_script << "press " << k << '\n';
        const Snapshot after(m_board, m_engine);
        ASSERT_NO_FATAL_FAILURE(checkPress(k, result, before, after));
    }

    void checkPictures() {
        for (std::size_t i = 0; i < kCellCount; ++i) {
            const std::int64_t v = m_board.values[i];
            ASSERT_TRUE(v == 0 || v == 1 || v == 2) << "cell " << i << " holds " << v << "\n" << where();
            const CellPicture shown = v == 1   ? CellPicture::Black
                                      : v == 2 ? CellPicture::White
                                               : CellPicture::None;
            ASSERT_EQ(m_board.pictures[i], shown)
                << "cell " << i << " holds " << v << " but shows " << pictureName(m_board.pictures[i]) << "\n"
                << where();
        }
    }

    void checkPress(CellIndex k, bool result, const Snapshot& before, const Snapshot& after) {
        for (const auto& t : m_board.texts) {
            ASSERT_NE(std::find(StatusText::All.begin(), StatusText::All.end(), t), StatusText::All.end())
                << "unknown status text " << t << "\n"
                << where();
        }
        ASSERT_NO_FATAL_FAILURE(checkPictures());

        const std::optional<WayOut> way = wayOutOf(result, m_board);
        ASSERT_TRUE(way.has_value()) << "the sounds and texts of this press match no way out of a turn\n"
                                     << where();
        ++m_tally.ways[static_cast<std::size_t>(*way)];

        if (!before.playing || !isCell(k) || before.values[static_cast<std::size_t>(k)] != 0) {
            ASSERT_EQ(*way, WayOut::Ignored) << where();
        }
        if (*way == WayOut::Ignored || *way == WayOut::Refused) {
            ASSERT_TRUE(after == before) << "an ignored or refused press changed the game\n" << where();
            ASSERT_TRUE(m_board.poofs.empty() && m_board.refreshes.empty()) << where();
            return;
        }

        ASSERT_TRUE(isCell(k)) << where();
        const auto ku = static_cast<std::size_t>(k);
        int blacksAdded = 0;
        for (std::size_t i = 0; i < kCellCount; ++i) {
            const std::int64_t was = before.values[i];
            const std::int64_t is = after.values[i];
            ASSERT_FALSE(was != 0 && is != was)
                << "cell " << i << " changed from " << was << " to " << is << "\n"
                << where();
            ASSERT_FALSE(i != ku && was == 0 && is == 2) << "white appeared on cell " << i << "\n" << where();
            blacksAdded += (was == 0 && is == 1) ? 1 : 0;
        }
        ASSERT_LE(blacksAdded, 1) << where();
        m_tally.macStones += blacksAdded;

        if (*way == WayOut::DoubleThree) {
            ASSERT_EQ(after.values[ku], 0) << "a double three must be taken back\n" << where();
            ASSERT_EQ(blacksAdded, 0) << where();
            ASSERT_EQ(m_board.refreshes, std::vector<CellIndex>{k}) << where();
            ASSERT_TRUE(after.playing) << where();
            ASSERT_EQ(after.oldThree, before.oldThree) << where();
            ASSERT_EQ(after.putAbleStone, before.putAbleStone) << where();
            ASSERT_EQ(after.noStringAll, before.noStringAll) << where();
            ASSERT_EQ(after.selectStringAll, before.selectStringAll) << where();
            checkLineReport(after);
            return;
        }

        ASSERT_EQ(after.values[ku], 2) << "the user's stone must stand\n" << where();
        ASSERT_TRUE(m_board.refreshes.empty()) << where();
        checkLineReport(after);
        checkCandidateReport(after, before.values, k);

        const bool ended =
            *way == WayOut::UserFive || *way == WayOut::UserOverline || *way == WayOut::MacFive;
        ASSERT_EQ(after.playing, !ended) << where();
        if (*way == WayOut::UserFive || *way == WayOut::NoAnswer) {
            ASSERT_EQ(blacksAdded, 0) << where();
        }
        if (*way == WayOut::UserOverline) {
            ASSERT_EQ(blacksAdded, 0) << where();
            ASSERT_EQ(m_board.poofs, (std::vector<PlainBoard::Poof>{{325, 340}})) << where();
        } else if (*way == WayOut::MacFive) {
            ASSERT_EQ(blacksAdded, 1) << where();
            ASSERT_EQ(m_board.poofs, (std::vector<PlainBoard::Poof>{{500, 20}})) << where();
        } else {
            ASSERT_TRUE(m_board.poofs.empty()) << where();
        }
        if (*way == WayOut::Move) {
            ASSERT_EQ(blacksAdded, 1) << "an attack or random move puts one stone on an empty cell\n"
                                      << where();
        }
    }

    // The user's line report: four lines of the right lengths, four white patterns or empty fields.
    void checkLineReport(const Snapshot& s) {
        ASSERT_EQ(CountFields(s.lineString, ','), 4) << where();
        ASSERT_EQ(CountFields(s.selectString, ','), 4) << where();
        for (std::int64_t f = 1; f <= 4; ++f) {
            const std::string line = NthField(s.lineString, ',', f);
            ASSERT_TRUE(!line.empty() && line.size() <= 15 &&
                        line.find_first_not_of("012") == std::string::npos)
                << "line " << f << " \"" << line << "\"\n"
                << where();
            const std::string pattern = NthField(s.selectString, ',', f);
            ASSERT_TRUE(pattern.empty() || entryNumber(Patterns::kWhiteList, pattern) != 0)
                << "field " << f << " \"" << pattern << "\" is no white pattern\n"
                << where();
            ASSERT_TRUE(pattern.empty() || line.find(pattern) != std::string::npos) << where();
        }
    }

    // The candidate report describes the board just after the user's stone.
    void checkCandidateReport(const Snapshot& s, std::array<std::int64_t, kCellCount> board, CellIndex k) {
        board[static_cast<std::size_t>(k)] = 2;
        const std::int64_t listed = CountFields(s.putAbleStone, ',') - 1;
        for (std::int64_t i = 1; i <= listed; ++i) {
            const std::string field = NthField(s.putAbleStone, ',', i);
            const CellIndex c = ValInt(field);
            ASSERT_TRUE(Str(c) == field && isCell(c) && board[static_cast<std::size_t>(c)] == 0)
                << "putAbleStone lists \"" << field << "\"\n"
                << where();
        }
        const std::int64_t candidates = CountFields(s.noStringAll, ';') - 1;
        ASSERT_EQ(CountFields(s.selectStringAll, ';') - 1, candidates) << where();
        ASSERT_LE(candidates, listed) << where();
        for (std::int64_t j = 1; j <= candidates; ++j) {
            const std::string cell = NthField(s.noStringAll, ';', j);
            ASSERT_NE(("," + s.putAbleStone).find("," + cell + ","), std::string::npos) << where();
            const std::string tuple = NthField(s.selectStringAll, ';', j);
            ASSERT_EQ(CountFields(tuple, ','), 4) << where();
            ASSERT_NE(tuple, ",,,") << where();
        }
    }
};

// Sessions share nothing (each has its own board, engine and generator), so they run
// on every core; the seed alone decides a session, whichever thread plays it.
TEST(EngineProperty, SeededRandomGamesKeepTheBoardConsistentAndProgress) {
    const std::int64_t games = gamesToPlay();
    std::atomic<std::int64_t> next{0};
    Tally tally;
    const auto worker = [&] {
        for (std::int64_t g = next++; g < games && !HasFailure(); g = next++) {
            Session session(static_cast<std::uint64_t>(g), tally);
            session.play();
        }
    };
    const unsigned threads = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back(worker);
    }
    for (auto& t : pool) {
        t.join();
    }
    if (HasFailure()) {
        return;
    }

    // The games progress: the user's stones stand, the computer answers them, and each
    // ending is reached. (Seeds decide the sessions, so the counts are the same at every
    // run of the same number of games: about 7 accepted stones a game, all answered but
    // the winning ones, and at a thousand games 60 user fives, 4 overlines and 880
    // computer fives.)
    const std::int64_t accepted = tally.of(WayOut::Move) + tally.of(WayOut::Defence) +
                                  tally.of(WayOut::NoAnswer) + tally.of(WayOut::UserFive) +
                                  tally.of(WayOut::UserOverline) + tally.of(WayOut::MacFive);
    const std::string counts = "over " + std::to_string(games) + " games: " + std::to_string(accepted) +
                               " stones accepted, " + std::to_string(tally.macStones) + " answered, " +
                               std::to_string(tally.of(WayOut::Refused)) + " refused, endings " +
                               std::to_string(tally.of(WayOut::UserFive)) + " user five, " +
                               std::to_string(tally.of(WayOut::UserOverline)) + " overline, " +
                               std::to_string(tally.of(WayOut::MacFive)) + " computer five";
    EXPECT_GE(accepted, 2 * games) << "too few of the user's stones stood, " << counts;
    // Every stone but the user's winning one is answered, unless the computer finds no
    // move at all, which random games almost never leave it.
    const std::int64_t toAnswer = accepted - tally.of(WayOut::UserFive) - tally.of(WayOut::UserOverline);
    EXPECT_GE(tally.macStones * 10, toAnswer * 9) << "the computer too seldom answered, " << counts;
    // An overline takes a few hundred games to come; fewer games (a quick run by hand)
    // are not asked to reach every ending.
    if (games >= 1000) {
        const std::pair<WayOut, const char*> endings[] = {{WayOut::UserFive, "the user's five"},
                                                          {WayOut::UserOverline, "the user's overline"},
                                                          {WayOut::MacFive, "the computer's five"}};
        for (const auto& [ending, name] : endings) {
            EXPECT_GE(tally.of(ending), games / 1000) << "too few games ended in " << name << ", " << counts;
        }
    }
}

} // namespace
