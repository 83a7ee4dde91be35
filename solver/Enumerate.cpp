#include "solver/Enumerate.h"

#include "solver/Count.h"
#include "solver/Symmetries.h"
#include "solver/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace tesk::solver::detail {

namespace {

// Depth-first over the completions of a fill. A fill the memo knows to have none is not entered;
// each fill walked to its end leaves its count there, for the walk and for counts alike. Only
// fills of `rememberFrom` free cells or more are looked for and kept.
class Walker {
public:
    Walker(const Placements& placements, Memo& memo, int rememberFrom, const Cancel* cancel)
        : p_(placements), memo_(memo), rememberFrom_(rememberFrom), poll_(cancel) {}

    Stack stack;

    // Leaf is called at each completion with the stack and returns false to stop.
    template <typename Leaf>
    std::uint64_t run(Mask free, unsigned left, int cells, Leaf& leaf) {
        if (free == 0) {
            if (!leaf(stack))
                stopped_ = true;
            return 1;
        }
        if (poll_.stop()) {
            stopped_ = true;
            return 0;
        }
        Memo::Slot* slot = cells >= rememberFrom_ ? memo_.slot(free, left, cells) : nullptr;
        std::uint64_t sum = 0;
        if (slot && Memo::find(slot, free, left, sum) && sum == 0)
            return 0;
        sum = 0;
        p_.eachFit(free, left, [&](std::uint16_t k, Mask rest, int piece) {
            stack.at[std::size_t(stack.depth++)] = k;
            sum += run(rest, left ^ (1u << piece), cells - 5, leaf);
            --stack.depth;
            return !stopped_;
        });
        if (slot && !stopped_)
            Memo::store(slot, free, left, sum);
        return sum;
    }

    bool stopped() const { return stopped_; }
    bool cancelled() const { return poll_.cancelled(); }

private:
    const Placements& p_;
    Memo& memo_;
    int rememberFrom_;
    Poll poll_;
    bool stopped_ = false;
};

// The completions of one task, kept until the tasks before it have been handed out.
struct Batch {
    std::vector<Solution> solutions;
    std::vector<std::uint64_t> sizes;
    bool done = false;
};

} // namespace

bool enumerateCompletions(const Problem& problem,
                          const std::function<bool(const Solution&, std::uint64_t)>& each,
                          int threads, const Cancel* cancel, Which which) {
    const WeighedOrder order = weighedOrderFor(problem, threads);
    const std::shared_ptr<const Placements> made = placementsFor(problem, order);
    const Placements& p = *made;
    const Symmetries s(p);
    Plan pl = plan(p, s);
    threads = std::max(1, threads);
    if (threads > 1)
        split(p, pl, std::size_t(threads) * 64);
    // The small fills on one thread only: on many, their reads and writes of the one memo met
    // in the caches, and walking a small dead fill again costs less. Listed on fifteen threads,
    // the 8 x 8 (1) then took 0.62 of the time, the circle 0.7, the lopsided two-corners board
    // 0.52, the 6 x 10 0.87; on one thread, without them, the 6 x 10 took 1.4 times as long.
    const int rememberFrom = threads > 1 ? 30 : 0;
    // Large on one thread, and for a long walk on many; else few fills are kept, and the large
    // memo's fresh pages cost more than they save: on fifteen threads, the distinct tilings of
    // the 8 x 8 with the centre hole were listed in 3.6 ms instead of 3.9 (its slowest of 13
    // runs in 3.9 instead of 8.6), the 6 x 10's in 8.2 instead of 8.8.
    Memo memo(p.cells(), threads == 1 || order.longCount);

    // One completion of each orbit under its root's stabilizer is walked on; out gets it with
    // its orbit's size, or each of its distinct images.
    auto visit = [&](const Stack& stack, const Task& t, Solution& solution, auto&& out) {
        const Symmetries::Labels labels = s.labels(stack);
        if (!s.leads(labels, pl.stabilizers[std::size_t(t.root)]))
            return true;
        const std::vector<int> images = s.distinctImages(labels);
        if (which == Which::Distinct) {
            p.solution(stack, solution);
            return out(solution, std::uint64_t(images.size()));
        }
        for (int g : images) {
            solution.clear();
            for (int i = 0; i < stack.depth; ++i) {
                const std::uint16_t k = stack.at[std::size_t(i)];
                solution.push_back(p.placement(s.image(p.mask(k), g), p.pieceOf(k)));
            }
            if (!out(solution, 1))
                return false;
        }
        return true;
    };

    if (threads == 1) {
        Walker w(p, memo, rememberFrom, cancel);
        Solution solution;
        solution.reserve(MaxDepth);
        for (const Task& t : pl.tasks) {
            w.stack = t.stack;
            auto leaf = [&](const Stack& stack) { return visit(stack, t, solution, each); };
            w.run(t.free, t.left, t.cells, leaf);
            if (w.stopped())
                return false;
        }
        return true;
    }

    std::vector<Batch> batches(pl.tasks.size());
    std::mutex lock;
    std::condition_variable ready;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};
    bool cancelled = false;
    bool failed = false;
    auto walk = [&](Walker& w, Solution& solution, std::size_t i) {
        const Task& t = pl.tasks[i];
        Batch b;
        auto keep = [&](const Solution& found, std::uint64_t size) {
            b.solutions.push_back(found);
            b.sizes.push_back(size);
            return !stop.load(std::memory_order_relaxed);
        };
        auto leaf = [&](const Stack& stack) { return visit(stack, t, solution, keep); };
        w.stack = t.stack;
        w.run(t.free, t.left, t.cells, leaf);
        {
            const std::lock_guard<std::mutex> hold(lock);
            b.done = true;
            batches[i] = std::move(b);
            if (w.cancelled())
                cancelled = true;
        }
        if (w.cancelled())
            stop = true;
        ready.notify_all();
    };
    Helpers helpers(threads, [&] {
        try {
            Walker w(p, memo, rememberFrom, cancel);
            Solution solution;
            for (std::size_t i; !stop && (i = next.fetch_add(1)) < pl.tasks.size();)
                walk(w, solution, i);
        } catch (...) {
            {
                const std::lock_guard<std::mutex> hold(lock);
                failed = true;
            }
            stop = true;
            ready.notify_all();
            throw;
        }
    });
    // However the handing out ends, the helpers stop before they are waited for.
    struct StopAtEnd {
        std::atomic<bool>& stop;
        ~StopAtEnd() { stop = true; }
    } stopAtEnd{stop};
    // The calling thread walks a task itself when none of the helpers has taken it: all of
    // them when none could be started.
    Walker own(p, memo, rememberFrom, cancel);
    Solution solution;
    bool complete = true;
    for (std::size_t i = 0; i < batches.size() && complete;) {
        Batch b;
        {
            std::unique_lock<std::mutex> hold(lock);
            ready.wait(hold,
                       [&] { return batches[i].done || cancelled || failed || next.load() <= i; });
            if (cancelled || failed) {
                complete = false;
                break;
            }
            if (!batches[i].done) {
                hold.unlock();
                if (const std::size_t j = next.fetch_add(1); j < pl.tasks.size())
                    walk(own, solution, j);
                continue;
            }
            b = std::move(batches[i++]);
        }
        for (std::size_t j = 0; j < b.solutions.size() && complete; ++j)
            complete = each(b.solutions[j], b.sizes[j]);
    }
    stop = true;
    helpers.wait();
    return complete;
}

} // namespace tesk::solver::detail
