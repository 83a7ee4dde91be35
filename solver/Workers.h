#pragma once

// The threads that help the calling one with a piece of work.

#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tesk::solver::detail {

// Up to `count` threads that each call work() at once, beside the calling thread, and are
// waited for when the helpers go. A thread the system refuses is done without: there may be
// none, and the work must get done on the calling thread alone. work() is to stop soon once
// one of its calls has thrown.
class Helpers {
public:
    Helpers(int count, std::function<void()> work);
    ~Helpers();
    Helpers(const Helpers&) = delete;
    Helpers& operator=(const Helpers&) = delete;

    int started() const { return int(threads_.size()); }
    // Waits for every helper, then throws what the first to throw threw.
    void wait();

private:
    std::function<void()> work_;
    std::vector<std::thread> threads_;
    std::mutex lock_;
    std::exception_ptr failure_;
};

// Calls work() on up to `threads` threads, the calling one among them, and waits for them all;
// then throws what the first to throw threw.
template <typename Work>
void onThreads(int threads, Work&& work) {
    Helpers helpers(threads - 1, [&work] { work(); });
    work();
    helpers.wait();
}

} // namespace tesk::solver::detail
