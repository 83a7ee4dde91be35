#pragma once

#include "tools/solve/Board.h"
#include "tools/solve/Options.h"

#include "solver/Solver.h"

#include <optional>
#include <string>
#include <vector>

namespace tesk::cli {

// What the solver answered for the mode asked, ready to print.
struct Answer {
    Mode mode = Mode::First;
    int threads = 1;
    // Count, and All: how many it found and, with --distinct, how many it kept.
    std::uint64_t all = 0;
    std::optional<std::uint64_t> distinct;
    // First and All: the solutions as grids (Problem::grid).
    std::vector<std::string> solutions;
    // All, numbered: solution n is solutions[n - 1].
    bool numbered = false;
    bool exists = false;
    // Hint: the piece and the board with it.
    std::optional<Move> hint;
    std::string hintGrid;
    // --hint on a full board: nothing to add, the board as it stands.
    bool complete = false;
    double elapsedMs = 0;

    // Whether the board has a solution: the exit status.
    bool solvable() const;
};

Answer solve(const Board& board, const Options& options);

} // namespace tesk::cli
