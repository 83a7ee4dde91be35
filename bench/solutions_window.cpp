// How soon the solutions window shows its first pictures, how long it takes to list every
// solution beside the solver listing them alone, and how long a frame of scrolling takes.
//   QT_QPA_PLATFORM=offscreen build/bench/tesk_solutions_bench
#include "app/Main.h"
#include "app/SolutionsModel.h"
#include "app/SolutionsWindow.h"
#include "app/ToolWindows.h"
#include "model/Puzzles.h"
#include "solver/Solver.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

using namespace tesk;

namespace {

double msSince(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

SolutionsWindow& openOn(TMain& main, int puzzle) {
    main.parts().controls.item(QLatin1String(puzzleCatalogue[std::size_t(puzzle)].item))->trigger();
    main.parts().controls.item("Solutions1")->trigger();
    return *main.parts().tools.solutionsWindow();
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // First pictures on every menu puzzle.
    double worstFirst = 0;
    const char* worstPuzzle = "";
    for (std::size_t puzzle = 0; puzzle < puzzleCatalogue.size(); ++puzzle) {
        TMain main{Services{}};
        main.show();
        QElapsedTimer t;
        t.start();
        SolutionsWindow& window = openOn(main, int(puzzle));
        while (window.model().rowCount() == 0)
            QApplication::processEvents();
        window.list()->viewport()->repaint();
        if (const double ms = msSince(t); ms > worstFirst) {
            worstFirst = ms;
            worstPuzzle = puzzleCatalogue[puzzle].item;
        }
    }
    std::printf("first pictures: at most %.1f ms (%s)\n", worstFirst, worstPuzzle);

    // The 6 x 10 listed whole, beside the solver listing the same alone, turn about.
    std::vector<double> window, alone;
    const int threads = std::max(1, QThread::idealThreadCount() - 1);
    for (int round = 0; round < 7; ++round) {
        {
            TMain main{Services{}};
            main.show();
            QElapsedTimer t;
            t.start();
            SolutionsWindow& w = openOn(main, puzzleIndex("N6x10"));
            while (w.listing())
                QApplication::processEvents();
            w.list()->viewport()->repaint();
            window.push_back(msSince(t));
        }
        QElapsedTimer t;
        t.start();
        solver::enumerate(
            solver::Problem::of(Position{}),
            [](const solver::Solution&, std::uint64_t) { return true; }, threads, nullptr,
            solver::Which::Distinct);
        alone.push_back(msSince(t));
    }
    std::sort(window.begin(), window.end());
    std::sort(alone.begin(), alone.end());
    std::printf("6 x 10, all 2339 listed: window %.1f ms, solver alone %.1f ms (medians of 7)\n",
                window[3], alone[3]);

    // Scrolling through the 2339: one frame a step of a third of a page.
    TMain main{Services{}};
    main.show();
    SolutionsWindow& w = openOn(main, puzzleIndex("N6x10"));
    while (w.listing())
        QApplication::processEvents();
    QScrollBar* bar = w.list()->verticalScrollBar();
    // The list is laid out in batches, between events.
    QElapsedTimer laying;
    laying.start();
    while (bar->maximum() == 0 && laying.elapsed() < 5000)
        QApplication::processEvents();
    std::vector<double> frames;
    for (int value = 0; value <= bar->maximum(); value += std::max(1, bar->pageStep() / 3)) {
        bar->setValue(value);
        QElapsedTimer t;
        t.start();
        w.list()->viewport()->repaint();
        frames.push_back(msSince(t));
    }
    std::sort(frames.begin(), frames.end());
    std::printf("scrolling: %zu frames, median %.2f ms, slowest %.2f ms\n", frames.size(),
                frames[frames.size() / 2], frames.back());

    // A board of 300,000 classes, their names made up, handed over in batches of 3,000 as the
    // window drains them: the longest the window's thread spends on one batch.
    const solver::SolutionNames names(solver::Problem::of(Position{}));
    SolutionsModel model([](Text) { return QString(); }, nullptr);
    model.reset(&names);
    std::mt19937 random(20261225);
    std::vector<std::uint8_t> batch(3000 * names.bytes());
    double slowest = 0;
    for (int b = 0; b < 100; ++b) {
        for (std::uint8_t& byte : batch)
            byte = std::uint8_t((random() % 12 + 1) << 4 | (random() % 12 + 1));
        QElapsedTimer t;
        t.start();
        model.add(batch.data(), 3000);
        slowest = std::max(slowest, msSince(t));
    }
    std::printf("300,000 classes in batches of 3,000: slowest batch %.1f ms, %zu bytes a name\n",
                slowest, names.bytes());
    return 0;
}
