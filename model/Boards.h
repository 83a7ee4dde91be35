#pragma once

#include "model/Cell.h"
#include "model/Puzzles.h"

#include <cstdint>
#include <vector>

namespace tesk {

// Every board a game can be played on: the thirty puzzles of the catalogue (indices 0..29),
// then the player's own boards, each kept for the rest of the run once it has been played, so
// that a position names its board by one number as it names a puzzle. An own board is laid out
// as a puzzle is: its blocked cells as holes, the pieces not in play held back as on a 5 x 6.
inline constexpr int CataloguedPuzzles = int(puzzleCatalogue.size());
// How many own boards a run keeps; past that none is added.
inline constexpr int MaxOwnBoards = 4096;

// The catalogue's puzzle or the own board of that index (0 <= index < boardCount()).
const PuzzleEntry& boardEntry(int index);
int boardCount();
inline bool isOwnBoard(int index) {
    return index >= CataloguedPuzzles;
}

// The index of the board of that size, blocked cells and pieces in play (palette buttons,
// bit k - 1): a puzzle of the catalogue when it is one, else an own board, the same one for
// the same board; -1 once MaxOwnBoards are kept. The board must hold a multiple of five open
// cells, no more than the pieces cover.
int boardIndex(int rows, int columns, const std::vector<Cell>& blocked, std::uint16_t pieces);

// The pieces in play on a board, as palette buttons (bit k - 1).
std::uint16_t piecesInPlay(const PuzzleEntry& board);

} // namespace tesk
