#pragma once

#include "model/Cell.h"
#include "model/Geometry.h"

#include <cstdint>

namespace tesk {

// One move of the game, as the player makes it or the solver answers it. Every way into the
// game is one of these: the mouse, the keys, the menus, the hint and solving.
struct Move {
    enum class Kind : std::uint8_t {
        // Take the piece of a palette button into the tray.
        Take,
        // Turn or mirror the piece in the tray.
        Turn,
        // Put a held square on a board cell, the rest of its piece around it: the piece waiting
        // in the tray, or a placed piece moved.
        Drop,
        // Take a placed piece back to the palette.
        TakeBack,
        NewGame,
        // Choose another puzzle, while no piece has been taken.
        Select,
        // A piece in one of its orientations at a cell, as the solver answers: laid with the
        // player's own moves (take, turns, drop).
        Place,
    };

    Kind kind = Kind::NewGame;
    // Take, Place: the palette button, 1..12. Drop, TakeBack: the piece, by the button it was
    // taken from: at most one live piece has each, and it keeps it while the squares are
    // numbered again around it.
    int button = 0;
    // Turn.
    Transform transform = Transform::RotationPlus90;
    // Drop: the square held, 1..5 within its piece (square 5k-5+held of piece k).
    int held = 0;
    // Drop: the board cell the held square goes to. Place: the piece's first cell in reading
    // order.
    Cell cell{};
    // Place: 0..7, mirrored or not then turned clockwise by quarter turns (4 x mirrored +
    // quarter turns), the first of the eight with the placement's shape.
    int orientation = 0;
    // Select: the puzzle's catalogue index.
    int puzzle = 0;

    static constexpr Move take(int button) { return {Kind::Take, button}; }
    static constexpr Move turn(Transform t) { return {Kind::Turn, 0, t}; }
    static constexpr Move drop(int button, int held, Cell to) {
        return {Kind::Drop, button, Transform::RotationPlus90, held, to};
    }
    static constexpr Move takeBack(int button) { return {Kind::TakeBack, button}; }
    static constexpr Move newGame() { return {}; }
    static constexpr Move select(int puzzle) {
        return {Kind::Select, 0, Transform::RotationPlus90, 0, {}, 0, puzzle};
    }
    static constexpr Move place(int button, int orientation, Cell anchor) {
        return {Kind::Place, button, Transform::RotationPlus90, 0, anchor, orientation};
    }
    // The placement of a piece on five cells; orientation -1 when they are not its shape.
    static Move place(int button, const PieceCells& cells);

    // A placement's five cells, in reading order.
    PieceCells cells() const;

    friend constexpr bool operator==(const Move&, const Move&) = default;
};

// Why the rules refuse a move; None when they take it.
enum class Refusal : std::uint8_t {
    None,
    // Take: the puzzle does not use the piece, or it is on the board.
    Unavailable,
    // Take: twelve pieces are out.
    NoRoom,
    // Turn: no piece waits in the tray.
    NothingToTurn,
    // Drop, TakeBack: no live piece from that button; Drop: or no such square of it.
    NoSuchPiece,
    // TakeBack: the piece waits in the tray.
    NotOnBoard,
    // Drop, Place: a cell is off the board, blocked or covered.
    DoesNotFit,
    // Place: cells that are not the piece's shape.
    NotItsShape,
    // Select: a piece has been taken since the last new game.
    PuzzlesLocked,
    NoSuchPuzzle,
    // Drop, TakeBack: the piece is given by a challenge; Drop, Place: or a cell is under one.
    Given,
};

// A short English phrase for a refusal, for messages and tests.
const char* reasonOf(Refusal why);

} // namespace tesk
