#pragma once

// The plain depth-first search that finds completions one after another, for the answers that
// stop at the first.

#include "solver/Count.h"
#include "solver/Placements.h"

#include <bit>
#include <functional>
#include <vector>

namespace tesk::solver::detail {

// Fills from which the search found no completion at all, whatever it was looking for: many
// orders of laying the same pieces reach the same dead fill, and a board that cannot be
// completed is nothing but dead fills. A lossy table, made on its first use.
class DeadFills {
public:
    bool contains(Mask free, unsigned left) const {
        if (slots_.empty())
            return false;
        const Slot& s = slots_[index(free, left)];
        return s.free == free && s.left == left;
    }
    void add(Mask free, unsigned left) {
        if (slots_.empty())
            slots_.resize(std::size_t(1) << bits);
        slots_[index(free, left)] = {free, left};
    }

private:
    static constexpr int bits = 13;
    struct Slot {
        Mask free = 0; // never 0 for a fill kept: the full fill is a completion
        unsigned left = 0;
    };
    static std::size_t index(Mask free, unsigned left) {
        return std::size_t(((free ^ (Mask(left) << 52)) * 0x9e3779b97f4a7c15ull) >> (64 - bits));
    }
    std::vector<Slot> slots_;
};

// Depth-first search from a partial fill. Leaf is called at each completion with the stack and
// returns false to stop.
template <typename Leaf>
class Search {
public:
    Search(const Placements& placements, const Cancel* cancel, Leaf& leaf,
           DeadFills* dead = nullptr, Pruning* pruning = nullptr)
        : p_(placements), poll_(cancel), leaf_(leaf), dead_(dead), pruning_(pruning) {}

    // After this many nodes, asks `goOn` whether to go on; when not, stops as if the leaf had
    // stopped it, and outOfNodes() says so.
    void askAfter(std::uint64_t nodes, const std::function<bool()>* goOn) {
        nodesLeft_ = goOn ? nodes : 0;
        goOn_ = goOn;
    }
    bool outOfNodes() const { return outOfNodes_; }

    Stack stack;

    // False when the leaf stopped the search or it was cancelled.
    bool run(Mask free, unsigned left) {
        if (free == 0) {
            ++leaves_;
            return leaf_(stack);
        }
        if (poll_.stop())
            return false;
        if (nodesLeft_ && --nodesLeft_ == 0 && !(*goOn_)()) {
            outOfNodes_ = true;
            return false;
        }
        // Small fills are quicker searched again than looked up.
        const bool remember = dead_ && std::popcount(free) >= 10;
        if (remember && dead_->contains(free, left))
            return true;
        // Only fills with no completion are left out: the first found stays the same.
        if (pruning_ && pruning_->dead(free, left))
            return true;
        const std::uint64_t before = leaves_;
        const bool go = p_.eachFit(free, left, [&](std::uint16_t k, Mask rest, int piece) {
            stack.at[std::size_t(stack.depth++)] = k;
            const bool on = run(rest, left ^ (1u << piece));
            --stack.depth;
            return on;
        });
        if (remember && go && leaves_ == before)
            dead_->add(free, left);
        return go;
    }

    bool cancelled() const { return poll_.cancelled(); }

private:
    const Placements& p_;
    Poll poll_;
    Leaf& leaf_;
    DeadFills* dead_;
    Pruning* pruning_;
    std::uint64_t leaves_ = 0;
    std::uint64_t nodesLeft_ = 0;
    const std::function<bool()>* goOn_ = nullptr;
    bool outOfNodes_ = false;
};

} // namespace tesk::solver::detail
