// The rules and the computer's answer: one press on a cell is one whole turn.

#include "engine/GameEngine.h"

#include "engine/Patterns.h"
#include "engine/StatusTexts.h"
#include "engine/TextRoutines.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int64_t kWhite = code(StoneColor::WhiteStone);
constexpr std::int64_t kBlack = code(StoneColor::BlackStone);
constexpr std::int64_t kEmpty = code(StoneColor::Empty);

enum class BlackShape { None, Four, Three };

BlackShape classify(std::string_view field) {
    const auto& entries = Patterns::entriesFor(1);
    const auto at = std::find(entries.begin(), entries.end(), field);
    if (at == entries.end()) {
        return BlackShape::None;
    }
    const auto e = static_cast<std::size_t>(at - entries.begin()) + 1;
    if (e >= Patterns::kFirstFour && e < Patterns::kFirstThree) {
        return BlackShape::Four;
    }
    if (e >= Patterns::kFirstThree) {
        return BlackShape::Three;
    }
    return BlackShape::None;
}

} // namespace

bool GameEngine::Stone_MouseDown(CellIndex k, std::int64_t /*x*/, std::int64_t /*y*/) {
    if (!isCell(k) || m_view.cellValue(k) != kEmpty || !playing) {
        return false;
    }
    if (!PutAble(k, 1)) {
        m_view.playSound(SoundName::Boo);
        return true;
    }

    m_view.playSound(SoundName::Pchin);
    m_view.setCellBackdrop(k, CellPicture::White);
    m_view.setCellValue(k, kWhite);
    m_view.setStatusText(StatusText::BlackToMove);

    const std::string report = Caluculate(k, kWhite);
    lineString = NthField(report, ';', 1);
    selectString = NthField(report, ';', 2);
    if (Check33(k)) {
        return true;
    }

    const std::string candidates = CaluculateAll(kBlack);
    putAbleStone = NthField(candidates, '*', 1);
    noStringAll = NthField(candidates, '*', 2);
    selectStringAll = NthField(candidates, '*', 3);

    if (ThinkMac0(k)) {
        m_view.playSound(SoundName::Pchin);
        return true;
    }
    if (ThinkMac1(k)) {
        m_view.setStatusText(StatusText::WhiteToMoveAfterDefence);
        m_view.playSound(SoundName::Pchin);
        return true;
    }
    if (ThinkMac3(k) || ThinkMac4(k)) {
        m_view.setStatusText(StatusText::WhiteToMove);
        m_view.playSound(SoundName::Pchin);
        return true;
    }
    return false;
}

bool GameEngine::Check33(CellIndex cell) {
    int count = 0;
    for (std::int64_t f = 1; f <= 4; ++f) {
        if (Patterns::groupOf(NthField(selectString, ',', f), Patterns::ThreeBlockTable)) {
            ++count;
        }
    }
    if (count < 2) {
        return false;
    }
    m_view.setCellBackdrop(cell, CellPicture::None);
    m_view.setCellValue(cell, kEmpty);
    m_view.refreshCell(cell);
    m_view.setStatusText(StatusText::DoubleThree);
    m_view.playSound(SoundName::Boo);
    return true;
}

bool GameEngine::ThinkMac0(CellIndex /*cell*/) {
    for (std::int64_t f = 1; f <= 4; ++f) {
        const std::string p = NthField(selectString, ',', f);
        if (p == "222222") {
            m_view.setStatusText(StatusText::MacWinsByOverline);
            const auto x = static_cast<std::int64_t>(std::trunc(static_cast<double>(m_view.windowWidth()) / 2.0));
            const auto y = static_cast<std::int64_t>(std::trunc(static_cast<double>(m_view.windowHeight()) / 2.0));
            m_view.showPoofAnimation(x, y);
            playing = false;
            m_view.playSound(SoundName::Pinpon);
            return true;
        }
        if (p == "22222") {
            m_view.setStatusText(StatusText::UserWins);
            playing = false;
            m_view.playSound(SoundName::Pinpon);
            return true;
        }
    }

    const std::int64_t n = CountFields(selectStringAll, ';') - 1;
    for (std::int64_t j = 1; j <= n; ++j) {
        const std::string tuple = NthField(selectStringAll, ';', j);
        for (std::int64_t f = 1; f <= 4; ++f) {
            // A black run of six or more wins nothing; only an exact five does.
            if (NthField(tuple, ',', f) != "11111") {
                continue;
            }
            const CellIndex c = ValInt(NthField(noStringAll, ';', j));
            if (!isCell(c)) {
                return false;
            }
            putBlack(c);
            m_view.setStatusText(StatusText::MacWinsByFive);
            m_view.showPoofAnimation(m_view.windowWidth() - 150, 20);
            playing = false;
            m_view.playSound(SoundName::Wea);
            return true;
        }
    }
    return false;
}

// The cell that blocks a white shape in field `field` of the user's move: the key's
// first occurrence in the whole line, moved by the group's offset. That occurrence may
// lie before the matched shape; where it then leads onto a white stone or off the line,
// the block goes to the key's place inside the matched shape, which is always an empty
// cell of that shape, so a white stone never turns black and no stone lands off the line.
CellIndex GameEngine::blockingCell(CellIndex cell, std::int64_t field, std::string_view pattern,
                                   std::string_view key, std::int64_t offset) const {
    const std::string line = NthField(lineString, ',', field);
    const auto length = static_cast<std::int64_t>(line.size());
    const std::int64_t position = InStrB(0, line, key) + offset;
    const CellIndex c = ReturnPut(cell, field, position);
    if (position >= 0 && position < length && isCell(c) && m_view.cellValue(c) != kWhite) {
        return c;
    }
    const std::int64_t patternAt = InStrB(0, line, pattern) - 1;
    const auto keyInPattern = static_cast<std::int64_t>(pattern.find(key));
    return ReturnPut(cell, field, patternAt + keyInPattern + 1 + offset);
}

bool GameEngine::ThinkMac1(CellIndex cell) {
    for (std::int64_t f = 1; f <= 4; ++f) {
        const std::string p = NthField(selectString, ',', f);
        if (const auto g = Patterns::groupOf(p, Patterns::FourBlockTable)) {
            StonePut(blockingCell(cell, f, p, g->key, g->offset), kBlack);
            return true;
        }
    }

    if (oldThree != 0) {
        // The user may have taken the held cell since; then the held block is void.
        if (isCell(oldThree) && m_view.cellValue(oldThree) != kWhite) {
            StonePut(oldThree, kBlack);
            oldThree = 0;
            return true;
        }
        oldThree = 0;
    }

    for (std::int64_t f = 1; f <= 4; ++f) {
        const std::string p = NthField(selectString, ',', f);
        if (const auto g = Patterns::groupOf(p, Patterns::ThreeBlockTable)) {
            const CellIndex block = blockingCell(cell, f, p, g->key, g->offset);
            if (ThinkMac2(cell)) {
                oldThree = block;
            } else {
                StonePut(block, kBlack);
            }
            return true;
        }
    }
    return false;
}

bool GameEngine::ThinkMac2(CellIndex /*cell*/) {
    if (selectStringAll.empty()) {
        return false;
    }
    return attackScan(false);
}

bool GameEngine::ThinkMac3(CellIndex /*cell*/) { return attackScan(true); }

// Rates every candidate: 10 for each field holding a black four, 1 for each three.
// A candidate reaching 11 is played at once; otherwise the last candidate with a four,
// or (with threes) the last single-three candidate that no multi-three candidate follows.
bool GameEngine::attackScan(bool withThrees) {
    const std::int64_t n = CountFields(selectStringAll, ';') - 1;
    std::int64_t score = 0;
    std::int64_t lastFour = 0;
    std::int64_t lastThree = 0;
    const auto play = [this](std::int64_t position) {
        StonePut(ValInt(NthField(noStringAll, ';', position)), kBlack);
        return true;
    };

    for (std::int64_t j = 1; j <= n; ++j) {
        const std::string tuple = NthField(selectStringAll, ';', j);
        for (std::int64_t k = 1; k <= 4; ++k) {
            switch (classify(NthField(tuple, ',', k))) {
            case BlackShape::Four:
                lastFour = j;
                score += 10;
                break;
            case BlackShape::Three:
                score += 1;
                if (withThrees) {
                    lastThree = j;
                }
                break;
            case BlackShape::None:
                break;
            }
        }
        if (score >= 11) {
            return play(lastFour);
        }
        if (withThrees && score >= 2 && score <= 4) {
            lastThree = 0;
        }
        score = 0;
    }
    if (lastFour != 0) {
        return play(lastFour);
    }
    if (withThrees && lastThree != 0) {
        return play(lastThree);
    }
    return false;
}

bool GameEngine::ThinkMac4(CellIndex /*cell*/) {
    const std::int64_t n = CountFields(putAbleStone, ',') - 1;
    // A full board lists no free cell: there is no move to make.
    if (n < 1) {
        return false;
    }
    const double r = Rnd();
    const double drawn = std::trunc(r * static_cast<double>(n) + 1.0);
    // A source outside [0, 1) must not pick the empty field after the last ",".
    const double position = std::isfinite(drawn) ? std::clamp(drawn, 1.0, static_cast<double>(n)) : 1.0;
    const auto i = static_cast<std::int64_t>(position);
    const CellIndex c = ValInt(NthField(putAbleStone, ',', i));
    if (!isCell(c)) {
        return false;
    }
    m_view.playSound(SoundName::Pchin);
    putBlack(c);
    return true;
}
