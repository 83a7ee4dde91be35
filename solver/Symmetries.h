#pragma once

// The board's own symmetries (the rotations and mirrors that map its cells, blocked cells and
// placed pieces onto themselves) as maps of the search's bits, and the plan that searches one
// placement of each orbit of a piece instead of all of them.

#include "solver/Placements.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace tesk::solver::detail {

// The turns and mirrors of the box around the cells in play (free or placed) that map every
// cell onto one of the same content, each as the cell every cell of the box goes to; the
// identity first. Also the free cells, counted on the way.
struct BoardMaps {
    struct Map {
        Symmetry symmetry;
        // Where each cell of the box goes, row by row.
        std::vector<Cell> to;
    };
    int top = 1, left = 1, rows = 0, columns = 0;
    std::vector<Map> maps;
    int freeCells = 0;
};
BoardMaps boardMaps(const Problem& problem);

class Symmetries {
public:
    explicit Symmetries(const Placements& placements);

    // The identity first.
    int size() const { return int(maps_.size()); }
    Mask image(Mask mask, int map) const;
    // Whether a symmetry maps a placement onto itself.
    bool fixes(int map, std::uint16_t k) const { return fixedBy_[k] >> map & 1; }
    // How many symmetries map a placement onto itself, the identity among them.
    int fixing(std::uint16_t k) const { return std::popcount(fixedBy_[k]); }

    // A completion as the piece on each bit.
    using Labels = std::array<std::uint8_t, 64>;
    Labels labels(const Stack& stack) const;
    // Whether a completion comes first, cell by cell in bit order, among its images under the
    // given symmetries (a group but the identity): true for one completion of each orbit.
    bool leads(const Labels& labels, const std::vector<int>& among) const;
    // The symmetries that give the distinct images of a completion, the identity first.
    std::vector<int> distinctImages(const Labels& labels) const;

private:
    const Placements& p_;
    std::vector<std::array<std::uint8_t, 64>> maps_;
    // Per placement, a bit for each symmetry that maps it onto itself.
    std::vector<std::uint8_t> fixedBy_;
};

// A part of the search: a partial fill, how many completions each of its own stands for, and
// the root it was split from.
struct Task {
    Mask free = 0;
    unsigned left = 0;
    Stack stack;
    std::uint64_t weight = 1;
    int root = 0;
    int cells = 0; // free cells left
};

// When every completion uses every available piece, each orbit of one piece's placements under
// the symmetries needs searching once: the completions with the piece at another placement of
// the orbit are images of those. The piece with the fewest orbits is chosen. Otherwise one root,
// the whole board.
struct Plan {
    std::vector<Task> tasks;
    std::vector<std::vector<int>> stabilizers; // per root, its symmetries but the identity
};
Plan plan(const Placements& p, const Symmetries& s);

// Splits tasks along the placements at their lowest free cell until there are enough to share;
// the tasks stay in the order the search would meet them.
void split(const Placements& p, Plan& plan, std::size_t enough);

// The completions of a task that a symmetry maps onto themselves: each piece then lies on its
// own image, so only such placements are tried. For distinct counts (Burnside): the orbits of a
// root are its completions plus those each of its stabilizer fixes, over the stabilizer's size.
std::uint64_t fixedBy(const Placements& p, const Symmetries& s, int map, const Task& t,
                      const Cancel* cancel);

} // namespace tesk::solver::detail
