/*
 * Builds the board editor's view of a game position, either cut to the box of its cells in play or
 * in the whole frame. Blocked cells are stored in the order forEachCell visits them.
 */
#include "app/EditorBoard.h"

#include "model/Boards.h"
#include "model/Position.h"

#include <algorithm>

namespace tesk {

EditorBoard EditorBoard::of(const Position& p) {
    // The box starts inside out, so that the first cell in play sets both corners: in a 6 x 10
    // frame first begins at {7, 11}.
    Cell first{p.Lignes() + 1, p.Colonnes() + 1}, last{0, 0};
    p.forEachCell([&](Cell c) {
        if (p.at(c) == Position::Blocked)
            return;
        first = {std::min(first.row, c.row), std::min(first.column, c.column)};
        last = {std::max(last.row, c.row), std::max(last.column, c.column)};
    });
    if (last.row == 0) // nothing in play: the whole frame
        first = {1, 1}, last = {p.Lignes(), p.Colonnes()};
    EditorBoard board;
    board.rows = last.row - first.row + 1;
    board.columns = last.column - first.column + 1;
    board.pieces = piecesInPlay(p.current());
    p.forEachCell([&](Cell c) {
        // Blocks inside the box are renumbered from its corner: with first at {2, 3}, a block at
        // {4, 5} becomes {3, 3}.
        if (p.at(c) == Position::Blocked && first.row <= c.row && c.row <= last.row &&
            first.column <= c.column && c.column <= last.column)
            board.blocked.push_back({c.row - first.row + 1, c.column - first.column + 1});
    });
    return board;
}

EditorBoard EditorBoard::wholeOf(const Position& p) {
    EditorBoard board;
    board.rows = p.Lignes();
    board.columns = p.Colonnes();
    board.pieces = piecesInPlay(p.current());
    p.forEachCell([&](Cell c) {
        if (p.at(c) == Position::Blocked)
            board.blocked.push_back(c);
    });
    return board;
}

} // namespace tesk
