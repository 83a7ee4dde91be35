#pragma once

#include "model/Boards.h"
#include "model/Cell.h"
#include "model/Geometry.h"
#include "model/Puzzles.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tesk {

// The square numbers of a piece: piece k is squares 5k-4..5k, its k-th square 5(k-1)+k.
struct Squares {
    int first;
    int last;
    static constexpr Squares of(int piece) { return {5 * piece - 4, 5 * piece}; }
    constexpr bool contains(int square) const { return first <= square && square <= last; }
};
constexpr int pieceOfSquare(int square) {
    return (square - 1) / 5 + 1;
}
constexpr int squareOf(int piece, int k) {
    return 5 * (piece - 1) + k;
}
// Which of its piece's squares a square is, 1..5: it keeps that place when renumbered.
constexpr int indexInPiece(int square) {
    return (square - 1) % 5 + 1;
}

// A game position as a value: copied, compared and written out as text at will.
//
// Pieces are numbered 1..NbPieces in the order taken, squares 1..5 x NbPieces. Pieces
// 1..NbPieces-1 are on the board, piece NbPieces too unless it waits in the tray (PiecePosee
// false). A square on the board covers the one cell of Plateau that holds its number.
struct Position {
    static constexpr int PlateauRows = 20;
    static constexpr int PlateauColumns = 30;
    static constexpr int MaxMinos = 60;
    static constexpr int MaxPieces = 12;
    static constexpr int Free = 0;
    static constexpr int Blocked = -50;

    // Rows and columns from 1; 0 free, -50 blocked, 1..60 the number of the covering square.
    std::array<std::array<int, PlateauColumns + 1>, PlateauRows + 1> Plateau{};
    // Where each square stands: its board cell, or its tray cell for the piece in the tray;
    // (0, 0) for a number not in play.
    std::array<Cell, MaxMinos + 1> squares{};
    // Tray layout of the newest piece: 5 where it has a square.
    std::array<std::array<int, 6>, 6> Forme{};
    // The palette button (1..12) each piece came from; 0 for an empty entry.
    std::array<int, MaxPieces + 1> BoutonsPris{};
    int NbPieces = 0;
    int NbPiecesTotal = 12;
    bool PiecePosee = true;
    // The index of the current board: a puzzle of the catalogue, or an own board (Boards.h).
    int puzzle = startPuzzle;
    // Taking a piece locks the choice of puzzle until the next new game.
    bool puzzlesLocked = false;
    // Whether the progress has been shown since the start; until then the window keeps the
    // texts it starts with.
    bool progressShown = false;
    // The palette buttons (bit k - 1) of the pieces a challenge gives: on the board from its
    // start, never taken back nor moved.
    std::uint16_t given = 0;

    const PuzzleEntry& current() const { return boardEntry(puzzle); }
    int Lignes() const { return current().Lignes; }
    int Colonnes() const { return current().Colonnes; }
    int NbMinos() const { return 5 * NbPieces; }
    bool onBoard(Cell c) const {
        return 1 <= c.row && c.row <= Lignes() && 1 <= c.column && c.column <= Colonnes();
    }
    int& at(Cell c) { return Plateau[std::size_t(c.row)][std::size_t(c.column)]; }
    int at(Cell c) const { return Plateau[std::size_t(c.row)][std::size_t(c.column)]; }
    // Calls f(cell) for every cell of the board, in reading order.
    template <typename F>
    void forEachCell(F&& f) const {
        for (int r = 1; r <= Lignes(); ++r)
            for (int c = 1; c <= Colonnes(); ++c)
                f(Cell{r, c});
    }
    // Where the squares of a piece stand, in square order: on the board, or in the tray.
    PieceCells cellsOf(int piece) const {
        PieceCells cells{};
        for (int k = 1; k <= 5; ++k)
            cells[std::size_t(k - 1)] = squares[std::size_t(squareOf(piece, k))];
        return cells;
    }
    // The live piece taken from palette button `button`, or 0.
    int pieceFrom(int button) const {
        for (int k = 1; k <= NbPieces; ++k)
            if (BoutonsPris[std::size_t(k)] == button)
                return k;
        return 0;
    }
    // The piece waiting in the tray, or 0.
    int trayPiece() const { return PiecePosee ? 0 : NbPieces; }
    // Whether a live piece is one the challenge gives.
    bool isGiven(int piece) const {
        return piece >= 1 && piece <= NbPieces &&
               (given & (1u << (BoutonsPris[std::size_t(piece)] - 1)));
    }
    // Pieces on the board, counting the one in the tray out.
    int placed() const { return PiecePosee ? NbPieces : NbPieces - 1; }

    friend bool operator==(const Position&, const Position&) = default;

    // The board as rows of characters: '.' free, '#' blocked, the pentomino's letter for a
    // square on it; a first line "puzzle <item>" with " locked" when the choice of puzzle is
    // locked, then a line "tray <letter>" when a piece waits in the tray, and a last line
    // "given <letters>" when a challenge gives pieces.
    std::string text() const;
    // A position from such a text: pieces numbered in reading order of their first square,
    // their squares in reading order; the tray piece as taken from the palette. Empty for a
    // text that is not a position of its puzzle.
    static std::optional<Position> fromText(std::string_view text);
};

// Blocking cells of a position's board as the puzzles lay them down: one cell, a rectangle of
// cells, a triplication block (a, b) of rows 3a-2..3a and columns 3b-2..3b.
void Vide(Position& p, int row, int column);
void VideRect(Position& p, int row1, int column1, int row2, int column2);
void Carre(Position& p, int a, int b);

} // namespace tesk
