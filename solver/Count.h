#pragma once

// Counting completions: the memo of partial fills shared by the threads of one count, the
// counter that reads and fills it, and the count of a whole problem on many threads.

#include "solver/Placements.h"
#include "solver/Solver.h"

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace tesk::solver::detail {

// The completions counted from partial fills: many orders of laying the same pieces reach the
// same free cells with the same pieces left. Lossy: a newer fill takes the slot of an older one.
class Memo {
public:
    explicit Memo(int cells);

    struct Slot {
        std::atomic<std::uint64_t> check{0};
        std::atomic<std::uint64_t> data{0};
    };
    // None for fills too small to be worth remembering.
    Slot* slot(Mask free, unsigned left, int cells);
    static bool find(Slot* slot, Mask free, unsigned left, std::uint64_t& count);
    static void store(Slot* slot, Mask free, unsigned left, std::uint64_t count);

private:
    std::vector<Slot> slots_;
    int shift_ = 64;
};

class Counter {
public:
    Counter(const Placements& placements, Memo& memo, const Cancel* cancel)
        : p_(placements), memo_(memo), poll_(cancel) {}
    // The completions of a fill with `cells` free cells left; 0 once cancelled.
    std::uint64_t run(Mask free, unsigned left, int cells);
    bool cancelled() const { return poll_.cancelled(); }

private:
    // The last one or two pieces: each placement at the lowest free cell, the rest one piece.
    std::uint64_t last(Mask free, unsigned left, int cells) const;

    const Placements& p_;
    Memo& memo_;
    Poll poll_;
};

// Calls work() on `threads` threads, the calling one among them, and waits for them all.
template <typename Work>
void onThreads(int threads, Work&& work) {
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back([&work] { work(); });
    work();
    for (std::thread& t : pool)
        t.join();
}

// The order the counts and enumerations fill a problem in.
FillOrder fillOrderFor(const Problem& problem);

Counts countCompletions(const Problem& problem, int threads, const Cancel* cancel);

} // namespace tesk::solver::detail
