#include "solver/SolutionNames.h"

#include "solver/Symmetries.h"

#include "model/Pieces.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace tesk::solver {

namespace {

// The letters in the order of their text, each coded by its place there, from 1.
constexpr std::string_view inOrder = "FILNPTUVWXYZ";

std::uint8_t codeOf(char letter) {
    return std::uint8_t(inOrder.find(letter) + 1);
}

} // namespace

int SolutionNames::indexOf(Cell c) const {
    if (c.row < 1 || c.row > problem_.rows() || c.column < 1 || c.column > problem_.columns())
        return -1;
    return index_[std::size_t((c.row - 1) * problem_.columns() + c.column - 1)];
}

SolutionNames::SolutionNames(const Problem& problem)
    : problem_(problem), index_(std::size_t(problem.rows() * problem.columns()), -1) {
    for (int r = 1; r <= problem.rows(); ++r)
        for (int c = 1; c <= problem.columns(); ++c)
            if (problem.isFree({r, c})) {
                index_[std::size_t((r - 1) * problem.columns() + c - 1)] = int(free_.size());
                free_.push_back({r, c});
            }
    const detail::BoardMaps board = detail::boardMaps(problem);
    for (const detail::BoardMaps::Map& m : board.maps) {
        std::vector<std::uint8_t> from(free_.size());
        for (std::size_t i = 0; i < free_.size(); ++i) {
            const Cell inBox = free_[i] - Cell{board.top - 1, board.left - 1};
            const Cell to = m.to[std::size_t((inBox.row - 1) * board.columns + inBox.column - 1)];
            from[std::size_t(indexOf(to))] = std::uint8_t(i);
        }
        from_.push_back(std::move(from));
    }
}

void SolutionNames::pack(const Solution& solution, std::uint8_t* name) const {
    const std::size_t n = free_.size();
    std::uint8_t codes[64]{}, image[64], best[64];
    for (const Move& piece : solution) {
        const std::uint8_t code = codeOf(pieceOfButton(piece.button).letter);
        for (const Cell& c : piece.cells())
            codes[indexOf(c)] = code;
    }
    std::fill_n(best, n, std::uint8_t(0xff));
    for (const std::vector<std::uint8_t>& from : from_) {
        for (std::size_t i = 0; i < n; ++i)
            image[i] = codes[from[i]];
        if (std::lexicographical_compare(image, image + n, best, best + n))
            std::copy_n(image, n, best);
    }
    std::fill_n(name, bytes(), std::uint8_t(0));
    for (std::size_t i = 0; i < n; ++i)
        name[i / 2] |= std::uint8_t(best[i] << (i % 2 ? 0 : 4));
}

std::vector<std::uint8_t> SolutionNames::pack(const Solution& solution) const {
    std::vector<std::uint8_t> name(bytes());
    pack(solution, name.data());
    return name;
}

char SolutionNames::letterAt(const std::uint8_t* name, std::size_t i) const {
    const unsigned code = (name[i / 2] >> (i % 2 ? 0 : 4)) & 0xf;
    return code ? inOrder[code - 1] : Problem::Free;
}

std::string SolutionNames::text(const std::uint8_t* name) const {
    std::string out;
    std::size_t next = 0;
    for (int r = 1; r <= problem_.rows(); ++r)
        for (int c = 1; c <= problem_.columns(); ++c)
            out += problem_.isFree({r, c}) ? letterAt(name, next++) : problem_.at({r, c});
    return out;
}

std::string SolutionNames::text(const std::uint8_t* name, std::size_t symmetry) const {
    std::string out;
    std::size_t next = 0;
    for (int r = 1; r <= problem_.rows(); ++r)
        for (int c = 1; c <= problem_.columns(); ++c)
            out += problem_.isFree({r, c}) ? letterAt(name, from_[symmetry][next++])
                                           : problem_.at({r, c});
    return out;
}

std::string SolutionNames::grid(const std::uint8_t* name) const {
    const std::string all = text(name);
    std::string out;
    for (std::size_t at = 0; at < all.size(); at += std::size_t(problem_.columns()))
        out.append(all, at, std::size_t(problem_.columns())).push_back('\n');
    return out;
}

Solution SolutionNames::image(const std::uint8_t* name, std::size_t symmetry) const {
    std::array<std::vector<Cell>, PieceCount> cells;
    for (std::size_t i = 0; i < free_.size(); ++i)
        if (const int button = buttonOf(letterAt(name, from_[symmetry][i])))
            cells[std::size_t(button - 1)].push_back(free_[i]);
    Solution pieces;
    for (std::size_t b = 0; b < cells.size(); ++b)
        if (cells[b].size() == 5)
            pieces.push_back(Move::place(
                int(b + 1), {cells[b][0], cells[b][1], cells[b][2], cells[b][3], cells[b][4]}));
    return pieces;
}

std::optional<std::size_t> SolutionNames::imageHolding(const std::uint8_t* name,
                                                       const std::vector<Covered>& covered) const {
    for (std::size_t symmetry = 0; symmetry < from_.size(); ++symmetry)
        if (std::all_of(covered.begin(), covered.end(), [&](const Covered& c) {
                const int at = indexOf(c.first);
                return at >= 0 && letterAt(name, from_[symmetry][std::size_t(at)]) == c.second;
            }))
            return symmetry;
    return std::nullopt;
}

} // namespace tesk::solver
