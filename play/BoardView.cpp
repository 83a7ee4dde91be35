#include "play/BoardView.h"

#include "controls/TeskGrille.h"
#include "looks/PuzzleLooks.h"
#include "platform/Colour.h"

namespace tesk {

void BoardView::ReappliqueMarques(const PuzzleEntry& puzzle) {
    if (puzzle.setup == Setup::BlackCells)
        forEachBlockedCell(puzzle,
                           [this](Cell c) { grid_.MarqueCase(c.row, c.column, colours::black); });
}

void BoardView::ReappliqueTrous(const PuzzleEntry& puzzle) {
    if (puzzle.setup != Setup::BlackCells)
        forEachBlockedCell(puzzle, [this](Cell c) { grid_.SupprimeCase(c.row, c.column); });
}

void BoardView::newGame(const PuzzleEntry& puzzle) {
    grid_.Efface();
    ReappliqueMarques(puzzle);
    ReappliqueTrous(puzzle);
}

void BoardView::select(const PuzzleEntry& puzzle) {
    // Cleared as a new game clears it, still at the former puzzle's size.
    newGame(puzzle);
    const BoardLooks looks = looksOf(puzzle);
    const ShownPart part = shownPart(puzzle);
    grid_.SetLargeurCase(looks.LargeurCase);
    grid_.setFirstCell(part.first.row, part.first.column);
    grid_.SetLignes(part.rows);
    grid_.SetColonnes(part.columns);
    grid_.setTop(looks.Top);
    grid_.setLeft(looks.Left);
    ReappliqueMarques(puzzle);
    ReappliqueTrous(puzzle);
    // The shaped boards show their new holes at once. The boards of the first menu get a
    // repaint as well: after "Square" an 8 x 8 board changes no size, and its centre would
    // otherwise keep showing the old holes.
    if (looks.repaint)
        grid_.refresh();
    else
        grid_.invalidate();
}

} // namespace tesk
