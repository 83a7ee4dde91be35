#pragma once

// Names that number the distinct solutions of a board alike on every machine. A class of
// solutions that the board's rotations and mirrors map onto each other is named by the smallest
// of its images as text, the rows' letters read row by row; the classes are numbered in the
// order of their names, from 1.

#include "solver/Problem.h"
#include "solver/Solver.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tesk::solver {

class SolutionNames {
public:
    explicit SolutionNames(const Problem& problem);

    // A name packed: the letters its image puts on the board's free cells, in reading order, two
    // to a byte, high half first. The other cells are the same in every image, so names compare
    // byte by byte as their texts do. Each takes bytes() bytes.
    std::size_t bytes() const { return (free_.size() + 1) / 2; }
    // The name of the class of a completion of the board.
    void pack(const Solution& solution, std::uint8_t* name) const;
    std::vector<std::uint8_t> pack(const Solution& solution) const;

    const Problem& board() const { return problem_; }
    int rows() const { return problem_.rows(); }
    int columns() const { return problem_.columns(); }
    // The free cells in reading order, and the letter a name puts on the i-th of them.
    const std::vector<Cell>& freeCells() const { return free_; }
    char letterAt(const std::uint8_t* name, std::size_t i) const;
    // The name as text, and as a grid of the whole board (Problem::grid: one line per row).
    std::string text(const std::uint8_t* name) const;
    // The text of the image of a named class under one of the board's symmetries (0 the name's
    // own).
    std::string text(const std::uint8_t* name, std::size_t symmetry) const;
    std::string grid(const std::uint8_t* name) const;

    // The board's symmetries, and the pieces of the image of a named class under one of them.
    std::size_t symmetries() const { return from_.size(); }
    Solution image(const std::uint8_t* name, std::size_t symmetry) const;

    // A board cell and the letter of the piece a position has on it.
    using Covered = std::pair<Cell, char>;
    // The first of the board's symmetries whose image of the class named has those letters on
    // those cells; none when no image has.
    std::optional<std::size_t> imageHolding(const std::uint8_t* name,
                                            const std::vector<Covered>& covered) const;

private:
    // A free cell's place in reading order; -1 for any other cell.
    int indexOf(Cell cell) const;

    Problem problem_;
    std::vector<Cell> free_;
    std::vector<int> index_; // by board cell, row by row
    // For each symmetry of the board, the free cell (by index) that each free cell's letter
    // comes from in the image.
    std::vector<std::vector<std::uint8_t>> from_;
};

} // namespace tesk::solver
