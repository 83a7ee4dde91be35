#include "model/Position.h"

#include "model/Pieces.h"

#include <algorithm>
#include <bit>
#include <sstream>
#include <vector>

namespace tesk {

void Vide(Position& p, int row, int column) {
    p.at({row, column}) = Position::Blocked;
}

void VideRect(Position& p, int row1, int column1, int row2, int column2) {
    forEachCell(videRect(row1, column1, row2, column2),
                [&p](Cell c) { p.at(c) = Position::Blocked; });
}

void Carre(Position& p, int a, int b) {
    forEachCell(Block{a, b}, [&p](Cell c) { p.at(c) = Position::Blocked; });
}

std::string Position::text() const {
    std::string out = std::string("puzzle ") + current().item + (puzzlesLocked ? " locked" : "");
    out += '\n';
    for (int r = 1; r <= Lignes(); ++r) {
        for (int c = 1; c <= Colonnes(); ++c) {
            const int v = at({r, c});
            if (v == Free)
                out += '.';
            else if (v == Blocked)
                out += '#';
            else {
                const int button = BoutonsPris[std::size_t(pieceOfSquare(v))];
                out += button >= 1 && button <= PieceCount ? pieceOfButton(button).letter : '?';
            }
        }
        out += '\n';
    }
    if (trayPiece() != 0) {
        const int button = BoutonsPris[std::size_t(trayPiece())];
        out += std::string("tray ") + (button >= 1 ? pieceOfButton(button).letter : '?') + '\n';
    }
    if (given != 0) {
        out += "given ";
        for (int k = 1; k <= PieceCount; ++k)
            if (given & (1u << (k - 1)))
                out += pieceOfButton(k).letter;
        out += '\n';
    }
    return out;
}

std::optional<Position> Position::fromText(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    if (lines.empty())
        return std::nullopt;

    Position p;
    std::istringstream header(lines.front());
    std::string word, item, flag;
    header >> word >> item >> flag;
    p.puzzle = puzzleIndex(item);
    if (word != "puzzle" || p.puzzle < 0 || !(flag.empty() || flag == "locked"))
        return std::nullopt;
    p.NbPiecesTotal = p.current().NbPiecesTotal;
    p.puzzlesLocked = flag == "locked";

    std::uint16_t given = 0;
    if (lines.size() > 1 && lines.back().rfind("given ", 0) == 0) {
        for (const char letter : lines.back().substr(6)) {
            const int button = buttonOf(letter);
            if (button == 0 || (given & (1u << (button - 1))))
                return std::nullopt;
            given = std::uint16_t(given | (1u << (button - 1)));
        }
        lines.pop_back();
    }
    char tray = 0;
    std::size_t rows = lines.size() - 1;
    if (lines.back().rfind("tray ", 0) == 0) {
        if (lines.back().size() != 6)
            return std::nullopt;
        tray = lines.back()[5];
        --rows;
    }
    if (int(rows) != p.Lignes())
        return std::nullopt;

    Position blocked = p;
    forEachBlockedCell(p.current(), [&](Cell c) { blocked.at(c) = Blocked; });
    std::vector<std::string_view> board;
    for (int r = 1; r <= p.Lignes(); ++r) {
        const std::string& line = lines[std::size_t(r)];
        if (int(line.size()) != p.Colonnes())
            return std::nullopt;
        for (int c = 1; c <= p.Colonnes(); ++c) {
            const char ch = line[std::size_t(c - 1)];
            const bool isBlocked = blocked.at({r, c}) == Blocked;
            if ((ch == '#') != isBlocked)
                return std::nullopt;
            if (ch == '#' || ch == '.')
                continue;
            if (buttonOf(ch) == 0)
                return std::nullopt;
        }
        board.push_back(line);
    }
    p.Plateau = blocked.Plateau;
    // Pieces numbered in reading order of their first squares.
    const LetterSquares squares = letterSquares(board);
    for (int button : squares.order) {
        const std::vector<Cell>& cells = squares.of[std::size_t(button)];
        if (cells.size() != 5 || pieceOfButton(button).letter == tray)
            return std::nullopt;
        if (orientationIndex(button, {cells[0], cells[1], cells[2], cells[3], cells[4]}) < 0)
            return std::nullopt;
        const int piece = ++p.NbPieces;
        p.BoutonsPris[std::size_t(piece)] = button;
        for (int k = 1; k <= 5; ++k) {
            const int s = squareOf(piece, k);
            p.squares[std::size_t(s)] = cells[std::size_t(k - 1)];
            p.at(cells[std::size_t(k - 1)]) = s;
        }
    }
    if (tray != 0) {
        const int button = buttonOf(tray);
        if (button == 0 || p.NbPieces == MaxPieces)
            return std::nullopt;
        const int piece = ++p.NbPieces;
        p.BoutonsPris[std::size_t(piece)] = button;
        for (int k = 1; k <= 5; ++k) {
            const Cell cell = pieceOfButton(button).tray[std::size_t(k - 1)];
            p.squares[std::size_t(squareOf(piece, k))] = cell;
            p.Forme[std::size_t(cell.row)][std::size_t(cell.column)] = 5;
        }
        p.PiecePosee = false;
    }
    for (int k = 1; k <= PieceCount; ++k)
        if ((given & (1u << (k - 1))) && !(p.pieceFrom(k) && p.pieceFrom(k) != p.trayPiece()))
            return std::nullopt;
    p.given = given;
    p.puzzlesLocked = p.puzzlesLocked || p.NbPieces > std::popcount(unsigned(given));
    p.progressShown = p.puzzlesLocked || p.NbPieces > 0;
    return p;
}

} // namespace tesk
