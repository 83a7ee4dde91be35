#pragma once

#include "model/Move.h"
#include "model/Pieces.h"
#include "model/Position.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace tesk {

// What a move changed, for the view to follow; kind None when the move was refused, and why.
struct Change {
    enum class Kind { None, Took, Turned, Dropped, TookBack, NewGame, Selected, Restored };
    Kind kind = Kind::None;
    // The piece taken, turned, dropped or taken back.
    int piece = 0;
    // Took: the piece waiting in the tray was thrown away, and the new one has its number.
    bool replaced = false;
    // Dropped: the piece was the newest, so the drop committed it.
    bool committed = false;
    // TookBack: how many pieces there were before.
    int piecesBefore = 0;
    Refusal refused = Refusal::None;
    // False for a move inside a group of moves that is one step of the game (the moves that lay
    // one piece), but for the group's last.
    bool endsStep = true;

    explicit operator bool() const { return kind != Kind::None; }
};

// The rules of the game over one position. Every move is checked first: a refused move changes
// nothing and reports Kind::None with the reason. Queries sit beside the moves they guard.
// Outside the model a position is moved on by after() below, or by the one Game.
class Rules {
public:
    // The position at start: the first puzzle shown, nothing taken.
    Rules();
    explicit Rules(const Position& position) : p_(position) {}

    const Position& position() const { return p_; }

    // Whether palette button k (1..12) can be used: the puzzle allows its piece and no piece on
    // the board came from it.
    bool isAvailable(int button) const;
    bool canTake(int button) const;
    // Whether a piece waits in the tray, to be turned or mirrored.
    bool canTurn() const;
    bool canChoosePuzzle() const { return !p_.puzzlesLocked; }
    // Whether the piece of `square`, held by that square, fits with the square on `target`:
    // each of its squares on a free board cell or on one of its own.
    bool fits(int square, Cell target) const;
    bool canTakeBack(int square) const;
    // The cells the piece of `square` would cover with that square on `target`, in square
    // order; they may lie off the board.
    std::array<Cell, 5> cellsCovered(int square, Cell target) const;
    // Whether the piece of `square` may cover `cell`: a free cell of the board or one of its own.
    bool isOpenFor(int square, Cell cell) const;
    // The square of a live piece that stands first in reading order, in the tray or on the board:
    // the one a placement on the board is measured from.
    int leadSquare(int piece) const;
    // The first cell of the board, in reading order, on which `square` fits.
    std::optional<Cell> firstFit(int square) const;
    // The moves of a player holding `square` of this position: its drop on `target`, the
    // take-back of its piece, naming the piece by its button. For a square not in play, moves
    // that name no piece, which the rules refuse.
    Move dropOf(int square, Cell target) const;
    Move takeBackOf(int square) const;

    // Whether the move can be played from here, or why not.
    Refusal canPlay(const Move& move) const;
    // The palette button of the given piece a move runs into: the piece it would move or take
    // back, else the first under a cell it would cover; 0 for none.
    int givenIn(const Move& move) const;
    // Plays the move, checked once, or changes nothing when it is refused. A placement is laid
    // with the player's moves (see movesToLay); the change is its drop's. `played` is called with
    // the change of each move played, position() as that move left it.
    Change play(const Move& move, const std::function<void(const Change&)>& played = {});
    // The moves that lay a placement as a player would: take its piece from the palette unless
    // it waits in the tray, turn it the fewest times until it has the placement's shape, drop
    // it. Empty when the placement is refused.
    std::vector<Move> movesToLay(const Move& place) const;

    // Goes back or forth to a position of the same game, one that the history kept.
    Change restore(const Position& position);

private:
    using Laid = std::function<void(const Move&, const Change&)>;
    // Lays a placement that canPlay took, move by move, each told with its change.
    void lay(const Move& place, const Laid& each);
    // One move that canPlay took, other than a placement.
    Change apply(const Move& move);
    Change take(int button);
    Change turn(Transform transform);
    Change drop(int square, Cell target);
    Change takeBack(int piece);
    Change newGame();
    Change select(int puzzle);
    void clearCellsOf(int piece);

    Position p_;
};

// The position after a move, or after moves played in turn; nothing when the rules refuse one.
// The position given is left as it is. Move::select gives a new game of a puzzle from any
// position whose choice is open, Position{} among them.
std::optional<Position> after(const Position& position, const Move& move);
std::optional<Position> after(const Position& position, const std::vector<Move>& moves);

// A challenge's start: the placements laid on a position in turn, each then given, never to be
// taken back or moved; like a new game, it leaves the choice of puzzle open while no other piece
// is taken. Nothing when the rules refuse one.
std::optional<Position> withGiven(const Position& position, const std::vector<Move>& given);

} // namespace tesk
