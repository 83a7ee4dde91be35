#include "model/PositionWords.h"

#include <algorithm>
#include <cassert>
#include <type_traits>

namespace tesk {

namespace {

// Arithmetic that wraps instead of overflowing, so that a position of any numbers reads back.
int plus(int a, int b) {
    return int(std::uint32_t(a) + std::uint32_t(b));
}
int minus(int a, int b) {
    return int(std::uint32_t(a) - std::uint32_t(b));
}

// Every field of a position, in the order of its words.
template <class P, class F>
void forEachField(P& p, F&& f) {
    f(p.NbPieces);
    f(p.NbPiecesTotal);
    f(p.PiecePosee);
    f(p.puzzle);
    f(p.puzzlesLocked);
    f(p.progressShown);
    f(p.given);
    for (auto& button : p.BoutonsPris)
        f(button);
    for (auto& row : p.Forme)
        for (auto& cell : row)
            f(cell);
    for (auto& square : p.squares) {
        f(square.row);
        f(square.column);
    }
    for (auto& row : p.Plateau)
        for (auto& cell : row)
            f(cell);
}

bool within(Cell c, int rows, int columns) {
    return 0 <= c.row && c.row <= rows && 0 <= c.column && c.column <= columns;
}

// The cells that a square standing on them fills, with what it puts there: its number on
// Plateau for a piece on the board, 5 on Forme for the tray piece. Read from the squares and the
// counters alone, so that it is the same before and after the cells are made relative.
template <class F>
void forEachFilledCell(Position& p, F&& f) {
    const int pieces = p.NbPieces < 0 ? 0 : std::min(p.NbPieces, Position::MaxPieces);
    for (int s = 1; s <= 5 * pieces; ++s) {
        const Cell c = p.squares[std::size_t(s)];
        if (pieceOfSquare(s) == p.trayPiece()) {
            if (within(c, 5, 5))
                f(p.Forme[std::size_t(c.row)][std::size_t(c.column)], 5);
        } else if (within(c, Position::PlateauRows, Position::PlateauColumns)) {
            f(p.at(c), s);
        }
    }
}

// Each square after the first of its piece, with that first square.
template <class F>
void forEachLaterSquare(Position& p, F&& f) {
    for (int s = 1; s <= Position::MaxMinos; ++s) {
        const int first = Squares::of(pieceOfSquare(s)).first;
        if (s != first)
            f(p.squares[std::size_t(s)], p.squares[std::size_t(first)]);
    }
}

} // namespace

PositionWords wordsOf(const Position& p) {
    Position relative = p;
    forEachFilledCell(relative, [](int& cell, int value) { cell = minus(cell, value); });
    forEachLaterSquare(relative, [](Cell& square, Cell first) {
        square = {minus(square.row, first.row), minus(square.column, first.column)};
    });
    PositionWords words{};
    std::size_t i = 0;
    forEachField(relative, [&](const auto& field) { words[i++] = std::uint32_t(field); });
    assert(i == words.size());
    return words;
}

Position positionOf(const PositionWords& words) {
    Position p;
    std::size_t i = 0;
    forEachField(
        p, [&](auto& field) { field = std::remove_reference_t<decltype(field)>(words[i++]); });
    forEachLaterSquare(p, [](Cell& square, Cell first) {
        square = {plus(square.row, first.row), plus(square.column, first.column)};
    });
    forEachFilledCell(p, [](int& cell, int value) { cell = plus(cell, value); });
    return p;
}

} // namespace tesk
