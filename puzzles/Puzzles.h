#pragma once

#include "puzzles/PuzzleCatalogue.h"

namespace tesk {

class GameHost;
struct GameState;

// The boards: choosing a puzzle, and blocking its cells in the grid and on the game state.
class Puzzles {
public:
    Puzzles(GameState& state, GameHost& host);

    Puzzles(const Puzzles&) = delete;
    Puzzles& operator=(const Puzzles&) = delete;

    // Blocking cells: a hole in the grid and -50 in Plateau.
    void Vide(int row, int column);
    void VideRect(int row1, int column1, int row2, int column2);
    void Carre(int a, int b);
    void Carres(std::span<const Block> blocks);
    void Carres3(std::span<const Block> blocks);
    void Trous7x11();
    void TrousEllipse();
    void TrousCircle();

    // Restoring the current puzzle's blocked cells after a new game, from the check marks.
    void ReappliqueMarques();
    void ReappliqueTrous();
    void ReappliqueTriplication();

    void DecochePuzzles();
    void select(const PuzzleEntry& puzzle);

private:
    void applyHoles(const PuzzleEntry& puzzle);
    void markBlackCells(const PuzzleEntry& puzzle);
    void blockBlackCells(const PuzzleEntry& puzzle);

    GameState& state_;
    GameHost& host_;
};

} // namespace tesk
