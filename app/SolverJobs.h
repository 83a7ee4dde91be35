#pragma once

#include "app/WorkerThreads.h"
#include "solver/Solver.h"

#include <QMetaObject>
#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <system_error>

namespace tesk {

// Puts the solver's questions to the game's worker threads, so the window never waits for an
// answer. Each kind of question has one slot: asking again cancels the question before, and
// only the answer to the latest question of a slot comes back, on the window's thread. A
// question the system leaves no thread or memory for comes back as a failure instead.
class SolverJobs : public QObject {
public:
    // Opened: whether a game just opened from a file can be completed; Challenge: making one.
    enum Slot { Mark, Hint, Solve, Count, Opened, Challenge, SlotCount };
    enum class Failure { NoThread, NoMemory };

    explicit SolverJobs(QObject* parent = nullptr);
    ~SolverJobs() override;

    // Told of a failure of a question asked without a `failed` of its own.
    std::function<void(Failure)> onFailure;

    template <typename Result>
    void ask(Slot slot, std::function<Result(const solver::Cancel&)> work,
             std::function<void(const Result&)> done, std::function<void(Failure)> failed = {}) {
        auto cancel = restart(slot);
        const unsigned asked = asked_[slot];
        const auto answer = [this, slot, asked, cancel](std::function<void()> use) {
            QMetaObject::invokeMethod(
                this,
                [this, slot, asked, cancel, use = std::move(use)] {
                    if (!cancel->requested() && asked_[slot] == asked) {
                        busy_[slot] = false;
                        use();
                    }
                },
                Qt::QueuedConnection);
        };
        const auto fail = [this, failed](Failure why) {
            if (failed)
                failed(why);
            else if (onFailure)
                onFailure(why);
        };
        const bool started =
            tasks_.run([answer, fail, cancel, work = std::move(work), done = std::move(done)] {
                std::shared_ptr<Result> result;
                std::optional<Failure> failure;
                try {
                    result = std::make_shared<Result>(work(*cancel));
                } catch (const std::bad_alloc&) {
                    failure = Failure::NoMemory;
                } catch (const std::system_error&) {
                    failure = Failure::NoThread;
                }
                if (cancel->requested())
                    return;
                if (failure)
                    answer([fail, why = *failure] { fail(why); });
                else
                    answer([done, result] { done(*result); });
            });
        if (!started)
            answer([fail] { fail(Failure::NoThread); });
    }

    void cancel(Slot slot);
    void cancelAll();
    bool busy(Slot slot) const { return busy_[slot]; }

private:
    std::shared_ptr<solver::Cancel> restart(Slot slot);

    std::array<std::shared_ptr<solver::Cancel>, SlotCount> cancels_;
    std::array<unsigned, SlotCount> asked_{};
    std::array<bool, SlotCount> busy_{};
    // Last, so that it waits for the questions before the rest goes.
    TaskGroup tasks_;
};

} // namespace tesk
