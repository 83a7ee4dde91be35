#pragma once

#include "model/History.h"
#include "model/Move.h"
#include "model/Rules.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace tesk {

// One game: the rules and the history together, and the only way to change either. It takes a
// move or a group of moves, checks them, plays them, records them for undo, and reports every
// change it made, in order, to the one that follows the game (the window).
class Game {
public:
    Game() = default;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const Position& position() const { return rules_.position(); }
    // The queries of the rules; the moves go through play().
    const Rules& rules() const { return rules_; }
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    // Whether undo or redo would take back or play again a whole position started as a step.
    bool undoesOpening() const { return history_.undoOpens(); }
    bool redoesOpening() const { return history_.redoOpens(); }

    // Called with every change the game makes, in order; a group's changes but its last come
    // with endsStep false.
    std::function<void(const Change&)> onChange;

    // Plays one move: a refused move changes nothing and says why. A placement is laid with
    // the player's moves, as one step of the history.
    Change play(const Move& move);
    // Plays moves as one step of the history, which one undo takes back. They are played on a
    // copy of the rules first, each checked once there: if any is refused, none is played.
    // Returns the last change, or the first refusal.
    Change play(const std::vector<Move>& moves);
    Change play(std::initializer_list<Move> moves) { return play(std::vector<Move>(moves)); }

    Change undo();
    Change redo();
    // A game from a whole position, as it stands. As a step, it replaces the game as one step
    // that undo takes back to the game as it was (a file opened, a board of the editor played);
    // else it is a new game, with nothing to undo from there.
    enum class Start { Afresh, AsAStep };
    Change start(const Position& position, Start how = Start::Afresh);

private:
    // Brings the rules to a position that a move played on the copy left, records it, reports
    // the move's change.
    void commit(const Change& change, const Position& after);
    // Goes back or forth to a position the history kept.
    Change back(const Position& kept);
    void report(const Change& change);

    Rules rules_;
    History history_{rules_.position()};
};

} // namespace tesk
