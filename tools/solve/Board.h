#pragma once

#include "tools/solve/Options.h"

#include "solver/Problem.h"

#include <string>

namespace tesk::cli {

// The board the options name, ready to solve, and where it came from.
struct Board {
    // The puzzle's caption, or the file name ("-" for standard input), whole.
    std::string name;
    // The puzzle's item name; empty for a board from a file.
    std::string item;
    solver::Problem problem;
    // Why the board has no tiling whatever the search (solver::NoTiling); the solver is then
    // not asked. Empty for a board to solve.
    std::string noTiling;

    // Where the board came from, as a message names it.
    std::string source() const;
};

// Reads the puzzle or the file: a file no further than what the largest board can take. Throws
// solver::BadInput with a message that names the board for input that is no board; a board
// that cannot be tiled comes back with the reason in `noTiling`.
Board loadBoard(const Options& options);

// A file's text, no further than what a board file may take; "-" reads standard input. Throws
// solver::BadInput saying why it cannot be read.
std::string readBoardText(const std::string& file);

// Where a board came from, as a message names it: the file, or the puzzle's caption.
std::string sourceOf(const std::string& name, const std::string& item);

} // namespace tesk::cli
