#pragma once

#include "model/Nibbles.h"
#include "model/Position.h"
#include "model/PositionWords.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace tesk {

// The moves of one game, for undo and redo, back to its start however long it runs, and past a
// game opened in its place back into the game before. It holds the position it was last told
// of: each move recorded steps on from there, each undo and redo steps back and forth over the
// recorded ones.
//
// A step is kept as the few numbers of the position that it changed (`PositionWords`), each
// with how much it changed, packed in nibbles: some fifteen bytes a move, where the position is
// some thousands. Undo subtracts what redo adds, so both give back the very position recorded.
class History {
public:
    explicit History(const Position& start) { reset(start); }

    // A new game: nothing to undo or redo from `start`.
    void reset(const Position& start);
    // A move has led to `now`. It clears what was undone; a move that leaves the position as it
    // was is none.
    void record(const Position& now);
    // A move has led to `now` but is no step of its own, as a turn that leaves the piece as it
    // was: it joins the newest step done, or the start when none is. It clears what was undone,
    // which was measured from the position before it. A group whose moves are all such is no
    // step either; one with other moves is one step with them.
    void amend(const Position& now);
    // A whole position has been put in place of the game, as a file opened: one step like a
    // move, told apart from the moves so that undo and redo can say so (`undoOpens`).
    void open(const Position& now);

    // Both say how the history stands once the open group, if any, has ended, so that the
    // window can follow each move of a group.
    bool canUndo() const { return done_ > 0 || (pending_ && stepped_); }
    bool canRedo() const { return !pending_ && done_ < lengths_.size(); }
    // The position before the newest step, now the current one; only when canUndo(). Inside a
    // group, the moves it recorded so far become a step of their own first.
    const Position& undo();
    // The position after the step undone last, now the current one; only when canRedo().
    const Position& redo();
    const Position& current() const { return current_; }
    // Whether the step undo or redo would take is one that open() recorded.
    bool undoOpens() const { return done_ > 0 && !(pending_ && stepped_) && opens_[done_ - 1]; }
    bool redoOpens() const { return canRedo() && opens_[done_]; }

    // While a Group lives, the moves recorded are one step, undone and redone together, as
    // the several moves that lay one piece for the player. Groups inside a group belong to the
    // outermost one. A group that ends where it began records nothing and keeps what was undone.
    class Group {
    public:
        explicit Group(History& history) : history_(history) { ++history_.groups_; }
        ~Group() {
            if (--history_.groups_ == 0)
                history_.settle();
        }
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

    private:
        History& history_;
    };

private:
    void change(const Position& now);
    // Makes the moves since the last step one step, when they changed anything, or joins them
    // to the step before when none of them is a step of its own.
    void settle();
    // Walks the step that starts at nibble `from` forwards (redo) or backwards (undo) over words_.
    void walk(std::size_t from, std::size_t length, bool forwards);

    // The steps of the game in its order, end to end: those done, then those undone.
    Nibbles steps_;
    // How many nibbles each step takes.
    std::deque<std::uint16_t> lengths_;
    // Which steps open() recorded, one bit a step beside its length.
    std::vector<bool> opens_;
    // How many steps are done, and the nibble where they end; the next step is the one undone
    // last.
    std::size_t done_ = 0;
    std::size_t doneEnd_ = 0;
    // The position after the steps done, as words: where the next step is measured from.
    PositionWords words_{};
    Position current_;
    // How many groups are open, and whether their moves have changed the position so far.
    int groups_ = 0;
    bool pending_ = false;
    // Whether a move since the last step is a step of its own (recorded, not amended).
    bool stepped_ = false;
    // Whether the step under way puts a whole position in place.
    bool opening_ = false;
};

} // namespace tesk
