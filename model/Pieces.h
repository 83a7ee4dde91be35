#pragma once

#include "model/Geometry.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tesk {

// A colour as the game stores it: 24-bit RGB in a 32-bit word, 0x00RRGGBB.
using Colour = std::uint32_t;

// One pentomino of the palette: its letter and colour, and the tray cells of its squares in the
// order in which they are created when it is taken (the first gets the piece's lowest square
// number). The tray is a 5 x 5 box.
struct Piece {
    char letter;
    Colour colour;
    const char* colourName;
    std::array<Cell, 5> tray;
};

inline constexpr int PieceCount = 12;

// The palette, in button order: palette button k (1..12) is pieces[k - 1].
inline constexpr std::array<Piece, PieceCount> pieces{{
    {'U', 0x0000ff, "blue", {{{1, 1}, {2, 1}, {2, 2}, {2, 3}, {1, 3}}}},
    {'V', 0xff00ff, "fuchsia", {{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {1, 3}}}},
    {'T', 0x00ffff, "aqua", {{{2, 1}, {2, 2}, {2, 3}, {1, 3}, {3, 3}}}},
    {'L', 0x00ff00, "lime", {{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}}}},
    {'Y', 0xffff00, "yellow", {{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 3}}}},
    {'N', 0xff0000, "red", {{{1, 1}, {1, 2}, {2, 2}, {2, 3}, {2, 4}}}},
    {'I', 0xc0c0c0, "silver", {{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}}},
    {'X', 0xffffff, "white", {{{1, 2}, {2, 1}, {2, 2}, {2, 3}, {3, 2}}}},
    {'P', 0x008000, "green", {{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}}}},
    {'W', 0x800000, "maroon", {{{1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}}}},
    {'F', 0x800080, "purple", {{{1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 2}}}},
    {'Z', 0x808000, "olive", {{{1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 3}}}},
}};

// The piece of palette button k (1..12).
constexpr const Piece& pieceOfButton(int button) {
    return pieces[std::size_t(button - 1)];
}

// The palette button (1..12) of a pentomino letter; 0 for none.
constexpr int buttonOf(char letter) {
    for (int k = 1; k <= PieceCount; ++k)
        if (pieces[std::size_t(k - 1)].letter == letter)
            return k;
    return 0;
}

// The eight orientations of a pentomino (as taken, its three quarter turns, then mirrored left
// to right and its three quarter turns), normalized; some pieces repeat themselves.
struct Orientations {
    std::array<Shape, 8> all;
    int distinct; // the distinct ones come first
    // The same eight in the order they were made, repeats in their places: as taken, then
    // turned clockwise by one, two and three quarter turns, then the mirrored ones likewise.
    std::array<Shape, 8> made;
};
const Orientations& orientationsOf(int button);

// How a piece stands against the way it is taken: mirrored left to right or not, then turned
// clockwise by 0..3 quarter turns; the first of the eight orientations that has its shape.
struct Orientation {
    bool mirrored = false;
    int quarterTurns = 0;
};
Orientation orientationOf(int button, const Shape& shape);

// A placement's orientation: 0..7 in the order the eight are made (4 x mirrored + quarter
// turns), the first of them that has the shape of `cells`; -1 when the cells are not the
// piece's shape.
int orientationIndex(int button, const PieceCells& cells);
// The cells of the piece in orientation 0..7 with its first cell in reading order on `anchor`.
PieceCells cellsAt(int button, int orientation, Cell anchor);

// The squares each pentomino letter marks on a board written as rows of text, a character a
// cell (row 1 first), each letter's in reading order; other characters mark none.
struct LetterSquares {
    std::array<std::vector<Cell>, PieceCount + 1> of; // by palette button
    std::vector<int> order;                           // buttons by their first square
};
LetterSquares letterSquares(const std::vector<std::string_view>& rows);

} // namespace tesk
