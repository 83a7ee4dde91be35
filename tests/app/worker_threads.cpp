// The game's work off the window's thread: on a few workers that live as long as the game, so
// that its memory stays put, and going on, saying why, when the system refuses it a thread or
// memory.

#include "app/SolverJobs.h"
#include "app/WorkerThreads.h"
#include "support/MainWindow.h"

#include <QTest>

#include <new>

using namespace tesk;
using namespace tesk::test;

class WorkerThreadsTest : public QObject {
    Q_OBJECT
private slots:
    void aQuestionWithoutMemoryComesBackAsAFailure();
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

QTEST_MAIN(WorkerThreadsTest)
#include "worker_threads.moc"
