// The solver: counting each puzzle's tilings, and answering "solvable?" and "a hint" on
// positions reached in play.
//   build/bench/tesk_solver_bench [--benchmark_filter=...]

#include "solver/Solver.h"
#include "looks/PuzzleLooks.h"
#include "model/Rules.h"
#include "support/model/PlayedPositions.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <iterator>
#include <string>
#include <vector>

using namespace tesk;

namespace {

solver::Problem emptyBoard(int puzzle) {
    return solver::Problem::of(after(Position{}, Move::select(puzzle)).value());
}

void countPuzzle(benchmark::State& state) {
    const int puzzle = int(state.range(0));
    const int threads = int(state.range(1));
    const solver::Problem problem = emptyBoard(puzzle);
    state.SetLabel(startCaption(puzzle));
    for (auto _ : state)
        benchmark::DoNotOptimize(solver::count(problem, threads));
}

void countAll(benchmark::State& state) {
    const int threads = int(state.range(0));
    std::vector<solver::Problem> problems;
    for (int i = 0; i < int(puzzleCatalogue.size()); ++i)
        problems.push_back(emptyBoard(i));
    for (auto _ : state)
        for (const solver::Problem& p : problems)
            benchmark::DoNotOptimize(solver::count(p, threads));
}

// Lopsided 60-cell boards that were slow for the way they lie (8 x 8 less four cells, 7 x 9 less
// three), each in two orientations: the search should take about as long for both.
constexpr const char* hardBoards[] = {
    "........\n........\n........\n........\n........\n........\n........\n##....##\n",
    "##....##\n........\n........\n........\n........\n........\n........\n........\n",
    "##.......\n.........\n.........\n.........\n.........\n.........\n........#\n",
    "#........\n.........\n.........\n.........\n.........\n.........\n.......##\n",
    // The slowest that bench/hard_boards.cpp climbed to: blocked cells by the edges, and ten
    // thousand tilings or so.
    "........\n........\n........\n........\n........\n.......#\n.......#\n#......#\n",
    "......##\n........\n........\n........\n........\n........\n......#.\n#.......\n",
    "#.#.....\n........\n........\n........\n........\n........\n........\n##......\n",
    "#......#\n##......\n........\n........\n........\n........\n........\n........\n",
    "#.......\n........\n......#.\n........\n........\n........\n#.......\n#.......\n",
    // And the slowest it climbed to once the fill order was weighed by two depths.
    ".......#\n........\n........\n........\n........\n......#.\n........\n......##\n",
    // Two blocked cells in each of two corners: among the slowest of all, 14,791 tilings.
    ".......#\n.......#\n........\n........\n........\n........\n........\n......##\n",
    // The slowest a climb found once the table of regions was sized for long counts.
    "#......#\n........\n........\n........\n........\n........\n........\n......##\n",
    "#......#\n.......#\n........\n........\n........\n........\n........\n#.......\n",
    // The slowest a climb found once the likely orders were weighed along 1,024 paths.
    "#......#\n#....#..\n........\n........\n........\n........\n........\n........\n",
    ".......#\n.......#\n........\n........\n.......#\n........\n........\n.......#\n",
    // And once a board whose second smallest estimate says long is weighed again.
    "........\n........\n........\n........\n........\n.......#\n........\n##.....#\n",
    // The slowest that two climbs from different seeds found, against the orders weighed as now
    // and against the second weighing taking those within eight times the best: 3.1 and 3.8
    // times the time of its best order, whose estimate of the nodes is the larger (its regions
    // are a third as many).
    "......##\n........\n........\n........\n........\n........\n........\n......##\n",
};

void countHardBoard(benchmark::State& state) {
    const solver::Problem problem = solver::Problem::fromGrid(hardBoards[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(solver::count(problem, 1));
}

// An 8 x 8 less four cells with no tiling at all: the first-found answers, which walk every dead
// fill, against a count on one thread, which has the tables of its regions.
constexpr const char* noTiling =
    "........\n........\n........\n........\n........\n......#.\n....#...\n...#.#..\n";

void noTilingBoard(benchmark::State& state) {
    const solver::Problem problem = solver::Problem::fromGrid(noTiling);
    const char* names[] = {"count", "exists", "first", "hint"};
    state.SetLabel(names[state.range(0)]);
    for (auto _ : state)
        switch (state.range(0)) {
        case 0:
            benchmark::DoNotOptimize(solver::count(problem, 1));
            break;
        case 1:
            benchmark::DoNotOptimize(solver::exists(problem));
            break;
        case 2:
            benchmark::DoNotOptimize(solver::first(problem));
            break;
        default:
            benchmark::DoNotOptimize(solver::hint(problem));
            break;
        }
}

// A 15 x 4 alone and inside a blocked 20 x 30 frame: counted alike.
void framedBoard(benchmark::State& state) {
    std::string framed, alone;
    for (int r = 0; r < 20; ++r) {
        std::string row(30, '#');
        if (r >= 2 && r < 17) {
            row.replace(3, 4, "....");
            alone += "....\n";
        }
        framed += row + '\n';
    }
    const solver::Problem problem = solver::Problem::fromGrid(state.range(0) ? framed : alone);
    state.SetLabel(state.range(0) ? "framed" : "alone");
    for (auto _ : state)
        benchmark::DoNotOptimize(solver::count(problem, 1));
}

// A thousand positions of all thirty puzzles, as play reaches them, with a seed of their own so
// every run times the same ones; with their tray piece, which a hint prefers.
struct Played {
    Position position;
    solver::Problem problem;
    int tray;
};
const std::vector<Played>& playedPositions() {
    static const std::vector<Played> positions = [] {
        std::mt19937 rng(20261222);
        std::vector<Played> out;
        for (int i = 0; i < 1000; ++i) {
            const int puzzle = i % int(puzzleCatalogue.size());
            const int pieces = std::uniform_int_distribution<int>(0, 8)(rng);
            const Position p = test::playedPosition(rng, puzzle, pieces);
            out.push_back({p, solver::Problem::of(p),
                           p.trayPiece() ? p.BoutonsPris[std::size_t(p.trayPiece())] : 0});
        }
        return out;
    }();
    return positions;
}

// Each iteration answers every position once; the counters give the slowest answers.
template <typename Answer>
void overPlayedPositions(benchmark::State& state, Answer answer) {
    const std::vector<Played>& positions = playedPositions();
    std::vector<double> ms;
    for (auto _ : state) {
        ms.clear();
        for (const Played& p : positions) {
            const auto start = std::chrono::steady_clock::now();
            answer(p);
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters["max_ms"] = ms.back();
}

void existsInPlay(benchmark::State& state) {
    overPlayedPositions(
        state, [](const Played& p) { benchmark::DoNotOptimize(solver::exists(p.problem)); });
}

void hintInPlay(benchmark::State& state) {
    overPlayedPositions(
        state, [](const Played& p) { benchmark::DoNotOptimize(solver::hint(p.problem, p.tray)); });
}

} // namespace

BENCHMARK(countPuzzle)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 29, 1), {1, 8}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(countHardBoard)
    ->DenseRange(0, int(std::size(hardBoards)) - 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(countAll)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(14)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(noTilingBoard)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(framedBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(existsInPlay)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(hintInPlay)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
