#include "model/GameFile.h"

#include "model/Pieces.h"
#include "model/Rules.h"

#include <bit>

namespace tesk {

std::string gameFileOf(const Position& p, std::string_view comment) {
    std::vector<std::string> grid;
    for (int r = 1; r <= p.Lignes(); ++r) {
        std::string row;
        for (int c = 1; c <= p.Colonnes(); ++c) {
            const int v = p.at({r, c});
            if (v == Position::Free)
                row += '.';
            else if (v == Position::Blocked)
                row += '#';
            else
                row += pieceOfButton(p.BoutonsPris[std::size_t(pieceOfSquare(v))]).letter;
        }
        grid.push_back(row);
    }
    const PuzzleEntry& board = p.current();
    const std::string what = isOwnBoard(p.puzzle) ? std::string("a board of one's own")
                                                  : std::string("the puzzle ") + board.item;
    return writeBoardFile(grid, piecesInPlay(board),
                          comment.empty() ? "A game of Tesk on " + what + "." : comment, p.given);
}

GameRead openGameFile(std::string_view text) {
    const BoardRead read = readBoardFile(text);
    if (!read.board)
        return {std::nullopt, read.fault};
    return gameOf(*read.board);
}

GameRead gameOf(const BoardFile& file) {
    GameRead out;
    FileFault& f = out.fault;
    const auto refuse = [&](FileFault::Kind kind) {
        f.kind = kind;
        f.line = file.lines.front();
        f.column = 1;
        f.row = 1;
        return out;
    };
    std::vector<Cell> blocked;
    std::vector<std::string_view> rows(file.grid.begin(), file.grid.end());
    int free = 0;
    for (int r = 1; r <= file.rows; ++r)
        for (int c = 1; c <= file.columns; ++c) {
            const char v = file.at({r, c});
            if (v == '#')
                blocked.push_back({r, c});
            free += v == '.';
        }
    if (int(blocked.size()) == file.rows * file.columns)
        return refuse(FileFault::Kind::NoCellInPlay);
    const std::uint16_t pieces = file.pieces.value_or(0x0fff);
    const LetterSquares squares = letterSquares(rows);
    const int left = std::popcount(unsigned(pieces)) - int(squares.order.size());
    if (free % 5 != 0 || free / 5 > left) {
        refuse(FileFault::Kind::Uncovered);
        f.count = free;
        f.expected = 5 * left;
        return out;
    }
    const int index = boardIndex(file.rows, file.columns, blocked, pieces);
    if (index < 0)
        return refuse(FileFault::Kind::NoRoom);
    std::vector<Move> moves{Move::select(index)};
    for (int button : squares.order) {
        const std::vector<Cell>& cells = squares.of[std::size_t(button)];
        moves.push_back(Move::place(button, {cells[0], cells[1], cells[2], cells[3], cells[4]}));
    }
    // The reader has checked every piece's shape and the board its cells: none is refused.
    out.position = after(Position{}, moves);
    out.position->given = file.given.value_or(0);
    // Nothing but given pieces: a challenge's start, the choice of puzzle open.
    out.position->puzzlesLocked =
        out.position->NbPieces > std::popcount(unsigned(out.position->given));
    return out;
}

std::optional<Position> newGameOn(int rows, int columns, const std::vector<Cell>& blocked,
                                  std::uint16_t pieces) {
    BoardFile file;
    file.rows = rows;
    file.columns = columns;
    file.grid.assign(std::size_t(rows), std::string(std::size_t(columns), '.'));
    for (const Cell c : blocked)
        file.grid[std::size_t(c.row - 1)][std::size_t(c.column - 1)] = '#';
    file.pieces = pieces;
    file.lines.assign(std::size_t(rows), 1);
    return gameOf(file).position;
}

} // namespace tesk
