#include "app/Main.h"
#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "model/Puzzles.h"
#include "play/Table.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>
#include <vector>

// Every heap allocation of the program goes through here, so that a benchmark can count those
// made while it runs the code it measures.
namespace {
std::atomic<std::int64_t> heapAllocations{0};
}

void* operator new(std::size_t size) {
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace tesk;

namespace {

// The game on Cross (3), the board with the most cells, driven through its drag handlers.
struct Board {
    TMain main{Services{}};
    TTeskGrille& grid = *main.Grille;
    const Position& s = main.state();
    Table& table = main.parts().table;

    Board() { main.PuzzleClick(puzzleIndex("Cross3")); }

    QPoint centre(int r, int c) const {
        const Rect R = grid.RectCase(r, c);
        return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    }
    bool accepts(TTeskShape* square, QPoint p) {
        bool accept = false;
        table.GrilleDragOver(&grid, square, p.x(), p.y(), DragState::Move, accept);
        return accept;
    }
    // Puts piece `button` on the first cell, row by row, where its first square fits.
    void placeFirstFit(int button) {
        main.BoutonClick(button);
        TTeskShape* square = table.Minos[std::size_t(5 * s.NbPieces - 4)];
        for (int r = 1; r <= grid.Lignes(); ++r)
            for (int c = 1; c <= grid.Colonnes(); ++c)
                if (accepts(square, centre(r, c))) {
                    table.GrilleDragDrop(&grid, square, centre(r, c).x(), centre(r, c).y());
                    return;
                }
    }
};

// One drag-over check: the tray piece over an empty board (0), the tray piece over a board
// filled first-fit with what fits of eleven pieces (1), a placed piece moved over that board
// (2). The pointer visits every
// cell centre in turn and a point on a grid line, so accepted and refused checks mix.
void dragOverCheck(benchmark::State& state) {
    const std::int64_t atStart = heapAllocations.load();
    Board board;
    if (heapAllocations.load() == atStart)
        state.SkipWithError("heap allocations are not counted");
    const int mode = int(state.range(0));
    if (mode > 0)
        for (int button = 1; button <= 11; ++button)
            board.placeFirstFit(button);
    board.main.BoutonClick(12);
    const int piece = mode == 2 ? 1 : board.s.NbPieces;
    TTeskShape* square = board.table.Minos[std::size_t(5 * piece - 2)];

    std::vector<QPoint> points;
    for (int r = 1; r <= board.grid.Lignes(); ++r)
        for (int c = 1; c <= board.grid.Colonnes(); ++c)
            points.push_back(board.centre(r, c));
    points.push_back({board.grid.LargeurCase() + 3, 5}); // on a line
    const auto plateau = board.s.Plateau;

    std::size_t next = 0;
    std::int64_t accepted = 0;
    const std::int64_t allocationsBefore = heapAllocations.load();
    for (auto _ : state) {
        const bool accept = board.accepts(square, points[next]);
        benchmark::DoNotOptimize(accept);
        accepted += accept ? 1 : 0;
        next = next + 1 == points.size() ? 0 : next + 1;
    }
    const std::int64_t allocations = heapAllocations.load() - allocationsBefore;

    if (board.s.Plateau != plateau)
        state.SkipWithError("the check changed Plateau");
    if (allocations != 0)
        state.SkipWithError("the check allocated on the heap");
    state.counters["heap_allocations"] = double(allocations);
    state.counters["accepted"] = double(accepted) / double(state.iterations());
    state.counters["pieces_on_board"] = double(board.s.NbPieces - 1);
}

} // namespace

BENCHMARK(dragOverCheck)->ArgName("board")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kNanosecond);
