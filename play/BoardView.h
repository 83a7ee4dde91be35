#pragma once

#include "model/Puzzles.h"

namespace tesk {

class TTeskGrille;

// What the grid shows of a puzzle: its size and place, its holes and its black cells. The
// blocked cells of the position itself are the model's.
class BoardView {
public:
    explicit BoardView(TTeskGrille& grid) : grid_(grid) {}

    // A new game: the old marks unpainted and every cell open, then the puzzle's black cells
    // marked and its holes cut again.
    void newGame(const PuzzleEntry& puzzle);
    // The black cells of an 8 x 8 puzzle, painted at once.
    void ReappliqueMarques(const PuzzleEntry& puzzle);
    // The holes of a shaped or triplication puzzle, shown at the next repaint.
    void ReappliqueTrous(const PuzzleEntry& puzzle);
    // A puzzle chosen: the board cleared for it as a new game does, then sized, placed and cut
    // out, only the part of it that its looks show; the shaped boards are drawn at once, the
    // others at the next repaint.
    void select(const PuzzleEntry& puzzle);

private:
    TTeskGrille& grid_;
};

} // namespace tesk
