#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tesk {

// A few threads that live as long as the game, for all its work off the window's thread:
// every answer, count and listing of the solver runs on them. Threads that come and go would
// each leave the C library a memory arena of its own, and the game's memory would climb with
// every listing. A worker is started only when every one is busy, up to a few; when the system
// refuses a thread the others go on, and with none at all a task is refused.
class WorkerThreads {
public:
    static constexpr std::size_t MaxWorkers = 8;

    static WorkerThreads& instance();
    ~WorkerThreads();

    // Runs the task on a worker; false, running nothing, when no worker could be had. The
    // task must not throw.
    bool run(std::function<void()> task);

    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;
    // How many workers have started so far.
    std::size_t workers() const;

private:
    WorkerThreads() = default;
    void work();

    mutable std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool ending_ = false;
};

// The tasks of one owner on the workers, which it waits for before it goes.
class TaskGroup {
public:
    TaskGroup() = default;
    ~TaskGroup() { wait(); }
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;

    // False when no worker could run the task.
    bool run(std::function<void()> task);
    // Until every task of the group has ended.
    void wait();

private:
    std::mutex lock_;
    std::condition_variable ended_;
    int running_ = 0;
};

} // namespace tesk
