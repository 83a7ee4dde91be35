#include "solver/Symmetries.h"

#include "model/Geometry.h"
#include "model/Pieces.h"

#include <algorithm>

namespace tesk::solver::detail {

BoardMaps boardMaps(const Problem& p) {
    BoardMaps b;
    int bottom = 0, right = 0;
    b.top = p.rows();
    b.left = p.columns();
    for (int r = 1; r <= p.rows(); ++r)
        for (int c = 1; c <= p.columns(); ++c)
            if (p.at({r, c}) != Problem::Blocked) {
                b.top = std::min(b.top, r);
                bottom = std::max(bottom, r);
                b.left = std::min(b.left, c);
                right = std::max(right, c);
                b.freeCells += p.isFree({r, c});
            }
    b.rows = std::max(0, bottom - b.top + 1);
    b.columns = std::max(0, right - b.left + 1);
    const Cell corner{b.top - 1, b.left - 1};
    for (int map = 0; map < SymmetryCount; ++map) {
        const Symmetry symmetry = Symmetry(map);
        if (swapsSides(symmetry) && b.rows != b.columns)
            continue;
        BoardMaps::Map m{symmetry, {}};
        m.to.reserve(std::size_t(b.rows * b.columns));
        bool keeps = true;
        for (int r = 1; r <= b.rows && keeps; ++r)
            for (int c = 1; c <= b.columns && keeps; ++c) {
                const Cell to = tesk::image(symmetry, {r, c}, b.rows, b.columns) + corner;
                keeps = p.at(Cell{r, c} + corner) == p.at(to);
                m.to.push_back(to);
            }
        if (keeps)
            b.maps.push_back(std::move(m));
    }
    return b;
}

Symmetries::Symmetries(const Placements& placements) : p_(placements) {
    const Problem& p = p_.problem();
    const BoardMaps board = boardMaps(p);
    for (const BoardMaps::Map& m : board.maps) {
        std::array<std::uint8_t, 64> bits{};
        for (int r = 1; r <= board.rows; ++r)
            for (int c = 1; c <= board.columns; ++c) {
                const Cell from{board.top + r - 1, board.left + c - 1};
                if (p.isFree(from))
                    bits[std::size_t(p_.bitOf(from))] =
                        std::uint8_t(p_.bitOf(m.to[std::size_t((r - 1) * board.columns + c - 1)]));
            }
        maps_.push_back(bits);
    }
    if (maps_.empty()) {
        std::array<std::uint8_t, 64> identity{};
        for (int b = 0; b < 64; ++b)
            identity[std::size_t(b)] = std::uint8_t(b);
        maps_.push_back(identity);
    }
    fixedBy_.resize(p_.size());
    for (std::uint16_t k = 0; k < p_.size(); ++k) {
        const Mask mask = p_.mask(k);
        const auto first = std::size_t(std::countr_zero(mask));
        unsigned fixed = 1;
        for (int g = 1; g < size(); ++g) {
            // Most placements lose their first square: the rest then need no image.
            const std::array<std::uint8_t, 64>& to = maps_[std::size_t(g)];
            if (!(mask >> to[first] & 1))
                continue;
            Mask m = mask & (mask - 1);
            while (m && (mask >> to[std::size_t(std::countr_zero(m))] & 1))
                m &= m - 1;
            fixed |= unsigned(m == 0) << g;
        }
        fixedBy_[k] = std::uint8_t(fixed);
    }
}

Mask Symmetries::image(Mask mask, int map) const {
    Mask out = 0;
    for (; mask; mask &= mask - 1)
        out |= Mask(1) << maps_[std::size_t(map)][std::size_t(std::countr_zero(mask))];
    return out;
}

Symmetries::Labels Symmetries::labels(const Stack& stack) const {
    Labels label{};
    for (int i = 0; i < stack.depth; ++i) {
        const std::uint16_t k = stack.at[std::size_t(i)];
        for (Mask m = p_.mask(k); m; m &= m - 1)
            label[std::size_t(std::countr_zero(m))] = std::uint8_t(p_.pieceOf(k));
    }
    return label;
}

bool Symmetries::leads(const Labels& label, const std::vector<int>& among) const {
    // Over a group, comparing with each preimage is comparing with each image.
    for (int g : among)
        for (Mask m = p_.full(); m; m &= m - 1) {
            const auto b = std::size_t(std::countr_zero(m));
            const std::uint8_t mine = label[b];
            const std::uint8_t image = label[maps_[std::size_t(g)][b]];
            if (mine != image) {
                if (image < mine)
                    return false;
                break;
            }
        }
    return true;
}

std::vector<int> Symmetries::distinctImages(const Labels& label) const {
    std::vector<int> out{0};
    std::vector<Labels> seen{label};
    for (int g = 1; g < size(); ++g) {
        Labels image{};
        for (Mask m = p_.full(); m; m &= m - 1) {
            const auto b = std::size_t(std::countr_zero(m));
            image[maps_[std::size_t(g)][b]] = label[b];
        }
        if (std::find(seen.begin(), seen.end(), image) == seen.end()) {
            seen.push_back(image);
            out.push_back(g);
        }
    }
    return out;
}

Plan plan(const Placements& p, const Symmetries& s) {
    Plan plan;
    const Task whole{p.full(), p.pieces(), {}, 1, 0, p.cells()};
    std::vector<int> all;
    for (int g = 1; g < s.size(); ++g)
        all.push_back(g);
    if (s.size() == 1 || std::popcount(p.pieces()) != p.problem().piecesToPlace()) {
        plan.stabilizers.push_back(all);
        plan.tasks.push_back(whole);
        return plan;
    }
    struct Orbit {
        std::uint16_t index;
        std::uint64_t size;
        std::vector<int> stabilizer;
    };
    // The piece with the fewest orbits, counted as the placements each symmetry fixes over
    // the number of symmetries (Burnside), which needs no image of any placement.
    std::array<std::size_t, PieceCount> fixedOf{};
    for (std::uint16_t k = 0; k < p.size(); ++k)
        fixedOf[std::size_t(p.pieceOf(k))] += std::size_t(s.fixing(k));
    int piece = -1;
    for (unsigned l = p.pieces(); l; l &= l - 1) {
        const int next = std::countr_zero(l);
        if (piece < 0 || fixedOf[std::size_t(next)] < fixedOf[std::size_t(piece)])
            piece = next;
    }
    std::vector<Orbit> best;
    {
        // The piece's placements by mask, each orbit found from its first.
        std::vector<std::pair<Mask, std::uint16_t>> mine;
        for (std::uint16_t k = 0; k < p.size(); ++k)
            if (p.pieceOf(k) == piece)
                mine.emplace_back(p.mask(k), k);
        std::sort(mine.begin(), mine.end());
        std::vector<bool> seen(mine.size(), false);
        std::vector<Orbit> orbits;
        for (std::size_t i = 0; i < mine.size(); ++i) {
            if (seen[i])
                continue;
            const Mask mask = mine[i].first;
            Orbit o{mine[i].second, 0, {}};
            for (int g = 0; g < s.size(); ++g) {
                const Mask image = s.image(mask, g);
                // A symmetry of the board maps a placement onto one of the same piece.
                const auto at = std::lower_bound(mine.begin(), mine.end(),
                                                 std::pair<Mask, std::uint16_t>{image, 0});
                if (const std::size_t j = std::size_t(at - mine.begin());
                    j < mine.size() && at->first == image && !seen[j]) {
                    seen[j] = true;
                    ++o.size;
                }
                if (g > 0 && image == mask)
                    o.stabilizer.push_back(g);
            }
            orbits.push_back(std::move(o));
        }
        best = std::move(orbits);
    }
    for (Orbit& o : best) {
        Task t = whole;
        t.free ^= p.mask(o.index);
        t.left ^= 1u << p.pieceOf(o.index);
        t.stack.at[0] = o.index;
        t.stack.depth = 1;
        t.weight = o.size;
        t.root = int(plan.stabilizers.size());
        t.cells -= 5;
        plan.stabilizers.push_back(std::move(o.stabilizer));
        plan.tasks.push_back(t);
    }
    return plan;
}

void split(const Placements& p, Plan& plan, std::size_t enough) {
    for (int round = 0; round < 3 && plan.tasks.size() < enough; ++round) {
        // Split only as far as keeps the tasks at about `enough`, those split spread evenly
        // over the fill: splitting all of the last round made 9,708 tasks of a lopsided board
        // on eight threads where 2,048 were wanted, 0.7 ms on the calling thread before any
        // other began.
        const std::size_t tasks = plan.tasks.size();
        std::vector<Task> next;
        next.reserve(enough + enough / 8);
        for (std::size_t i = 0; i < tasks; ++i) {
            const Task& t = plan.tasks[i];
            if (t.free == 0 || (next.size() + 1) * tasks > enough * (i + 1)) {
                next.push_back(t);
                continue;
            }
            p.eachFit(t.free, t.left, [&](std::uint16_t k, Mask rest, int piece) {
                Task child = t;
                child.free = rest;
                child.left ^= 1u << piece;
                child.cells -= 5;
                child.stack.at[std::size_t(child.stack.depth++)] = k;
                next.push_back(child);
                return true;
            });
        }
        plan.tasks = std::move(next);
    }
}

std::uint64_t fixedBy(const Placements& p, const Symmetries& s, int g, const Task& t,
                      const Cancel* cancel) {
    for (int i = 0; i < t.stack.depth; ++i)
        if (!s.fixes(g, t.stack.at[std::size_t(i)]))
            return 0;
    std::uint64_t found = 0;
    Poll poll(cancel);
    auto run = [&](auto&& self, Mask free, unsigned left) -> void {
        if (free == 0) {
            ++found;
            return;
        }
        if (poll.stop())
            return;
        p.eachFit(free, left, [&](std::uint16_t k, Mask rest, int piece) {
            if (s.fixes(g, k))
                self(self, rest, left ^ (1u << piece));
            return true;
        });
    };
    run(run, t.free, t.left);
    return found;
}

} // namespace tesk::solver::detail
