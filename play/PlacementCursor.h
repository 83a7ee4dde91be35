#pragma once

#include "model/Rules.h"

class QWidget;

namespace tesk {

class CellOutline;
class TTeskGrille;

// The keyboard's placement cursor: the cell of the board where a piece's lead square would go
// (its first square in reading order), shown as the piece's outline on the cells it would
// cover. It places the piece in the tray, or moves a placed piece that it has picked up;
// nothing moves until the rules take the drop.
//
// The cursor keeps the whole piece on the rectangle of the board the grid shows, so that every
// cell it would cover shows; only a piece longer than the board is that way sticks out, right
// or below.
class PlacementCursor {
public:
    // The outline of a cell that the piece may cover, and of one that it may not.
    static constexpr Colour fitColour = 0x00ff00;
    static constexpr Colour clashColour = 0xff0000;

    PlacementCursor(const Rules& rules, TTeskGrille& grid, QWidget* parent);
    ~PlacementCursor();

    PlacementCursor(const PlacementCursor&) = delete;
    PlacementCursor& operator=(const PlacementCursor&) = delete;

    bool active() const { return piece_ != 0; }
    // The piece it places or moves, 0 when off; whether that piece was picked up from the board.
    int piece() const { return piece_; }
    bool holdsPlacedPiece() const { return active() && piece_ != rules_.position().trayPiece(); }
    // The lead square and the cell it would go to.
    int square() const { return rules_.leadSquare(piece_); }
    Cell cell() const { return cell_; }
    bool fits() const { return rules_.fits(square(), cell_); }

    // On the piece in the tray, at the first cell where it fits, or else at the first cell.
    void placeTrayPiece();
    // On a placed piece, where it stands.
    void pickUp(int piece);
    // One cell on; refused (false) where the piece would leave the board.
    bool move(int dRow, int dColumn);
    // The piece has turned in the tray: its outline again, kept on the board, and moved to the
    // nearest cell where the turned piece fits when it no longer fits where it was.
    void follow();
    void end();
    // The outline off while the cursor stays where it is, as while the mouse has the table, and
    // on again; whether it shows.
    void hide();
    void reveal();
    bool shown() const { return active() && !hidden_; }

private:
    // The cells of the board's rectangle where the lead square keeps the piece on it.
    struct Range {
        Cell first;
        Cell last;
    };
    Range range() const;
    // The cell nearest to the cursor's where the piece fits, the first in reading order of
    // those as near; none when it fits nowhere.
    std::optional<Cell> nearestFit() const;
    void show();

    const Rules& rules_;
    TTeskGrille& grid_;
    CellOutline* outline_;
    int piece_ = 0;
    Cell cell_;
    bool hidden_ = false;
};

} // namespace tesk
