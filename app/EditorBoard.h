#pragma once

#include "model/Cell.h"

#include <cstdint>
#include <vector>

namespace tesk {

struct Position;

// A board as the board editor holds it: its size, its blocked cells in reading order and the
// pieces in play (palette buttons, bit k - 1).
struct EditorBoard {
    int rows = 1;
    int columns = 1;
    std::vector<Cell> blocked;
    std::uint16_t pieces = 0;

    // A game's board as the game shows it: cut to the box of its cells in play (a triplication
    // board's blocks outside the figure are no part of it), the cells under pieces free.
    static EditorBoard of(const Position& position);
    // The same board in its whole frame, blocks round the figure included: the board the game
    // knows, a puzzle of the catalogue by its very cells.
    static EditorBoard wholeOf(const Position& position);
    friend bool operator==(const EditorBoard&, const EditorBoard&) = default;
};

} // namespace tesk
