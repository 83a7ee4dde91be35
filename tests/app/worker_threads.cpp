// The game's work off the window's thread: on a few workers that live as long as the game, so
// that its memory stays put, and going on, saying why, when the system refuses it a thread or
// memory.

#include "app/SolverJobs.h"
#include "app/WorkerThreads.h"
#include "support/MainWindow.h"

#include <QTest>

#include <cstdio>
#include <fstream>
#include <new>
#include <unistd.h>

using namespace tesk;
using namespace tesk::test;

namespace {

// The memory the process has in use, in MB.
double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

} // namespace

class WorkerThreadsTest : public QObject {
    Q_OBJECT
private slots:
    void aQuestionWithoutMemoryComesBackAsAFailure();
    void listingsKeepTheMemoryWhereItWas();
};

void WorkerThreadsTest::aQuestionWithoutMemoryComesBackAsAFailure() {
    SolverJobs jobs;
    std::optional<SolverJobs::Failure> failed;
    bool answered = false;
    jobs.ask<int>(
        SolverJobs::Count, [](const solver::Cancel&) -> int { throw std::bad_alloc(); },
        [&](const int&) { answered = true; }, [&](SolverJobs::Failure why) { failed = why; });
    QTRY_VERIFY(failed.has_value());
    QCOMPARE(*failed, SolverJobs::Failure::NoMemory);
    QVERIFY(!answered);
    // The jobs go on: the next question is answered.
    int answer = 0;
    jobs.ask<int>(
        SolverJobs::Count, [](const solver::Cancel&) { return 42; },
        [&](const int& a) { answer = a; });
    QTRY_COMPARE(answer, 42);
}

// Listing board after board, the game keeps within a few MB of where it stood after the first
// listings: the listings run on the same few workers, and the solver's large tables go back to
// the system rather than to the memory arena of whichever thread freed them.
void WorkerThreadsTest::listingsKeepTheMemoryWhereItWas() {
    if (sanitized)
        QSKIP("the sanitizer keeps freed memory aside: the figure means nothing here");
    MainWindow w;
    const auto list = [&](int times) {
        for (int i = 0; i < times; ++i) {
            w.triggerItem(i % 2 ? QStringLiteral("N8x82") : QStringLiteral("N8x8"));
            w.triggerItem(QStringLiteral("Solutions1"));
            SolutionsWindow* window = w->parts().tools.solutionsWindow();
            QVERIFY(QTest::qWaitFor([&] { return !window->listing(); }, 20000));
        }
    };
    list(100);
    const double settled = residentMb();
    list(1900);
    const double after = residentMb();
    std::printf("resident memory after 100 listings %.1f MB, after 2,000 %.1f MB, on %zu workers\n",
                settled, after, WorkerThreads::instance().workers());
    std::fflush(stdout);
    QVERIFY2(after - settled < 30, qPrintable(QStringLiteral("%1 MB more").arg(after - settled)));
    QVERIFY(WorkerThreads::instance().workers() <= WorkerThreads::MaxWorkers);
}

QTEST_MAIN(WorkerThreadsTest)
#include "worker_threads.moc"
