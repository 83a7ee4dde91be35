#include "play/Game.h"

#include "play/GameHost.h"
#include "play/GameState.h"

namespace tesk {

void Game::turn(Transform transform) {
    GameState& s = state_;
    const int N = s.NbPieces;
    s.NbMinos = 5 * N - 5;
    for (int i = 1; i <= 5; ++i)
        LibereMino(5 * N - 5 + i);
    // Every transform maps the 5 x 5 tray box onto itself about its centre cell; the squares
    // are created again row by row, so they are numbered in that order.
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j) {
            int from = 0;
            switch (transform) {
            case Transform::RotationPlus90:
                from = s.Forme[std::size_t(6 - j)][std::size_t(i)];
                break;
            case Transform::RotationMoins90:
                from = s.Forme[std::size_t(j)][std::size_t(6 - i)];
                break;
            case Transform::SymetrieH:
                from = s.Forme[std::size_t(6 - i)][std::size_t(j)];
                break;
            case Transform::SymetrieV:
                from = s.Forme[std::size_t(i)][std::size_t(6 - j)];
                break;
            }
            s.FormeTemp[std::size_t(i)][std::size_t(j)] = from;
            if (from == 5)
                DrawMinos(i, j);
        }
    s.Forme = s.FormeTemp;
    host_.playCue(Cue::Rot);
}

} // namespace tesk
