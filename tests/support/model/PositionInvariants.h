#pragma once

#include "model/Position.h"

#include <string>

namespace tesk::test {

// Everything that must hold of a game position between two moves, whatever the moves were: the
// counters, Plateau against the squares' cells, the tray against Forme, BoutonsPris, each piece
// in its pentomino's shape, the numbering of the squares. Empty when all holds; otherwise one
// line per violation.
std::string positionViolations(const Position& p);

} // namespace tesk::test
