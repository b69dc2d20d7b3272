/*
 * Builds a GameEngine on a PlainBoard and replaces the engine's Rnd with a queue of scripted
 * draws, so a test sets the random numbers it reads; the picture constructor also marks the game
 * as playing.
 */
#pragma once

#include "engine/GameEngine.h"
#include "tests/support/PlainBoard.h"

#include <gtest/gtest.h>

#include <deque>
#include <string_view>

// An engine on a plain board, with a scripted random source.
struct EngineFixture {
    PlainBoard board;
    // Declared after board so that board is built before the engine binds to it.
    GameEngine engine{board};
    std::deque<double> randoms;

    EngineFixture() { scriptRandoms(); }
    explicit EngineFixture(std::string_view picture) : board(PlainBoard::fromPicture(picture)) {
        scriptRandoms();
        engine.playing = true;
    }
    void scriptRandoms() {
        engine.Rnd = [this] {
            // Once the queue runs out, every draw is 0.0.
            if (randoms.empty()) {
                return 0.0;
            }
            const double r = randoms.front();
            randoms.pop_front();
            return r;
        };
    }
    std::int64_t at(CellIndex c) const { return board.values[static_cast<std::size_t>(c)]; }
};

inline constexpr std::string_view kEmptyBoard = R"(
...............
...............
...............
...............
...............
...............
...............
...............
...............
...............
...............
...............
...............
...............
...............)";
