#pragma once

#include "model/Position.h"

#include <string>

namespace tesk::test {

// The letter on each cell of a board in reading order, '.' and '#' as a board file writes them:
// what the eye sees, whatever the squares' numbers.
std::string shownCells(const Position& p);

} // namespace tesk::test
