#pragma once

// The plain depth-first search that finds completions one after another, for the answers that
// stop at the first: no memo to set up, nothing allocated.

#include "solver/Placements.h"

namespace tesk::solver::detail {

// Depth-first search from a partial fill. Leaf is called at each completion with the stack and
// returns false to stop.
template <typename Leaf>
class Search {
public:
    Search(const Placements& placements, const Cancel* cancel, Leaf& leaf)
        : p_(placements), poll_(cancel), leaf_(leaf) {}

    Stack stack;

    // False when the leaf stopped the search or it was cancelled.
    bool run(Mask free, unsigned left) {
        if (free == 0)
            return leaf_(stack);
        if (poll_.stop())
            return false;
        return p_.eachFit(free, left, [&](std::uint16_t k, Mask rest, int piece) {
            stack.at[std::size_t(stack.depth++)] = k;
            const bool go = run(rest, left ^ (1u << piece));
            --stack.depth;
            return go;
        });
    }

    bool cancelled() const { return poll_.cancelled(); }

private:
    const Placements& p_;
    Poll poll_;
    Leaf& leaf_;
};

} // namespace tesk::solver::detail
