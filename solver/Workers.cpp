#include "solver/Workers.h"

#include <algorithm>
#include <system_error>

namespace tesk::solver::detail {

Helpers::Helpers(int count, std::function<void()> work) : work_(std::move(work)) {
    try {
        threads_.reserve(std::size_t(std::max(count, 0)));
        for (int t = 0; t < count; ++t)
            threads_.emplace_back([this] {
                try {
                    work_();
                } catch (...) {
                    const std::lock_guard<std::mutex> hold(lock_);
                    if (!failure_)
                        failure_ = std::current_exception();
                }
            });
    } catch (const std::system_error&) {
        // Fewer processes allowed than asked for: the threads started do the work.
    } catch (const std::bad_alloc&) {
        // No room for another thread's stack, the same.
    }
}

Helpers::~Helpers() {
    for (std::thread& t : threads_)
        if (t.joinable())
            t.join();
}

void Helpers::wait() {
    for (std::thread& t : threads_)
        if (t.joinable())
            t.join();
    if (failure_)
        std::rethrow_exception(failure_);
}

} // namespace tesk::solver::detail
