#include "solver/Solver.h"

#include "solver/Count.h"
#include "solver/Enumerate.h"
#include "solver/Search.h"
#include "solver/Symmetries.h"

#include <algorithm>

namespace tesk::solver {

using detail::Placements;
using detail::Search;
using detail::Stack;

Answer exists(const Problem& problem, const Cancel* cancel) {
    const Found f = first(problem, cancel);
    return {f.solution.has_value(), f.cancelled};
}

Found first(const Problem& problem, const Cancel* cancel, int preferred) {
    const Placements p(problem);
    // Wanted only when some completions may leave it out.
    const bool everyPiece = std::popcount(p.pieces()) == problem.piecesToPlace();
    const unsigned wanted =
        preferred >= 1 && preferred <= 12 && !everyPiece ? p.pieces() & (1u << (preferred - 1)) : 0;
    Found found;
    // Shared by both searches: a fill with no completion has none with the piece either.
    detail::DeadFills dead;
    detail::Pruning pruning(p, cancel);
    auto search = [&](unsigned need) {
        auto leaf = [&](const Stack& stack) {
            bool uses = need == 0;
            for (int i = 0; !uses && i < stack.depth; ++i)
                uses = 1u << p.pieceOf(stack.at[std::size_t(i)]) == need;
            if (uses)
                found.solution = p.solution(stack);
            return !uses;
        };
        Search<decltype(leaf)> s(p, cancel, leaf, &dead, &pruning);
        s.run(p.full(), p.pieces());
        found.cancelled = s.cancelled();
    };
    if (wanted)
        search(wanted);
    if (!found.solution && !found.cancelled)
        search(0);
    return found;
}

bool enumerate(const Problem& problem, const std::function<bool(const Solution&)>& each,
               const Cancel* cancel, Which which) {
    return detail::enumerateCompletions(
        problem, [&](const Solution& s, std::uint64_t) { return each(s); }, 1, cancel, which);
}

bool enumerate(const Problem& problem,
               const std::function<bool(const Solution&, std::uint64_t)>& each, int threads,
               const Cancel* cancel, Which which) {
    return detail::enumerateCompletions(problem, each, threads, cancel, which);
}

Counts count(const Problem& problem, int threads, const Cancel* cancel) {
    return detail::countCompletions(problem, threads, cancel);
}

Hint hint(const Problem& problem, int preferred, const Cancel* cancel) {
    const Found found = first(problem, cancel, preferred);
    if (!found.solution)
        return {std::nullopt, found.cancelled};
    const Solution& s = *found.solution;
    // A full board is complete as it stands: there is nothing to add.
    if (s.empty())
        return {std::nullopt, false};
    for (const Move& p : s)
        if (p.button == preferred)
            return {p, false};
    // The piece that covers the first free cell in reading order: the top-left one.
    const auto top = std::min_element(s.begin(), s.end(),
                                      [](const Move& a, const Move& b) { return a.cell < b.cell; });
    return {*top, false};
}

int symmetries(const Problem& problem) {
    const Placements p(problem);
    return detail::Symmetries(p).size();
}

} // namespace tesk::solver
