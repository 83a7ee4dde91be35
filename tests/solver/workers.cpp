// The solver's shared threads: reused by every count, shared by counts at once, and a fault on
// one of them thrown to the caller.

#include "solver/Workers.h"
#include "solver/Solver.h"

#include <QTest>

#include <algorithm>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace tesk::solver;
using tesk::solver::detail::onThreads;

// Runs jobs through onThreads and whole counts through count and enumerate, and checks which
// threads did the work, what was counted and what an exception does. The helpers outlive a single
// call, so the tests share them: thread ids and sharedThreads() are compared across calls, within
// one test.
class SolverWorkers : public QObject {
    Q_OBJECT

private slots:
    void reusedByEveryCount();
    void countsAtOnce();
    void faultOnAHelper();
};

namespace {

// Returns the ids of the helpers that ran the job, without the caller's own. The set can hold
// fewer than threads - 1 ids if some helpers did not take part.
std::set<std::thread::id> threadsOf(int threads) {
    std::mutex lock;
    std::set<std::thread::id> seen;
    std::atomic<int> arrived{0};
    onThreads(threads, [&] {
        {
            const std::lock_guard<std::mutex> hold(lock);
            seen.insert(std::this_thread::get_id());
        }
        // Long enough for the helpers to begin.
        ++arrived;
        // Each thread stays in the job until all have arrived, so that one quick thread cannot
        // finish before the others join. The 2000 waits of 100 microseconds, at least 0.2 s, end
        // the job even when fewer threads run than were asked for.
        for (int spin = 0; spin < 2000 && arrived < threads; ++spin)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    });
    seen.erase(std::this_thread::get_id());
    return seen;
}

const Problem sixByTen = Problem::fromGrid("..........\n..........\n..........\n"
                                           "..........\n..........\n..........\n");

} // namespace

void SolverWorkers::reusedByEveryCount() {
    const std::set<std::thread::id> first = threadsOf(4);
    QVERIFY(!first.empty());
    for (int round = 0; round < 5; ++round) {
        const std::set<std::thread::id> again = threadsOf(4);
        // A later run may use fewer helpers than the first, but an id not seen there fails.
        QVERIFY(std::includes(first.begin(), first.end(), again.begin(), again.end()));
    }
    const int before = detail::sharedThreads();
    for (int round = 0; round < 5; ++round)
        QCOMPARE(count(sixByTen, 4).distinct, quint64(2339));
    QCOMPARE(detail::sharedThreads(), before);
}

void SolverWorkers::countsAtOnce() {
    // The game counts, lists and marks at once; each answer stays exact.
    const Problem square = Problem::fromGrid(
        "........\n........\n........\n...##...\n...##...\n........\n........\n........\n");
    std::vector<std::thread> callers;
    std::vector<Counts> counts(6);
    std::vector<std::uint64_t> listed(2, 0);
    // Each caller writes only its own element, and the vectors keep their size while the threads
    // run.
    for (std::size_t i = 0; i < counts.size(); ++i)
        callers.emplace_back([&, i] { counts[i] = count(square, 8); });
    for (std::size_t i = 0; i < listed.size(); ++i)
        callers.emplace_back([&, i] {
            enumerate(
                square, [&](const Solution&, std::uint64_t) { return ++listed[i], true; }, 8,
                nullptr, Which::Distinct);
        });
    // Joined before any check: a failing QCOMPARE returns at once, and destroying a joinable
    // std::thread ends the program.
    for (std::thread& t : callers)
        t.join();
    for (const Counts& c : counts) {
        QCOMPARE(c.all, quint64(520));
        // 520 is 8 x 65: each class holds the eight images of a solution under the square's
        // symmetries.
        QCOMPARE(c.distinct, quint64(65));
    }
    QCOMPARE(listed, std::vector<std::uint64_t>(2, 65));
    // hardware_concurrency() may return 0 when unknown, hence the floor of 2.
    QVERIFY(detail::sharedThreads() <= int(std::max(2u, std::thread::hardware_concurrency())));
}

void SolverWorkers::faultOnAHelper() {
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> thrown{false};
    try {
        onThreads(4, [&] {
            if (std::this_thread::get_id() != caller) {
                thrown = true;
                throw std::runtime_error("helper");
            }
            // The caller holds its share open until a helper has thrown, or the wait runs out and
            // the test fails below.
            for (int spin = 0; spin < 2000 && !thrown; ++spin)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
        });
        QFAIL("nothing thrown");
    } catch (const std::runtime_error& e) {
        QCOMPARE(std::string(e.what()), std::string("helper"));
    }
    // The threads serve the next count as before.
    const Counts c = count(sixByTen, 4);
    QCOMPARE(c.all, quint64(9356));
}

QTEST_GUILESS_MAIN(SolverWorkers)
#include "workers.moc"
