#pragma once

// The board as the search sees it: the free cells as bits of one word, numbered in the order
// they are filled, and every placement of every available piece as a mask, grouped by its
// lowest bit. Built once per problem; the search over it allocates nothing.

#include "solver/Problem.h"
#include "solver/Solver.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace tesk::solver::detail {

using Mask = std::uint64_t;
inline constexpr int MaxDepth = 12;

// The placements of a search so far, by index into Placements.
struct Stack {
    std::array<std::uint16_t, MaxDepth> at{};
    int depth = 0;
};

// Which way the free cells are numbered: along rows or along columns, from which corner.
struct FillOrder {
    bool byColumn = false;
    bool fromBottom = false;
    bool fromRight = false;
    friend bool operator==(const FillOrder&, const FillOrder&) = default;
};

class Placements {
public:
    // Along the short side of the board from the top left, so the edge of the filled part
    // stays short.
    static FillOrder shortSide(const Problem& problem);

    // Canonical: the placements at a cell in the order of their masks, so that a board searched
    // in an order and the same board turned, searched in the order turned alike, make the very
    // same search. Else in the order of the pieces' orientations, which the first-found answers
    // keep.
    Placements(const Problem& problem, FillOrder order, bool canonical = false);
    explicit Placements(const Problem& problem) : Placements(problem, shortSide(problem)) {}

    const Problem& problem() const { return problem_; }
    FillOrder order() const { return order_; }
    // The line of the fill a bit lies on: its row, or its column when filled by columns.
    int lineOf(int bit) const {
        const Cell c = cellOf(bit);
        return order_.byColumn ? c.column : c.row;
    }
    int cells() const { return cells_; }        // free cells
    Mask full() const { return full_; }         // their bits, in the order they are filled
    unsigned pieces() const { return pieces_; } // bit b for palette button b + 1
    std::size_t size() const { return masks_.size(); }
    Mask mask(std::uint16_t k) const { return masks_[k]; }
    int pieceOf(std::uint16_t k) const { return pieceOf_[k]; } // palette button - 1
    // The bit of a board cell; -1 off the board or not free.
    int bitOf(Cell cell) const;
    Cell cellOf(int bit) const { return cellOf_[std::size_t(bit)]; }

    Move placement(std::uint16_t k) const {
        const Anchor& a = anchors_[k];
        return Move::place(pieceOf_[k] + 1, a.orientation, Cell{a.row, a.column});
    }
    // The piece `piece` (button - 1) on the cells of `mask`.
    Move placement(Mask mask, int piece) const;
    Solution solution(const Stack& stack) const;
    // The same into a solution kept between calls, which then allocates nothing.
    void solution(const Stack& stack, Solution& into) const;

    // Calls visit(placement, rest, piece) for each placement that covers the lowest free cell
    // and leaves no region too small to fill, until visit returns false; false then.
    template <typename Visit>
    bool eachFit(Mask free, unsigned left, Visit&& visit) const {
        const auto cell = std::size_t(std::countr_zero(free));
        Fits fits;
        std::size_t n = 0;
        std::uint64_t cut = 0;
        if (wide_) {
            n = pickWide(lowest_[cell], free, left, fits, &cut);
        } else {
            const auto& at = ranges_[cell];
            for (unsigned l = left; l; l &= l - 1)
                n = pickFits(at[std::size_t(std::countr_zero(l))], free, fits, n);
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint16_t k = fits[i];
            const Mask rest = free ^ masks_[k];
            if (wideHalo_ ? (cut >> i & 1) != 0 : isolates(k, rest))
                continue;
            if (!visit(k, rest, int(pieceOf_[k])))
                return false;
        }
        return true;
    }

    // Every available piece at once: visit(placement, rest, piece) for each placement at the
    // lowest free cell that fits, with Halo only those that leave no region too small to fill.
    template <bool Halo, typename Visit>
    void eachOfAll(Mask free, Visit&& visit) const {
        Fits fits;
        const Range at = lowest_[std::size_t(std::countr_zero(free))];
        std::uint64_t cut = 0;
        const std::size_t n = wide_ ? pickWide(at, free, pieces_, fits, Halo ? &cut : nullptr)
                                    : pickFits(at, free, fits, 0);
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint16_t k = fits[i];
            const Mask rest = free ^ masks_[k];
            if (Halo && (wideHalo_ ? (cut >> i & 1) != 0 : isolates(k, rest)))
                continue;
            visit(k, rest, int(pieceOf_[k]));
        }
    }

private:
    struct Range {
        std::uint16_t begin = 0;
        std::uint16_t end = 0;
    };

    // The placements at one cell that fit, at most one per orientation of every piece, with
    // room for the eight that pickWide writes at once past the last.
    using Fits = std::array<std::uint32_t, 64 + 8>;
    // Adds those of `r` that fit in `free` after the first `n`; how many there are then. Picked
    // out without a branch: which of the few fit is past guessing, and a wrong guess cost more
    // than looking at all.
    std::size_t pickFits(Range r, Mask free, Fits& fits, std::size_t n) const {
        const Mask taken = ~free;
        for (std::uint16_t k = r.begin; k != r.end; ++k) {
            fits[n] = k;
            n += (masks_[k] & taken) == 0;
        }
        return n;
    }

    // The same for the pieces of `left`, eight placements at a compare, where the processor has
    // the instructions (looked for when the program runs: it starts on any x86-64). The
    // placements of a cell lie in the order of their pieces, so the fits come as above.
    // With `cut`, also those that isolates() says leave a region too small, as bits: eight at a
    // time, each flood a step out in every direction at once, where the board's neighbours
    // are a few shifts of the bits (wideHalo_); else isolates() is asked for each.
    std::size_t pickWide(Range r, Mask free, unsigned left, Fits& fits, std::uint64_t* cut) const;

    // A region of fewer than five free cells beside the new piece can never be covered.
    bool isolates(std::uint16_t k, Mask rest) const {
        for (Mask h = halo_[k] & rest; h; h &= h - 1) {
            Mask region = h & -h, frontier = region;
            for (int step = 0; step < 4; ++step) {
                Mask grow = 0;
                for (Mask f = frontier; f; f &= f - 1)
                    grow |= neighbours_[std::size_t(std::countr_zero(f))];
                grow &= rest & ~region;
                if (grow == 0)
                    return true;
                region |= grow;
                if (atLeastFive(region))
                    break;
                frontier = grow;
            }
            h &= ~region | (h & -h);
        }
        return false;
    }

    // Without a popcount instruction in the baseline instruction set.
    static bool atLeastFive(Mask m) {
        m &= m - 1;
        m &= m - 1;
        m &= m - 1;
        m &= m - 1;
        return m != 0;
    }

    const Problem& problem_;
    FillOrder order_;
    int cells_ = 0;
    std::array<Cell, 64> cellOf_{};
    std::vector<int> bitAt_; // per board cell in reading order
    Mask full_ = 0;
    unsigned pieces_ = 0;
    // Placements grouped by their lowest bit, then by piece.
    std::vector<Mask> masks_;
    std::vector<std::uint8_t> pieceOf_;
    std::vector<std::uint32_t> pieceBit_; // 1 << pieceOf_, for pickWide
    bool wide_ = false;
    // Each placement as the model's move, for the answers, by its first cell and orientation: a
    // count needs none, and as moves their fresh pages were a fiftieth of a count of the 6 x 10.
    struct Anchor {
        std::uint8_t row, column, orientation;
    };
    std::vector<Anchor> anchors_;
    std::array<std::array<Range, 12>, 64> ranges_{};
    std::array<Range, 64> lowest_{}; // all pieces' together
    // For each placement, the free cells beside it; for each cell, its neighbours.
    std::vector<Mask> halo_;
    std::array<Mask, 64> neighbours_{};
    // The neighbours as shifts of the bits, for pickWide's floods: the cells of shiftFrom_[i]
    // have a neighbour shiftBy_[i] bits higher, those of shiftTo_[i] one as many bits lower.
    // Every board of the game has at most eight kinds; with more, isolates() is asked instead.
    // The floods of five to eight kinds cost less than asking it: the crosses and the lopsided
    // 60-cell boards counted in 0.86-0.90 of the time.
    static constexpr std::size_t maxShifts = 8;
    std::array<Mask, maxShifts> shiftFrom_{}, shiftTo_{};
    std::array<int, maxShifts> shiftBy_{};
    int shifts_ = 0;
    bool wideHalo_ = false;
};

// Polls a cancel request every few thousand nodes, so a search stops well within a millisecond.
class Poll {
public:
    explicit Poll(const Cancel* cancel) : cancel_(cancel) {}
    bool stop() {
        if (cancel_ && (++nodes_ & 0xfff) == 0 && cancel_->requested())
            cancelled_ = true;
        return cancelled_;
    }
    bool cancelled() const { return cancelled_; }

private:
    const Cancel* cancel_;
    std::uint32_t nodes_ = 0;
    bool cancelled_ = false;
};

} // namespace tesk::solver::detail
