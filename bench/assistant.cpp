// How soon the live mark and a hint reach the window after a move: from the call to the answer
// back on the window's thread, over positions reached in play on all thirty puzzles.
//   build/bench/tesk_assistant_bench

#include "app/Assistant.h"
#include "app/SolvabilityMark.h"
#include "app/SolverJobs.h"
#include "app/TextService.h"
#include "app/WindowBuilder.h"
#include "support/model/PlayedPositions.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

using namespace tesk;

namespace {

const std::vector<Position>& playedPositions() {
    static const std::vector<Position> positions = [] {
        std::mt19937 rng(20261222);
        std::vector<Position> out;
        for (int i = 0; i < 1000; ++i)
            out.push_back(test::playedPosition(rng, i % int(puzzleCatalogue.size()),
                                               std::uniform_int_distribution<int>(0, 8)(rng)));
        return out;
    }();
    return positions;
}

// Each position in turn: the assistant is asked, the window's thread waits for the answer.
template <typename Ask>
void overPlayedPositions(benchmark::State& state, Ask ask) {
    Position now;
    bool answered = false;
    SolverJobs jobs;
    const Controls controls;
    const TextService texts(controls);
    Assistant assistant(Assistant::Host{[&]() -> const Position& { return now; },
                                        [&](const Move&) {
                                            answered = true;
                                            return false;
                                        },
                                        [&](const QString&) { answered = true; }, [](int) {}},
                        texts, jobs);
    SolvabilityMark mark(SolvabilityMark::Host{[&]() -> const Position& { return now; },
                                               [&](SolvabilityMark::State m) {
                                                   answered = m != SolvabilityMark::State::Working;
                                               }},
                         jobs);
    std::vector<double> ms;
    // By puzzle too: one slow board is lost among the thirty in the whole's p99. Over all four
    // iterations: from its 133 answers, a puzzle's p99 is not its slowest one, which a moment's
    // stall of the machine can make, while a slow position, asked four times, still shows.
    std::vector<std::vector<double>> byPuzzle(puzzleCatalogue.size());
    for (auto _ : state) {
        for (const Position& p : playedPositions()) {
            now = p;
            answered = false;
            QElapsedTimer clock;
            clock.start();
            ask(assistant, mark);
            while (!answered)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            ms.push_back(double(clock.nsecsElapsed()) / 1e6);
            byPuzzle[std::size_t(p.puzzle)].push_back(ms.back());
        }
    }
    double worst = 0;
    int slowest = 0;
    for (std::size_t i = 0; i < byPuzzle.size(); ++i) {
        std::vector<double>& b = byPuzzle[i];
        if (b.empty())
            continue;
        std::sort(b.begin(), b.end());
        if (const double p99 = b[b.size() * 99 / 100]; p99 > worst) {
            worst = p99;
            slowest = int(i);
        }
    }
    state.counters["worst_puzzle_p99_ms"] = worst;
    state.counters["worst_puzzle"] = slowest;
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters["max_ms"] = ms.back();
}

void markAfterAMove(benchmark::State& state) {
    overPlayedPositions(state, [](Assistant&, SolvabilityMark& m) {
        m.setShown(false);
        m.setShown(true);
    });
}

void hintAfterAMove(benchmark::State& state) {
    overPlayedPositions(state, [](Assistant& a, SolvabilityMark&) { a.hint(); });
}

} // namespace

BENCHMARK(markAfterAMove)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(hintAfterAMove)->Unit(benchmark::kMillisecond)->Iterations(4);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
