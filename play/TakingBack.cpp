#include "play/Game.h"

#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "platform/ComponentNames.h"
#include "play/GameHost.h"
#include "play/GameState.h"
#include "play/PieceCatalogue.h"

namespace tesk {

void Game::TeskShapeDblClick(WindowlessControl* Sender) {
    GameState& s = state_;
    const int N = s.NbPieces;
    for (int i = 1; i <= GameState::MaxMinos; ++i)
        if (s.Minos[std::size_t(i)] && s.Minos[std::size_t(i)] == Sender)
            s.MinoClique = i;
    for (int k = 1; k <= GameState::MaxPieces; ++k)
        if (5 * k - 4 <= s.MinoClique && s.MinoClique <= 5 * k)
            s.PieceRetiree = k;
    const int R = s.PieceRetiree;
    if (R == N && !s.PiecePosee)
        return; // the piece in the tray cannot be taken back

    const TTeskGrille& grid = host_.grid();
    for (int r = 1; r <= grid.Lignes(); ++r)
        for (int c = 1; c <= grid.Colonnes(); ++c) {
            int& cell = s.Plateau[std::size_t(r)][std::size_t(c)];
            if (5 * R - 4 <= cell && cell <= 5 * R)
                cell = GameState::Free;
        }
    for (QString& name : s.NomsMinos)
        name.clear();
    for (int i = 5 * R - 4; i <= 5 * N - 5; ++i)
        s.NomsMinos[std::size_t(i)] = s.Minos[std::size_t(i)]->objectName();
    // The double-clicked square is among these: it is only hidden now and deleted once its
    // event has returned; nothing here touches it again.
    for (int i = 5 * R - 4; i <= 5 * R; ++i)
        s.Minos[std::size_t(i)]->dispose();
    for (int i = 5 * R + 1; i <= 5 * N; ++i)
        s.Minos[std::size_t(i - 5)] = s.Minos[std::size_t(i)];
    for (int i = 5 * N - 4; i <= 5 * N; ++i)
        s.Minos[std::size_t(i)] = nullptr;
    for (int r = 1; r <= grid.Lignes(); ++r)
        for (int c = 1; c <= grid.Colonnes(); ++c) {
            int& cell = s.Plateau[std::size_t(r)][std::size_t(c)];
            if (cell > 5 * R)
                cell -= 5;
        }
    // Each name is free when given: the first five were the destroyed squares', and each later
    // one was given up five steps earlier.
    for (int i = 5 * R - 4; i <= 5 * N - 5; ++i)
        setComponentName(s.Minos[std::size_t(i)], s.NomsMinos[std::size_t(i)]);
    s.NbPieces = N - 1;
    s.NbMinos = 5 * s.NbPieces;
    const int placed = s.PiecePosee ? s.NbPieces : s.NbPieces - 1;
    AfficheProgression(s, host_, placed, s.NbPiecesTotal - placed);
    host_.setControlEnabled(pieceOfButton(s.BoutonsPris[std::size_t(R)]).button, true);
    for (int j = 2; j <= GameState::MaxPieces; ++j)
        if (j > R)
            s.BoutonsPris[std::size_t(j - 1)] = s.BoutonsPris[std::size_t(j)];
    host_.playCue(Cue::Suppr);
}

} // namespace tesk
