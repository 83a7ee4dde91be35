#pragma once

#include "platform/Colour.h"

#include <array>

namespace tesk {

struct TrayCell {
    int row;
    int column;
};

// One palette button: its pentomino, colour and the tray cells of its squares in the order in
// which they are created (the first gets the piece's lowest square number).
struct PieceEntry {
    const char* button;
    char pentomino;
    Colour colour;
    const char* colourName;
    std::array<TrayCell, 5> cells;
};

inline constexpr std::array<PieceEntry, 12> pieceCatalogue{{
    {"Bouton1", 'U', colours::blue, "blue", {{{1, 1}, {2, 1}, {2, 2}, {2, 3}, {1, 3}}}},
    {"Bouton2", 'V', colours::fuchsia, "fuchsia", {{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {1, 3}}}},
    {"Bouton3", 'T', colours::aqua, "aqua", {{{2, 1}, {2, 2}, {2, 3}, {1, 3}, {3, 3}}}},
    {"Bouton4", 'L', colours::lime, "lime", {{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}}}},
    {"Bouton5", 'Y', colours::yellow, "yellow", {{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 3}}}},
    {"Bouton6", 'N', colours::red, "red", {{{1, 1}, {1, 2}, {2, 2}, {2, 3}, {2, 4}}}},
    {"Bouton7", 'I', colours::silver, "silver", {{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}}},
    {"Bouton8", 'X', colours::white, "white", {{{1, 2}, {2, 1}, {2, 2}, {2, 3}, {3, 2}}}},
    {"Bouton9", 'P', colours::green, "green", {{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}}}},
    {"Bouton10", 'W', colours::maroon, "maroon", {{{1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}}}},
    {"Bouton11", 'F', colours::purple, "purple", {{{1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 2}}}},
    {"Bouton12", 'Z', colours::olive, "olive", {{{1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 3}}}},
}};

// The catalogue row of palette button k (1..12).
inline const PieceEntry& pieceOfButton(int k) {
    return pieceCatalogue[std::size_t(k - 1)];
}

} // namespace tesk
