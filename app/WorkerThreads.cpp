/*
 * Queues tasks for a small pool of threads under one mutex, and lets an owner wait for its own
 * tasks through a counter. TaskGroup wraps each task so that its end is counted, then hands it to
 * the shared pool.
 */
#include "app/WorkerThreads.h"

#include <system_error>

namespace tesk {

WorkerThreads& WorkerThreads::instance() {
    static WorkerThreads workers;
    return workers;
}

WorkerThreads::~WorkerThreads() {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        ending_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

std::size_t WorkerThreads::workers() const {
    const std::lock_guard<std::mutex> hold(lock_);
    return threads_.size();
}

bool WorkerThreads::run(std::function<void()> task) {
    std::unique_lock<std::mutex> hold(lock_);
    // idle_ counts workers not running a task, including those already needed for queued ones:
    // with one idle and one queued, a new task warrants another thread.
    if (idle_ <= tasks_.size() && threads_.size() < MaxWorkers) {
        try {
            threads_.emplace_back([this] { work(); });
            ++idle_;
        } catch (const std::system_error&) {
            // Refused: the workers there are take the task in turn.
        }
    }
    if (threads_.empty())
        return false;
    tasks_.push_back(std::move(task));
    hold.unlock();
    wake_.notify_one();
    return true;
}

void WorkerThreads::work() {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        wake_.wait(hold, [this] { return ending_ || !tasks_.empty(); });
        // Checked instead of ending_, so tasks still queued at shutdown run before the workers
        // leave.
        if (tasks_.empty())
            return;
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        --idle_;
        hold.unlock();
        task();
        hold.lock();
        ++idle_;
    }
}

bool TaskGroup::run(std::function<void()> task) {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        // Counted before the hand-over, since the task may end before run returns.
        ++running_;
    }
    const bool started = WorkerThreads::instance().run([this, task = std::move(task)] {
        task();
        // Notifying under the lock keeps a waiting owner from destroying the group before this
        // worker has finished with ended_.
        const std::lock_guard<std::mutex> hold(lock_);
        if (--running_ == 0)
            ended_.notify_all();
    });
    if (!started) {
        const std::lock_guard<std::mutex> hold(lock_);
        --running_;
    }
    return started;
}

void TaskGroup::wait() {
    std::unique_lock<std::mutex> hold(lock_);
    ended_.wait(hold, [this] { return running_ == 0; });
}

} // namespace tesk
