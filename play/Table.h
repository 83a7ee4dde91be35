#pragma once

#include "model/Rules.h"
#include "platform/WindowlessControl.h"
#include "play/BoardView.h"
#include "play/Cue.h"

#include <array>
#include <functional>
#include <optional>

class QWidget;

namespace tesk {

class TTeskGrille;
class TTeskShape;

// The table on screen: the squares of the pieces and the board, kept in step with the model.
// Square n is the control Minos[n], named "TeskShape" followed by n. The drags and the
// take-backs start here and are turned from pixels into moves for the game; the table reads
// the position and changes only when told to follow the game.
class Table {
public:
    Table(const Rules& rules, TTeskGrille& grid, QWidget* parent);
    ~Table();

    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // The squares by number; null for an empty entry.
    std::array<TTeskShape*, Position::MaxMinos + 1> Minos{};

    // A move made on the table: a drop or a take-back, for the game to play or refuse.
    std::function<void(const Move&)> onMove;
    // A cue to sound: the grab of a square.
    std::function<void(Cue)> onCue;

    // Brings the squares and the board in line with the position after a change.
    void follow(const Change& change);
    // The cue of a change, if it sounds one.
    static std::optional<Cue> cueOf(const Change& change);

    // The handlers of the squares and of the grid.
    void ShapeStartDrag(WindowlessControl* Sender);
    void GrilleDragOver(WindowlessControl* Sender, WindowlessControl* Source, int X, int Y,
                        DragState State, bool& Accept);
    void GrilleDragDrop(WindowlessControl* Sender, WindowlessControl* Source, int X, int Y);
    void TeskShapeDblClick(WindowlessControl* Sender);

    // Whether every square shows its pentomino's letter, in the tray and on the board.
    void showLetters(bool shown);

    // A square grabbed, by the mouse or the keyboard: its cue sounds.
    void grab();

private:
    // Makes square n at its place in the tray, in its piece's colour.
    void DrawMinos(int n);
    void LibereMino(int n);
    // Throws away the squares of a piece waiting in the tray.
    void AnnulePiece(int piece);
    void TracePentaminos(const Change& change);
    void takeBack(const Change& change);
    void clear();
    // The number of a live square, or 0.
    int numberOf(const WindowlessControl* square) const;

    const Rules& rules_;
    TTeskGrille& grid_;
    QWidget* parent_;
    BoardView board_;
    // The board the grid is laid out for: a position restored on another board (a game opened
    // from a file) lays the grid out again.
    int shownBoard_ = startPuzzle;
    // The square grabbed, from the last drag-over check to the drop.
    int MinoDeplace = 0;
    bool letters_ = false;
};

} // namespace tesk
