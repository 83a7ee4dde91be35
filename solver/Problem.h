#pragma once

#include "model/BoardFile.h"
#include "model/Cell.h"
#include "model/Move.h"
#include "model/Position.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tesk::solver {

// Why a board cannot be solved as given: the message names what is wrong. Thrown as it is for
// what is no board at all (a bad character, ragged rows, a piece of the wrong shape); as NoTiling
// below for a board that is well formed but that no choice of the pieces can fill.
class BadInput : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// One piece on the board is the model's Move::Place: its palette button, its orientation and
// its first cell in reading order.

// A set of palette buttons: bit k - 1 for button k.
using PieceSet = std::uint16_t;
inline constexpr PieceSet allPieces = 0x0fff;
constexpr PieceSet pieceBit(int button) {
    return PieceSet(1u << (button - 1));
}

// A board to complete, checked when it is built: its cells (free, blocked or under a placed
// piece), the pieces still to choose from and how many of them a completion uses. Cells count
// from (1, 1) as on the game's board.
class Problem {
public:
    static constexpr int MaxRows = Position::PlateauRows;
    static constexpr int MaxColumns = Position::PlateauColumns;
    static constexpr char Free = '.';
    static constexpr char Blocked = '#';

    // Builds a problem step by step; finish() checks the whole and throws BadInput.
    class Builder;

    // The most text a grid's own lines may take (BoardFile::MaxGridBytes).
    static constexpr std::size_t MaxGridBytes = BoardFile::MaxGridBytes;

    // A board as a board file reads it (model/BoardFile.h): the message of a refusal is the
    // reader's, which names a bad character as printable() shows it, counting a UTF-8
    // character as one cell, with its row and column. The pieces are `allowed` when given,
    // else the file's pieces line, else all twelve.
    static Problem fromGrid(std::string_view grid,
                            std::optional<std::string_view> allowed = std::nullopt);
    // A board the reader has read.
    static Problem fromFile(const BoardFile& file,
                            std::optional<std::string_view> allowed = std::nullopt);
    // A game position: its board, the pieces placed, and every palette piece the puzzle still
    // allows, the one waiting in the tray among them.
    static Problem of(const Position& position);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    char at(Cell cell) const { return grid_[index(cell)]; }
    bool isFree(Cell cell) const { return at(cell) == Free; }
    int freeCells() const { return free_; }
    // The pieces a completion may choose from (placed ones excluded).
    PieceSet available() const { return available_; }
    // How many pieces a completion adds.
    int piecesToPlace() const { return free_ / 5; }
    const std::vector<Move>& placed() const { return placed_; }

    // The board with a completion's pieces written in, as a text grid.
    std::string grid(const std::vector<Move>& added = {}) const;

private:
    Problem() = default;
    std::size_t index(Cell c) const { return std::size_t((c.row - 1) * columns_ + c.column - 1); }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<char> grid_;
    std::vector<Move> placed_;
    PieceSet available_ = 0;
    int free_ = 0;
};

class Problem::Builder {
public:
    Builder(int rows, int columns);
    Builder& block(Cell cell);
    Builder& place(const Move& piece);
    // The pieces a completion may use; listing a placed piece is allowed and means nothing.
    Builder& allow(std::string_view letters);
    Builder& allow(PieceSet pieces);
    // How many pieces a full board holds, placed ones included; by default free cells / 5.
    Builder& expectPieces(int total);
    Problem finish() const;

private:
    void checkOnBoard(Cell cell) const;

    Problem p_;
    bool allowedGiven_ = false;
    int expected_ = -1;
};

// A board that is well formed but has no tiling whatever the search: its free cells are not a
// multiple of 5, more than the pieces available cover, or not what the pieces expected need.
// It carries the board as read, to show; the solver is never given it.
class NoTiling : public BadInput {
public:
    NoTiling(const std::string& why, const Problem& board)
        : BadInput(why), board_(std::make_shared<const Problem>(board)) {}
    const Problem& board() const { return *board_; }

private:
    // Shared, so that copying the exception cannot throw.
    std::shared_ptr<const Problem> board_;
};

// The letters of a set of pieces, in palette order.
std::string letters(PieceSet pieces);

} // namespace tesk::solver
