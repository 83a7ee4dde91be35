#pragma once

#include "platform/Colour.h"

#include <QString>
#include <array>

namespace tesk {

class GameHost;
class TTeskShape;

// One game in progress. Tables are indexed from 1, as the board and the pieces are numbered;
// index 0 of every table is unused.
//
// Invariants between operations: piece k is squares 5k-4..5k; NbMinos = 5 x NbPieces; pieces
// 1..NbPieces-1 are on the board, piece NbPieces too unless it waits in the tray (PiecePosee
// false); square n is named "TeskShape" followed by n and covers, when on the board, the one
// cell of Plateau that holds n; the palette button of a piece on the board is disabled.
struct GameState {
    static constexpr int PlateauRows = 20;
    static constexpr int PlateauColumns = 30;
    static constexpr int MaxMinos = 60;
    static constexpr int MaxPieces = 12;
    static constexpr int Free = 0;
    static constexpr int Blocked = -50;

    // 0 free, -50 blocked, 1..60 the number of the covering square.
    std::array<std::array<int, PlateauColumns + 1>, PlateauRows + 1> Plateau{};
    // The squares by number; null for an empty entry.
    std::array<TTeskShape*, MaxMinos + 1> Minos{};
    // Tray layout of the newest piece: 5 where it has a square.
    std::array<std::array<int, 6>, 6> Forme{};
    std::array<std::array<int, 6>, 6> FormeTemp{};
    // The palette button number (1..12) each piece came from; 0 for an empty entry.
    std::array<int, MaxPieces + 1> BoutonsPris{};
    Colour CouleurCourante = 0;
    int NbPieces = 0;
    int NbPiecesTotal = 12;
    int NbMinos = 0;
    int MinoDeplace = 0;
    int PieceDeplacee = 0;
    int MinoClique = 0;
    int PieceRetiree = 0;
    bool PiecePosee = true;
    QString NomMino;
    std::array<QString, MaxMinos + 1> NomsMinos;

    // The piece of a square number.
    static int pieceOf(int mino) { return (mino - 1) / 5 + 1; }
    void clearForms();
};

// Shows the progress in the first two panels of the status bar.
void AfficheProgression(const GameState& state, GameHost& host, int placed, int remaining);

} // namespace tesk
