#include "app/SolvabilityMark.h"

#include "app/SolverJobs.h"
#include "solver/Solver.h"

namespace tesk {

SolvabilityMark::SolvabilityMark(Host host, SolverJobs& jobs)
    : host_(std::move(host)), jobs_(jobs) {}

void SolvabilityMark::setShown(bool on) {
    shown_ = on;
    markedBoard_.reset();
    if (on)
        gameChanged();
    else {
        jobs_.cancel(SolverJobs::Mark);
        host_.show(State::None);
    }
}

void SolvabilityMark::gameChanged() {
    if (!shown_)
        return;
    const Position p = host_.position();
    std::optional<solver::Problem> problem;
    try {
        problem = solver::Problem::of(p);
    } catch (const solver::BadInput&) {
    }
    // Turning or taking a piece leaves the board and the pieces to use as they were.
    const std::string board =
        problem ? problem->grid() + solver::letters(problem->available()) : std::string();
    if (markedBoard_ == board)
        return;
    markedBoard_ = board;
    host_.show(State::Working);
    jobs_.ask<bool>(
        SolverJobs::Mark,
        [problem](const solver::Cancel& cancel) {
            return problem && solver::exists(*problem, &cancel).yes;
        },
        [this](const bool& yes) { host_.show(yes ? State::Solvable : State::Unsolvable); });
}

} // namespace tesk
