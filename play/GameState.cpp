/*
 * Empties the tray layouts and writes the progress texts to the status bar.
 */
#include "play/GameState.h"

#include "play/GameHost.h"

namespace tesk {

void GameState::clearForms() {
    for (auto& row : Forme)
        row.fill(0);
    for (auto& row : FormeTemp)
        row.fill(0);
}

// The counts come from the caller because NbPieces includes a piece still waiting in the tray,
// which is not yet placed.
void AfficheProgression(const GameState& state, GameHost& host, int placed, int remaining) {
    const QString total = QString::number(state.NbPiecesTotal);
    host.setStatusText(0, QStringLiteral("Pièces placées : ") + QString::number(placed) +
                              QStringLiteral(" / ") + total);
    host.setStatusText(1, QStringLiteral("Pièces réstantes : ") + QString::number(remaining) +
                              QStringLiteral(" / ") + total);
}

} // namespace tesk
