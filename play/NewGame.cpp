/*
 * Puts the game back to its start: squares disposed of, counters and tables cleared, palette
 * buttons and puzzle items enabled, then the current puzzle's own restrictions applied on top.
 */
#include "play/Game.h"

#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "play/GameHost.h"
#include "play/GameState.h"
#include "play/PieceCatalogue.h"
#include "puzzles/PuzzleCatalogue.h"
#include "puzzles/Puzzles.h"

namespace tesk {

void Game::Nouveau1Click() {
    GameState& s = state_;
    host_.grid().Efface();
    puzzles_.ReappliqueMarques();
    // Runs before NbPieces is reset, as that bounds the loop; the squares are deleted later, so
    // their pointers are dropped right after.
    for (int i = 1; i <= 5 * s.NbPieces; ++i)
        if (s.Minos[std::size_t(i)])
            s.Minos[std::size_t(i)]->dispose();
    s.Minos.fill(nullptr);
    s.PieceRetiree = 0;
    s.MinoClique = 0;
    s.PieceDeplacee = 0;
    s.NbPieces = 0;
    s.MinoDeplace = 0;
    s.NbMinos = 0;
    s.PiecePosee = true;
    AfficheProgression(s, host_, 0, s.NbPiecesTotal);
    for (const PuzzleEntry& puzzle : puzzleCatalogue)
        host_.setControlEnabled(puzzle.item, true);
    for (const PieceEntry& piece : pieceCatalogue)
        host_.setControlEnabled(piece.button, true);
    setTurningEnabled(false);
    // Must follow the loop that enables every palette button, or its disabling would be undone.
    ReappliqueBoutons();
    for (auto& row : s.Plateau)
        row.fill(GameState::Free);
    puzzles_.ReappliqueTrous();
    puzzles_.ReappliqueTriplication();
    s.clearForms();
    s.BoutonsPris.fill(0);
}

void Game::ReappliqueBoutons() {
    // Two independent tests: the board of six pieces keeps only its own six buttons.
    for (const char* item : {"N5x6", "N5x62"})
        if (host_.isItemChecked(item))
            for (int button : findPuzzle(item)->disabled)
                host_.setControlEnabled(pieceOfButton(button).button, false);
}

} // namespace tesk
