#pragma once

// The threads that help the calling one with a piece of work: a few that live as long as the
// process, started when first needed, so that a game counting again and again runs on the same
// threads (the C library keeps an arena for every thread that ever ran).

#include <exception>
#include <functional>
#include <memory>

namespace tesk::solver::detail {

// Up to `count` of the shared threads each call work() beside the calling thread, as many as are
// free or can be started: there may be none, when other work holds them all or the system
// refuses threads, and the work must then get done on the calling thread alone. Waited for when
// the helpers go; one that has not begun by then never does. work() is to stop soon once one of
// its calls has thrown.
class Helpers {
public:
    Helpers(int count, std::function<void()> work);
    ~Helpers();
    Helpers(const Helpers&) = delete;
    Helpers& operator=(const Helpers&) = delete;

    // Waits for the helpers at work, then throws what the first to throw threw.
    void wait();

    struct Job;

private:
    std::function<void()> work_;
    std::unique_ptr<Job> job_;
};

// Calls work() on up to `threads` threads, the calling one among them, and waits for them all;
// then throws what the first to throw threw.
template <typename Work>
void onThreads(int threads, Work&& work) {
    Helpers helpers(threads - 1, [&work] { work(); });
    work();
    helpers.wait();
}

// How many shared threads there are now: for the tests.
int sharedThreads();

} // namespace tesk::solver::detail
