#include "model/Move.h"

#include "model/Pieces.h"

namespace tesk {

Move Move::place(int button, const PieceCells& cells) {
    return place(button, orientationIndex(button, cells), anchorOf(cells));
}

PieceCells Move::cells() const {
    if (button < 1 || button > PieceCount || orientation < 0 || orientation > 7)
        return {};
    return cellsAt(button, orientation, cell);
}

const char* reasonOf(Refusal why) {
    switch (why) {
    case Refusal::None:
        return "allowed";
    case Refusal::Unavailable:
        return "the piece is not in play";
    case Refusal::NoRoom:
        return "every piece is out";
    case Refusal::NothingToTurn:
        return "no piece waits in the tray";
    case Refusal::NoSuchPiece:
        return "no such piece in play";
    case Refusal::NotOnBoard:
        return "the piece is not on the board";
    case Refusal::DoesNotFit:
        return "the piece does not fit there";
    case Refusal::NotItsShape:
        return "not the piece's shape";
    case Refusal::PuzzlesLocked:
        return "a piece has been taken since the new game";
    case Refusal::NoSuchPuzzle:
        return "no such puzzle";
    case Refusal::Given:
        return "the piece is given by the challenge";
    }
    return "refused";
}

} // namespace tesk
