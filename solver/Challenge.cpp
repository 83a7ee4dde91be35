#include "solver/Challenge.h"

#include "solver/Random.h"

#include "model/Pieces.h"
#include "model/Rules.h"

#include <algorithm>
#include <bit>

namespace tesk::solver {

namespace {

using Mask = std::uint64_t;

// The maker's own plain search: the free cells as bits in reading order, so the first free cell
// is the lowest bit and every placement that covers it starts there. Kept apart from the
// solver's engine, which is tuned for whole boards: the challenges and their difficulty must
// not move when that engine does.
class Board {
public:
    struct Placement {
        Mask mask;
        int button;
        PieceCells cells;
    };

    explicit Board(const Problem& problem) : problem_(problem) {
        int bit = 0;
        bitAt_.assign(std::size_t(problem.rows() * problem.columns()), -1);
        for (int r = 1; r <= problem.rows(); ++r)
            for (int c = 1; c <= problem.columns(); ++c)
                if (problem.isFree({r, c}))
                    bitAt_[index({r, c})] = bit++;
        cells_ = bit;
        full_ = cells_ == 64 ? ~Mask(0) : (Mask(1) << cells_) - 1;
        for (int r = 1; r <= problem.rows(); ++r)
            for (int c = 1; c <= problem.columns(); ++c) {
                const int b = bitOf({r, c});
                if (b < 0)
                    continue;
                for (const Cell n :
                     {Cell{r - 1, c}, Cell{r + 1, c}, Cell{r, c - 1}, Cell{r, c + 1}})
                    if (const int nb = bitOf(n); nb >= 0)
                        neighbours_[std::size_t(b)] |= Mask(1) << nb;
            }
        at_.resize(std::size_t(cells_));
        for (int button = 1; button <= PieceCount; ++button) {
            if (!(problem.available() & pieceBit(button)))
                continue;
            std::vector<Mask> seen;
            for (int o = 0; o < 8; ++o)
                for (int r = 1; r <= problem.rows(); ++r)
                    for (int c = 1; c <= problem.columns(); ++c) {
                        if (bitOf({r, c}) < 0)
                            continue;
                        const PieceCells cells = cellsAt(button, o, {r, c});
                        Mask m = 0;
                        for (const Cell& x : cells) {
                            const int b = bitOf(x);
                            if (b < 0) {
                                m = 0;
                                break;
                            }
                            m |= Mask(1) << b;
                        }
                        if (m == 0 || std::find(seen.begin(), seen.end(), m) != seen.end())
                            continue;
                        seen.push_back(m);
                        at_[std::size_t(std::countr_zero(m))].push_back({m, button, cells});
                    }
        }
    }

    int cells() const { return cells_; }
    Mask full() const { return full_; }
    const std::vector<Placement>& at(int bit) const { return at_[std::size_t(bit)]; }
    int bitOf(Cell c) const {
        if (c.row < 1 || c.column < 1 || c.row > problem_.rows() || c.column > problem_.columns())
            return -1;
        return bitAt_[index(c)];
    }
    Mask maskOf(const PieceCells& cells) const {
        Mask m = 0;
        for (const Cell& c : cells)
            m |= Mask(1) << bitOf(c);
        return m;
    }

    // Whether the free cells beside a new piece fall into regions that pieces could fill.
    bool regionsFit(Mask placed, Mask free) const {
        Mask beside = 0;
        for (Mask p = placed; p; p &= p - 1)
            beside |= neighbours_[std::size_t(std::countr_zero(p))];
        for (Mask h = beside & free; h;) {
            Mask region = h & -h, frontier = region;
            while (frontier) {
                Mask grow = 0;
                for (Mask f = frontier; f; f &= f - 1)
                    grow |= neighbours_[std::size_t(std::countr_zero(f))];
                frontier = grow & free & ~region;
                region |= frontier;
            }
            if (std::popcount(region) % 5 != 0)
                return false;
            h &= ~region;
        }
        return true;
    }

private:
    std::size_t index(Cell c) const {
        return std::size_t((c.row - 1) * problem_.columns() + c.column - 1);
    }

    const Problem& problem_;
    std::vector<int> bitAt_;
    int cells_ = 0;
    Mask full_ = 0;
    std::array<Mask, 64> neighbours_{};
    std::vector<std::vector<Placement>> at_;
};

// Counts the completions of `free` with the pieces `left` (bit k - 1 for button k) up to
// `limit`, and the nodes searched; a cancel stops it.
struct Counter {
    const Board& board;
    std::uint64_t limit;
    const Cancel* cancel;
    std::uint64_t found = 0;
    std::uint64_t nodes = 0;
    bool stopped = false;

    void run(Mask free, unsigned left) {
        if (free == 0) {
            stopped = ++found >= limit;
            return;
        }
        if ((++nodes & 0xfff) == 0 && cancel && cancel->requested())
            stopped = true;
        for (const Board::Placement& p : board.at(std::countr_zero(free))) {
            if (stopped)
                return;
            const unsigned bit = 1u << (p.button - 1);
            if (!(left & bit) || (p.mask & ~free) || !board.regionsFit(p.mask, free ^ p.mask))
                continue;
            run(free ^ p.mask, left & ~bit);
        }
    }
};

// A tiling drawn at random: the placements at each first free cell tried in a shuffled order.
// Gives up past `budget` nodes, so that a board with few tilings costs a fixed amount.
struct Drawer {
    const Board& board;
    Random& random;
    const Cancel* cancel;
    std::uint64_t budget;
    std::vector<const Board::Placement*> laid;
    bool stopped = false;

    bool run(Mask free, unsigned left) {
        if (free == 0)
            return true;
        if (budget-- == 0 || (cancel && (budget & 0xfff) == 0 && cancel->requested())) {
            stopped = true;
            return false;
        }
        std::vector<const Board::Placement*> fits;
        for (const Board::Placement& p : board.at(std::countr_zero(free)))
            if ((left & (1u << (p.button - 1))) && !(p.mask & ~free) &&
                board.regionsFit(p.mask, free ^ p.mask))
                fits.push_back(&p);
        random.shuffle(fits);
        for (const Board::Placement* p : fits) {
            laid.push_back(p);
            if (run(free ^ p->mask, left & ~(1u << (p->button - 1))))
                return true;
            laid.pop_back();
            if (stopped)
                return false;
        }
        return false;
    }
};

// Tries this many tilings, each with a few orders of taking pieces away, before saying that
// the board has no challenge of the level; a fixed count, never a time, so the answer is the
// same on any machine.
constexpr int Tilings = 48;
constexpr int OrdersPerTiling = 3;
constexpr std::uint64_t DrawBudget = 200000;
// A board whose tilings are this few, or that a draw misses, has them all listed instead, in
// the order of their text, and drawn from the list.
constexpr std::uint64_t FewTilings = 4000;

// The placements of a listed tiling, as the maker's board has them.
std::vector<const Board::Placement*> placementsOf(const Board& board, const Solution& tiling) {
    std::vector<const Board::Placement*> out;
    for (const Move& m : tiling) {
        const Mask mask = board.maskOf(m.cells());
        for (const Board::Placement& p : board.at(std::countr_zero(mask)))
            if (p.mask == mask && p.button == m.button)
                out.push_back(&p);
    }
    return out;
}

} // namespace

std::uint32_t dailyNumber(int year, int month, int day) {
    std::uint64_t state =
        std::uint64_t(year) * 10000 + std::uint64_t(month) * 100 + std::uint64_t(day);
    return FirstNumber + std::uint32_t(splitMix(state) % (LastNumber - FirstNumber + 1));
}

Problem withGiven(const Problem& board, const std::vector<Move>& given) {
    return Problem::fromGrid(board.grid(given), letters(board.available()));
}

std::uint64_t difficultyOf(const Problem& problem) {
    const Board board(problem);
    Counter counter{board, ~std::uint64_t(0), nullptr};
    counter.run(board.full(), problem.available());
    return counter.nodes;
}

Position emptyBoardOf(const Position& position) {
    return after(Position{}, Move::select(position.puzzle)).value();
}

GameChallenge makeChallenge(const Position& position, int left, std::uint32_t number,
                            const Cancel* cancel) {
    const Position empty = emptyBoardOf(position);
    GameChallenge out;
    out.made = makeChallenge(Problem::of(empty), left, number, cancel);
    if (out.made.challenge)
        out.start = withGiven(empty, out.made.challenge->given);
    return out;
}

Made makeChallenge(const Problem& problem, int left, std::uint32_t number, const Cancel* cancel) {
    Made made;
    const int pieces = problem.piecesToPlace();
    if (left < 1 || left >= pieces)
        return made;
    const Board board(problem);
    std::uint64_t seed = (std::uint64_t(left) << 32) | number;
    Random random(splitMix(seed));
    bool listed = false;
    std::vector<Solution> tilings;
    for (int tiling = 0; tiling < Tilings; ++tiling) {
        Drawer drawer{board, random, cancel, listed ? ~std::uint64_t(0) : DrawBudget, {}};
        if (!tilings.empty()) {
            drawer.laid = placementsOf(board, tilings[std::size_t(random.below(tilings.size()))]);
        } else if (!drawer.run(board.full(), problem.available())) {
            if (cancel && cancel->requested()) {
                made.cancelled = true;
                return made;
            }
            // A board that gives no tiling within the budget has too few to draw from.
            if (!drawer.stopped || listed)
                return made;
            listed = true;
            const Counts all = count(problem, 1, cancel);
            if (all.cancelled) {
                made.cancelled = true;
                return made;
            }
            if (all.all == 0)
                return made;
            if (all.all <= FewTilings) {
                const bool whole = enumerate(
                    problem,
                    [&](const Solution& s) {
                        tilings.push_back(s);
                        return true;
                    },
                    cancel);
                if (!whole) {
                    made.cancelled = true;
                    return made;
                }
                std::sort(tilings.begin(), tilings.end(),
                          [&](const Solution& a, const Solution& b) {
                              return problem.grid(a) < problem.grid(b);
                          });
            }
            --tiling;
            continue;
        }
        unsigned laidPieces = 0;
        for (const Board::Placement* p : drawer.laid)
            laidPieces |= 1u << (p->button - 1);
        for (int order = 0; order < OrdersPerTiling; ++order) {
            std::vector<const Board::Placement*> kept = drawer.laid;
            random.shuffle(kept);
            // Taking a piece away never makes a completion unique that was not: one pass,
            // each piece taken away when the completion stays unique.
            Mask open = 0;
            unsigned out = 0;
            int taken = 0;
            for (auto it = kept.begin(); it != kept.end() && taken < left;) {
                const Mask tryOpen = open | (*it)->mask;
                const unsigned tryOut = out | (1u << ((*it)->button - 1));
                Counter counter{board, 2, cancel};
                // The pieces not laid in this tiling stay available too.
                const unsigned usable = (problem.available() & ~laidPieces) | tryOut;
                counter.run(tryOpen, usable);
                if (cancel && cancel->requested()) {
                    made.cancelled = true;
                    return made;
                }
                if (counter.found == 1) {
                    open = tryOpen;
                    out = tryOut;
                    ++taken;
                    it = kept.erase(it);
                } else {
                    ++it;
                }
            }
            if (taken < left)
                continue;
            Challenge c;
            for (const Board::Placement* p : kept)
                c.given.push_back(Move::place(p->button, p->cells));
            std::sort(c.given.begin(), c.given.end(),
                      [](const Move& a, const Move& b) { return a.button < b.button; });
            const Problem start = withGiven(problem, c.given);
            // The solver's own count has the last word.
            const Counts counts = count(start, 1, cancel);
            if (counts.cancelled) {
                made.cancelled = true;
                return made;
            }
            if (counts.all != 1)
                continue;
            c.difficulty = difficultyOf(start);
            made.challenge = std::move(c);
            return made;
        }
    }
    return made;
}

} // namespace tesk::solver
