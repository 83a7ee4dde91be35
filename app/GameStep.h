#pragma once

#include "model/Move.h"
#include "model/Position.h"

#include <variant>
#include <vector>

namespace tesk {

struct UndoStep {};
struct RedoStep {};
// A whole position that begins a game of its own, with nothing to undo before it: a challenge.
struct FreshStart {
    Position position;
};

// Every way into the game, each one step of its history: a move; moves laid as one (a piece
// laid by its take, turns and drop, a whole solution); undo; redo; a whole position in place
// of the game (a file opened, a board of the editor), which undo takes back to the game before;
// or a fresh start.
using GameStep = std::variant<Move, std::vector<Move>, UndoStep, RedoStep, Position, FreshStart>;

// Who sends a step: the assistant's own pieces leave its solving going; a solution the player
// finds is one the player's own moves complete, not the assistant's or a Tools window's.
enum class StepFrom { Player, Assistant, Tools };

} // namespace tesk
