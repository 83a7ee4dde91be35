/*
 * Keeps a cancel flag, a count and a busy state per slot, so that asking again abandons that
 * slot's earlier question.
 */
#include "app/SolverJobs.h"

namespace tesk {

SolverJobs::SolverJobs(QObject* parent) : QObject(parent) {}

SolverJobs::~SolverJobs() {
    cancelAll();
    // Workers post their answers to this object, so they must end before it goes.
    tasks_.wait();
}

std::shared_ptr<solver::Cancel> SolverJobs::restart(Slot slot) {
    cancel(slot);
    ++asked_[slot];
    busy_[slot] = true;
    cancels_[slot] = std::make_shared<solver::Cancel>();
    return cancels_[slot];
}

void SolverJobs::cancel(Slot slot) {
    if (cancels_[slot])
        cancels_[slot]->request();
    busy_[slot] = false;
}

void SolverJobs::cancelAll() {
    for (int s = 0; s < SlotCount; ++s)
        cancel(Slot(s));
}

} // namespace tesk
