#include "solver/Solver.h"

#include "solver/Count.h"
#include "solver/Enumerate.h"
#include "solver/Search.h"
#include "solver/Symmetries.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace tesk::solver {

using detail::Placements;
using detail::Search;
using detail::Stack;

Answer exists(const Problem& problem, const Cancel* cancel) {
    const Found f = first(problem, cancel);
    return {f.solution.has_value(), f.cancelled};
}

namespace {

// Nodes searched in the board's own order before the others are weighed. Most positions of
// play are answered within them. A few, most of them with no completion, took up to 6 ms in
// that order where another takes well under 1: the one that begins by the cells that the
// pieces laid make hard to cover, where a dead fill shows at once. Weighing the orders at the
// start would cost more than most answers take.
constexpr std::uint64_t weighedAfter = std::uint64_t(1) << 12;

// The first completion in `order`. After `nodes` nodes, unless `goOn` says to go on, the search
// stops and `outOfNodes` says so.
Found firstIn(const Problem& problem, detail::FillOrder order, const Cancel* cancel, int preferred,
              std::uint64_t nodes, const std::function<bool()>* goOn, bool& outOfNodes) {
    const Placements p(problem, order);
    // Wanted only when some completions may leave it out.
    const bool everyPiece = std::popcount(p.pieces()) == problem.piecesToPlace();
    const unsigned wanted =
        preferred >= 1 && preferred <= 12 && !everyPiece ? p.pieces() & (1u << (preferred - 1)) : 0;
    Found found;
    // Shared by both searches: a fill with no completion has none with the piece either.
    detail::DeadFills dead;
    detail::Pruning pruning(p, cancel);
    outOfNodes = false;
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
        s.askAfter(nodes, goOn);
        s.run(p.full(), p.pieces());
        found.cancelled = s.cancelled();
        outOfNodes = s.outOfNodes();
    };
    if (wanted)
        search(wanted);
    if (!found.solution && !found.cancelled && !outOfNodes)
        search(0);
    return found;
}

} // namespace

Found first(const Problem& problem, const Cancel* cancel, int preferred) {
    const detail::FillOrder own = Placements::shortSide(problem);
    std::optional<detail::FillOrder> better;
    const std::function<bool()> goOn = [&] {
        if (!better)
            better = detail::searchOrderFor(problem, own);
        return *better == own;
    };
    bool outOfNodes = false;
    Found found = firstIn(problem, own, cancel, preferred, weighedAfter, &goOn, outOfNodes);
    if (outOfNodes)
        found = firstIn(problem, *better, cancel, preferred, 0, nullptr, outOfNodes);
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
