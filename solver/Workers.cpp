#include "solver/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace tesk::solver::detail {

struct Helpers::Job {
    const std::function<void()>* work = nullptr;
    int wanted = 0;
    int running = 0;
    std::exception_ptr failure;
    std::condition_variable idle;
};

namespace {

class Workers {
public:
    // Never destroyed: its threads wait for work until the process ends.
    static Workers& shared() {
        static Workers* const workers = new Workers;
        return *workers;
    }

    void post(Helpers::Job& job) {
        const std::lock_guard<std::mutex> hold(lock_);
        jobs_.push_back(&job);
        int wanted = 0;
        for (const Helpers::Job* j : jobs_)
            wanted += j->wanted;
        // No more threads than the machine runs at once: beyond them, helpers only take turns.
        const int most = int(std::max(2u, std::thread::hardware_concurrency()));
        while (idle_ < wanted && threads_ < most) {
            try {
                std::thread([this] { serve(); }).detach();
            } catch (const std::system_error&) {
                break; // fewer processes allowed: the threads there are will do
            } catch (const std::bad_alloc&) {
                break;
            }
            ++threads_;
            ++idle_;
        }
        wake_.notify_all();
    }

    // Takes back the helpers not yet begun and waits for the others.
    void retract(Helpers::Job& job) {
        std::unique_lock<std::mutex> hold(lock_);
        job.wanted = 0;
        jobs_.erase(std::find(jobs_.begin(), jobs_.end(), &job));
        job.idle.wait(hold, [&] { return job.running == 0; });
    }

    int threads() {
        const std::lock_guard<std::mutex> hold(lock_);
        return threads_;
    }

private:
    void serve() {
        std::unique_lock<std::mutex> hold(lock_);
        for (;;) {
            Helpers::Job* job = nullptr;
            wake_.wait(hold, [&] { return (job = pick()) != nullptr; });
            --job->wanted;
            ++job->running;
            --idle_;
            hold.unlock();
            try {
                (*job->work)();
            } catch (...) {
                hold.lock();
                if (!job->failure)
                    job->failure = std::current_exception();
                hold.unlock();
            }
            hold.lock();
            ++idle_;
            if (--job->running == 0)
                job->idle.notify_all();
        }
    }

    // Of the work that wants helpers, that which has the fewest: several counts at once share
    // the threads.
    Helpers::Job* pick() const {
        Helpers::Job* best = nullptr;
        for (Helpers::Job* j : jobs_)
            if (j->wanted > 0 && (!best || j->running < best->running))
                best = j;
        return best;
    }

    std::mutex lock_;
    std::condition_variable wake_;
    std::vector<Helpers::Job*> jobs_;
    int threads_ = 0;
    int idle_ = 0;
};

} // namespace

Helpers::Helpers(int count, std::function<void()> work) : work_(std::move(work)) {
    if (count <= 0)
        return;
    job_ = std::make_unique<Job>();
    job_->work = &work_;
    job_->wanted = count;
    Workers::shared().post(*job_);
}

Helpers::~Helpers() {
    if (job_)
        Workers::shared().retract(*job_);
}

void Helpers::wait() {
    if (!job_)
        return;
    Workers::shared().retract(*job_);
    const std::exception_ptr failure = job_->failure;
    job_.reset();
    if (failure)
        std::rethrow_exception(failure);
}

int sharedThreads() {
    return Workers::shared().threads();
}

} // namespace tesk::solver::detail
