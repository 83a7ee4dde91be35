#include "controls/TeskGrille.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

using namespace tesk;

namespace {

// A full paint of a board without holes, as the platform asks for it: the whole surface drawn
// again from the cell states. Arguments: rows, columns, cell size (lines are 2 pixels).
void fullPaint(benchmark::State& state) {
    QWidget parent;
    TTeskGrille grid(&parent);
    grid.SetLignes(int(state.range(0)));
    grid.SetColonnes(int(state.range(1)));
    grid.SetLargeurCase(int(state.range(2)));
    grid.SetEpaisseurLigne(2);
    grid.renderedSurface(); // the first paint sizes the control to its board
    for (auto _ : state) {
        QImage surface = grid.renderedSurface();
        benchmark::DoNotOptimize(surface.constBits());
    }
    state.counters["pixels"] = double(grid.width() * grid.height());
}

// The cell under the pointer, as every drag-over asks for it, over points spread across the
// largest board and a margin around it.
void caseSousPoint(benchmark::State& state) {
    QWidget parent;
    TTeskGrille grid(&parent);
    grid.SetLignes(20);
    grid.SetColonnes(30);
    grid.SetLargeurCase(22);
    grid.SetEpaisseurLigne(2);
    const int width = 31 * 2 + 30 * 22, height = 21 * 2 + 20 * 22;
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> xs(-20, width + 20), ys(-20, height + 20);
    std::vector<std::pair<int, int>> points(4096);
    for (auto& p : points)
        p = {xs(random), ys(random)};
    for (auto _ : state)
        for (const auto& [x, y] : points) {
            int ligne = 0, colonne = 0;
            grid.CaseSousPoint(x, y, ligne, colonne);
            benchmark::DoNotOptimize(ligne);
            benchmark::DoNotOptimize(colonne);
        }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(points.size()));
}

} // namespace

BENCHMARK(fullPaint)
    ->ArgNames({"rows", "columns", "cell"})
    ->Args({6, 10, 35})  // the board at start
    ->Args({9, 16, 23})  // Cross (3), the board of the game with the most cells
    ->Args({20, 30, 22}) // every cell the game can hold
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(caseSousPoint)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // Painting needs an application object, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
