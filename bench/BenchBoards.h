#pragma once

#include "engine/StoneColor.h"
#include "tests/support/PlainBoard.h"

// Reproducible positions for the engine's benchmarks. Both are filled from one tiling
// whose runs of one colour are at most two long in every direction, so no position
// holds a five and the computer's answer is an ordinary move.
struct BenchPosition {
    PlainBoard board;
    CellIndex press = 0; // an empty cell where the user's press is a legal move
};

// About 40 stones: a 7 × 7 block around the centre with a few cells left empty.
BenchPosition midGamePosition();

// About 200 stones: the whole board with 25 cells left empty.
BenchPosition nearFullPosition();

// The longest run of one colour on the board in any of the four directions.
int longestRun(const PlainBoard& board);
