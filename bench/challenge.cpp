// The challenge maker on one thread: the 6 x 10 at every number of pieces left up to eight, and
// every puzzle at every level it allows, each over a run of numbers (the time is per challenge).
//   build/bench/tesk_challenge_bench [--benchmark_filter=...]

#include "solver/Challenge.h"
#include "looks/PuzzleLooks.h"
#include "model/Rules.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

using namespace tesk;

namespace {

solver::Problem emptyBoard(int puzzle) {
    return solver::Problem::of(after(Position{}, Move::select(puzzle)).value());
}

// Each iteration makes the next number's challenge, so the mean is over many challenges and
// the slowest shows in the maximum.
void make(benchmark::State& state, const solver::Problem& board, int left) {
    std::uint32_t number = solver::FirstNumber;
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(solver::makeChallenge(board, left, number++));
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(
                                        std::chrono::steady_clock::now() - start)
                                        .count());
    }
    state.counters["max_ms"] = slowest;
}

void sixByTen(benchmark::State& state) {
    make(state, emptyBoard(startPuzzle), int(state.range(0)));
}

void everyPuzzle(benchmark::State& state) {
    const int puzzle = int(state.range(0));
    const auto level = solver::Level(state.range(1));
    const solver::Problem board = emptyBoard(puzzle);
    state.SetLabel(startCaption(puzzle));
    if (!solver::allows(board.piecesToPlace(), level)) {
        state.SkipWithError("level not allowed");
        return;
    }
    make(state, board, solver::piecesLeft(level));
}

void everyPuzzleArgs(benchmark::internal::Benchmark* b) {
    for (int puzzle = 0; puzzle < int(puzzleCatalogue.size()); ++puzzle)
        for (int level = 0; level < solver::LevelCount; ++level)
            if (solver::allows(puzzleCatalogue[std::size_t(puzzle)].NbPiecesTotal,
                               solver::Level(level)))
                b->Args({puzzle, level});
}

} // namespace

BENCHMARK(sixByTen)->DenseRange(1, 8)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(everyPuzzle)->Apply(everyPuzzleArgs)->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
