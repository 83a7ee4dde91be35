#pragma once

#include "model/Position.h"

#include <functional>
#include <optional>
#include <string>

namespace tesk {

class SolverJobs;

// The live mark of whether the board can still be completed, off at start. Worked out on a
// worker thread after each step of the game that changes the board or the pieces left.
class SolvabilityMark {
public:
    enum class State { None, Solvable, Unsolvable, Working };

    struct Host {
        std::function<const Position&()> position;
        std::function<void(State)> show;
    };

    SolvabilityMark(Host host, SolverJobs& jobs);

    void setShown(bool on);
    // After every step of the game; only a change of the board starts the mark again.
    void gameChanged();

private:
    Host host_;
    SolverJobs& jobs_;
    bool shown_ = false;
    std::optional<std::string> markedBoard_;
};

} // namespace tesk
