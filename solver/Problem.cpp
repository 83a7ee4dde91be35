#include "solver/Problem.h"

#include "model/Pieces.h"
#include "model/Text.h"

#include <algorithm>
#include <bit>
#include <cctype>

namespace tesk::solver {

namespace {

std::string cellName(Cell c) {
    return "row " + std::to_string(c.row) + ", column " + std::to_string(c.column);
}

} // namespace

std::string letters(PieceSet pieces) {
    std::string out;
    for (int k = 1; k <= PieceCount; ++k)
        if (pieces & pieceBit(k))
            out += pieceOfButton(k).letter;
    return out;
}

Problem::Builder::Builder(int rows, int columns) {
    if (rows < 1 || columns < 1 || rows > MaxRows || columns > MaxColumns)
        throw BadInput("the board is " + std::to_string(rows) + " x " + std::to_string(columns) +
                       "; it must be from 1 x 1 to " + std::to_string(MaxRows) + " x " +
                       std::to_string(MaxColumns));
    p_.rows_ = rows;
    p_.columns_ = columns;
    p_.grid_.assign(std::size_t(rows * columns), Free);
}

void Problem::Builder::checkOnBoard(Cell c) const {
    if (c.row < 1 || c.column < 1 || c.row > p_.rows_ || c.column > p_.columns_)
        throw BadInput(cellName(c) + " is off the " + std::to_string(p_.rows_) + " x " +
                       std::to_string(p_.columns_) + " board");
}

Problem::Builder& Problem::Builder::block(Cell cell) {
    checkOnBoard(cell);
    char& v = p_.grid_[p_.index(cell)];
    if (v != Free && v != Blocked)
        throw BadInput("the " + std::string(1, v) + " placed at " + cellName(cell) +
                       " covers a blocked cell");
    v = Blocked;
    return *this;
}

Problem::Builder& Problem::Builder::place(const Move& piece) {
    if (piece.button < 1 || piece.button > PieceCount)
        throw BadInput("no pentomino has palette button " + std::to_string(piece.button));
    const char letter = pieceOfButton(piece.button).letter;
    for (const Move& other : p_.placed_)
        if (other.button == piece.button)
            throw BadInput(std::string("the ") + letter + " is placed twice");
    if (piece.kind != Move::Kind::Place || piece.orientation < 0)
        throw BadInput(std::string("the squares placed as ") + letter + " do not form " +
                       withArticle(letter));
    const PieceCells cells = piece.cells();
    for (const Cell& c : cells) {
        checkOnBoard(c);
        const char v = p_.grid_[p_.index(c)];
        if (v == Blocked)
            throw BadInput(std::string("the ") + letter + " placed at " + cellName(c) +
                           " covers a blocked cell");
        if (v != Free)
            throw BadInput(std::string("the ") + letter + " placed at " + cellName(c) +
                           " overlaps the " + v);
    }
    for (const Cell& c : cells)
        p_.grid_[p_.index(c)] = letter;
    p_.placed_.push_back(piece);
    return *this;
}

Problem::Builder& Problem::Builder::allow(std::string_view list) {
    std::uint16_t set = 0;
    if (const FileFault fault = readPieceList(list, set))
        throw BadInput(describe(fault));
    return allow(PieceSet(set));
}

Problem::Builder& Problem::Builder::allow(PieceSet set) {
    p_.available_ = set & allPieces;
    allowedGiven_ = true;
    return *this;
}

Problem::Builder& Problem::Builder::expectPieces(int total) {
    expected_ = total;
    return *this;
}

Problem Problem::Builder::finish() const {
    Problem p = p_;
    if (!allowedGiven_)
        p.available_ = allPieces;
    for (const Move& placed : p.placed_)
        p.available_ &= PieceSet(~pieceBit(placed.button));
    p.free_ = int(std::count(p.grid_.begin(), p.grid_.end(), Free));
    const int pieces = std::popcount(unsigned(p.available_));
    const std::string has = "the board has " + counted(std::size_t(p.free_), "free cell");
    if (p.free_ % 5 != 0)
        throw NoTiling(has + ", not a multiple of 5", p);
    if (p.free_ / 5 > pieces)
        throw NoTiling(has + (pieces == 0
                                  ? " but no piece is available"
                                  : " but the " + counted(std::size_t(pieces), "piece") +
                                        (pieces == 1 ? " available covers" : " available cover") +
                                        " at most " + std::to_string(5 * pieces)),
                       p);
    if (expected_ >= 0 && p.free_ / 5 + int(p.placed_.size()) != expected_)
        throw NoTiling(
            has + " and " + counted(p.placed_.size(), "piece") + " placed; " +
                counted(std::size_t(expected_), "piece") + " in all need " +
                counted(std::size_t(5 * (expected_ - int(p.placed_.size()))), "free cell"),
            p);
    return p;
}

Problem Problem::fromGrid(std::string_view text, std::optional<std::string_view> allowed) {
    const BoardRead read = readBoardFile(text);
    if (!read.board)
        throw BadInput(describe(read.fault));
    return fromFile(*read.board, allowed);
}

Problem Problem::fromFile(const BoardFile& file, std::optional<std::string_view> allowed) {
    Builder b(file.rows, file.columns);
    for (int r = 1; r <= file.rows; ++r)
        for (int c = 1; c <= file.columns; ++c)
            if (file.at({r, c}) == Blocked)
                b.block({r, c});
    std::vector<std::string_view> rows(file.grid.begin(), file.grid.end());
    const LetterSquares squares = letterSquares(rows);
    for (int k = 1; k <= PieceCount; ++k)
        if (const std::vector<Cell>& cells = squares.of[std::size_t(k)]; !cells.empty())
            b.place(Move::place(k, {cells[0], cells[1], cells[2], cells[3], cells[4]}));
    if (allowed)
        return b.allow(*allowed).finish();
    return b.allow(PieceSet(file.pieces.value_or(allPieces))).finish();
}

Problem Problem::of(const Position& position) {
    Builder b(position.Lignes(), position.Colonnes());
    position.forEachCell([&](Cell c) {
        if (position.at(c) == Position::Blocked)
            b.block(c);
    });
    for (int piece = 1; piece <= position.placed(); ++piece) {
        b.place(Move::place(position.BoutonsPris[std::size_t(piece)], position.cellsOf(piece)));
    }
    return b.allow(PieceSet(piecesInPlay(position.current())))
        .expectPieces(position.NbPiecesTotal)
        .finish();
}

std::string Problem::grid(const std::vector<Move>& added) const {
    std::vector<char> cells = grid_;
    for (const Move& p : added)
        for (const Cell& c : p.cells())
            cells[index(c)] = pieceOfButton(p.button).letter;
    std::string out;
    for (int r = 0; r < rows_; ++r) {
        out.append(cells.begin() + r * columns_, cells.begin() + (r + 1) * columns_);
        out += '\n';
    }
    return out;
}

} // namespace tesk::solver
