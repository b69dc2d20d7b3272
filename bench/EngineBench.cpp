// The engine's hot paths: the candidate search that runs once per accepted move, and a
// whole turn from the user's press to the computer's stone.
//
// Run a Release build with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// and read the medians.

#include "bench/BenchBoards.h"
#include "engine/GameEngine.h"
#include "engine/StatusTexts.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// The computer's random move draws a fixed value, so every iteration plays the same turn.
void fixRandom(GameEngine& engine) {
    engine.Rnd = [] { return 0.5; };
}

void caluculateAll(benchmark::State& state, const std::function<BenchPosition()>& make) {
    BenchPosition p = make();
    GameEngine engine(p.board);
    fixRandom(engine);
    if (longestRun(p.board) >= 5) {
        state.SkipWithError("the benchmark position holds a five");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.CaluculateAll(1));
    }
    state.counters["stones"] = static_cast<double>(p.board.count(1) + p.board.count(2));
}

// One press, measured from the press to the computer's stone; the position is put back
// outside the timing before every iteration.
void wholeTurn(benchmark::State& state, const std::function<BenchPosition()>& make) {
    const BenchPosition prepared = make();
    PlainBoard board = prepared.board;
    GameEngine engine(board);
    fixRandom(engine);
    engine.playing = true;

    const auto reset = [&] {
        board.values = prepared.board.values;
        board.pictures = prepared.board.pictures;
        board.clearRecords();
        engine.playing = true;
        engine.oldThree = 0;
    };

    // The position must give an ordinary turn: the user's stone stays and black answers.
    reset();
    engine.Stone_MouseDown(prepared.press, 0, 0);
    const bool ordinary = longestRun(prepared.board) < 5 && board.texts.size() == 2 &&
                          board.count(1) == prepared.board.count(1) + 1 &&
                          board.count(2) == prepared.board.count(2) + 1;
    if (!ordinary) {
        state.SkipWithError("the benchmark position does not give an ordinary turn");
        return;
    }

    for (auto _ : state) {
        state.PauseTiming();
        reset();
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine.Stone_MouseDown(prepared.press, 0, 0));
    }
    state.counters["stones"] = static_cast<double>(prepared.board.count(1) + prepared.board.count(2));
}

BenchPosition scattered10() {
    return scatteredPosition(10);
}
BenchPosition scattered20() {
    return scatteredPosition(20);
}
BenchPosition scattered25() {
    return scatteredPosition(25);
}

} // namespace

BENCHMARK_CAPTURE(caluculateAll, MidGame, midGamePosition)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(caluculateAll, NearFull, nearFullPosition)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(caluculateAll, Scattered10, scattered10)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(caluculateAll, Scattered20, scattered20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(caluculateAll, Scattered25, scattered25)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(caluculateAll, Staggered30, staggeredPosition)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(wholeTurn, MidGame, midGamePosition)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(wholeTurn, NearFull, nearFullPosition)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(wholeTurn, Scattered10, scattered10)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(wholeTurn, Scattered20, scattered20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(wholeTurn, Scattered25, scattered25)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(wholeTurn, Staggered30, staggeredPosition)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
