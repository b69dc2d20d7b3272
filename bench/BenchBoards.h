#pragma once

#include "engine/StoneColor.h"
#include "tests/support/PlainBoard.h"

// Reproducible positions for the engine's benchmarks, none holding a five, so the
// computer's answer is an ordinary move. The dense ones are filled from one tiling whose
// runs of one colour are at most two long in every direction; the scattered ones are the
// engine's worst kind: every stone has all its neighbours empty, which gives the longest
// list of candidate cells.
struct BenchPosition {
    PlainBoard board;
    CellIndex press = 0; // an empty cell where the user's press is a legal move
};

// About 40 stones: a 7 × 7 block around the centre with a few cells left empty.
BenchPosition midGamePosition();

// About 200 stones: the whole board with 25 cells left empty.
BenchPosition nearFullPosition();

// `stones` stones (1 to 25) on the grid of every third row and column through the
// centre, taken nearest the centre first and coloured black, white, black… in that
// order; the user presses the cell right of the centre.
BenchPosition scatteredPosition(int stones);

// 30 stones, five in each of six rows two apart, the rows shifted against each other so
// no two stones touch; coloured as scatteredPosition does.
BenchPosition staggeredPosition();

// The longest run of one colour on the board in any of the four directions.
int longestRun(const PlainBoard& board);
