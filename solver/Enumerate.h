#pragma once

// Handing out completions with the counting search: its memo skips the partial fills known to
// have none, and the symmetry plan walks one completion of each orbit, its images made from it.

#include "solver/Solver.h"

#include <cstdint>
#include <functional>

namespace tesk::solver::detail {

// `each` gets a completion and the number of completions its orbit holds (Which::Distinct), or
// 1 (Which::All); it is called on the calling thread, in the same order on any number of threads.
bool enumerateCompletions(const Problem& problem,
                          const std::function<bool(const Solution&, std::uint64_t)>& each,
                          int threads, const Cancel* cancel, Which which);

} // namespace tesk::solver::detail
