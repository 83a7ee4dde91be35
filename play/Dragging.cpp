/*
 * Carries a piece from the tray to the board, or from one board position to another, as the drag
 * events arrive. Hovering works out which square and piece are held, stores both numbers in the
 * shared game state and tests whether all five squares would land on free cells. Dropping reads
 * those numbers back without looking at its source, so it must follow an accepted hover at the
 * same point.
 */
#include "play/Game.h"

#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "play/GameHost.h"
#include "play/GameState.h"
#include "play/PieceCatalogue.h"

namespace tesk {

void Game::ShapeStartDrag(WindowlessControl*) {
    host_.playCue(Cue::Click1);
}

void Game::offsets(const TTeskShape& s, int refLeft, int refTop, int& dr, int& dc) const {
    // Neighbouring squares stand LargeurCase + 2 apart in the tray and on the board; dividing
    // by 4 pixels less, truncating toward zero, gives the cell offset of up to four squares.
    const int divisor = host_.grid().LargeurCase() - 2;
    // With LargeurCase 30 the pitch is 32 and the divisor 28: four squares give 128 / 28 = 4, and
    // one square to the left gives -32 / 28 = -1. Four squares would read as five once LargeurCase
    // fell to 18 (80 / 16).
    dr = (s.Top() - refTop) / divisor;
    dc = (s.Left() - refLeft) / divisor;
}

void Game::GrilleDragOver(WindowlessControl*, WindowlessControl* Source, int X, int Y, DragState,
                          bool& Accept) {
    GameState& s = state_;
    Accept = false;
    for (int i = 1; i <= GameState::MaxMinos; ++i)
        if (s.Minos[std::size_t(i)] && s.Minos[std::size_t(i)] == Source)
            s.MinoDeplace = i;
    for (int k = 1; k <= GameState::MaxPieces; ++k)
        if (5 * k - 4 <= s.MinoDeplace && s.MinoDeplace <= 5 * k)
            s.PieceDeplacee = k;
    const TTeskShape* reference = s.Minos[std::size_t(s.MinoDeplace)];
    if (!reference)
        return; // not a square of the game: nothing to place

    const TTeskGrille& grid = host_.grid();
    int row = 0, column = 0;
    grid.CaseSousPoint(X, Y, row, column);
    const int refLeft = reference->Left(), refTop = reference->Top();
    const int lignes = grid.Lignes(), colonnes = grid.Colonnes();
    const int P = s.PieceDeplacee;

    // The piece's own cells count as free: cleared on the board for the test, then restored
    // from a scratch copy of the same fixed shape (nothing is allocated here).
    auto scratch = s.Plateau;
    // Without this, a piece shifted by one cell would be refused because of its own old position.
    for (int r = 1; r <= lignes; ++r)
        for (int c = 1; c <= colonnes; ++c) {
            int& cell = s.Plateau[std::size_t(r)][std::size_t(c)];
            if (5 * P - 4 <= cell && cell <= 5 * P)
                cell = GameState::Free;
        }
    int fits = 0;
    for (int k = 1; k <= 5; ++k) {
        const TTeskShape* square = s.Minos[std::size_t(5 * (P - 1) + k)];
        if (!square)
            continue;
        int dr = 0, dc = 0;
        offsets(*square, refLeft, refTop, dr, dc);
        const int r = row + dr, c = column + dc;
        if (1 <= r && r <= lignes && 1 <= c && c <= colonnes &&
            s.Plateau[std::size_t(r)][std::size_t(c)] == GameState::Free)
            ++fits;
    }
    // A missing square, one off the board or one over a taken cell each leaves fits below 5.
    Accept = fits == 5;
    for (int r = 1; r <= lignes; ++r)
        for (int c = 1; c <= colonnes; ++c)
            s.Plateau[std::size_t(r)][std::size_t(c)] = scratch[std::size_t(r)][std::size_t(c)];
}

void Game::GrilleDragDrop(WindowlessControl*, WindowlessControl*, int X, int Y) {
    GameState& s = state_;
    const int P = s.PieceDeplacee;
    // Also true when the newest piece is moved again on the board; the steps then repeat with the
    // same result.
    if (P == s.NbPieces) {
        s.PiecePosee = true;
        AfficheProgression(s, host_, s.NbPieces, s.NbPiecesTotal - s.NbPieces);
        host_.setControlEnabled(pieceOfButton(s.BoutonsPris[std::size_t(P)]).button, false);
        setTurningEnabled(false);
    }
    TTeskGrille& grid = host_.grid();
    int row = 0, column = 0;
    grid.CaseSousPoint(X, Y, row, column);
    // The reference position is copied before the loop, which moves the reference square too;
    // later offsets would otherwise be measured from its new place.
    const TTeskShape* reference = s.Minos[std::size_t(s.MinoDeplace)];
    const int refLeft = reference->Left(), refTop = reference->Top();
    // Old cells are freed before any new number is written, since the two positions may overlap.
    for (int r = 1; r <= grid.Lignes(); ++r)
        for (int c = 1; c <= grid.Colonnes(); ++c) {
            int& cell = s.Plateau[std::size_t(r)][std::size_t(c)];
            if (5 * P - 4 <= cell && cell <= 5 * P)
                cell = GameState::Free;
        }
    for (int k = 1; k <= 5; ++k) {
        TTeskShape* square = s.Minos[std::size_t(5 * (P - 1) + k)];
        int dr = 0, dc = 0;
        offsets(*square, refLeft, refTop, dr, dc);
        const int r = row + dr, c = column + dc;
        const Rect R = grid.RectCase(r, c);
        square->move(R.Left + grid.Left() - 2, R.Top + grid.Top() - 2);
        square->bringToFront();
        s.Plateau[std::size_t(r)][std::size_t(c)] = 5 * (P - 1) + k;
    }
    host_.playCue(Cue::Click2);
}

} // namespace tesk
