#pragma once

#include "platform/Colour.h"
#include "platform/WindowlessControl.h"

namespace tesk {

class GameHost;
class Puzzles;
class TTeskShape;
struct GameState;

// The player's moves on the game state: taking a piece from the palette, turning and mirroring
// it in the tray, dragging pieces onto the board, taking them back, and a new game.
class Game {
public:
    Game(GameState& state, GameHost& host, Puzzles& puzzles);

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Taking a piece.
    void BoutonClick(int button);
    void TracePentaminos(int R1, int C1, int R2, int C2, int R3, int C3, int R4, int C4, int R5,
                         int C5, Colour Color);
    void DrawMinos(int row, int column);
    void AnnulePiece();
    void LibereMino(int n);
    void PieceSortie();

    // Turning and mirroring the piece in the tray.
    enum class Transform { RotationPlus90, RotationMoins90, SymetrieH, SymetrieV };
    void turn(Transform transform);

    // Dragging.
    void ShapeStartDrag(WindowlessControl* Sender);
    void GrilleDragOver(WindowlessControl* Sender, WindowlessControl* Source, int X, int Y,
                        DragState State, bool& Accept);
    void GrilleDragDrop(WindowlessControl* Sender, WindowlessControl* Source, int X, int Y);

    // Taking a piece back.
    void TeskShapeDblClick(WindowlessControl* Sender);

    // New game.
    void Nouveau1Click();
    void ReappliqueBoutons();

private:
    void setTurningEnabled(bool enabled);
    // The cell offsets of square s from the reference square, from their pixel positions.
    void offsets(const TTeskShape& s, int refLeft, int refTop, int& dr, int& dc) const;

    GameState& state_;
    GameHost& host_;
    Puzzles& puzzles_;
};

} // namespace tesk
