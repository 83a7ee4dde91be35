#pragma once

#include "model/Position.h"

#include <array>
#include <cstdint>

namespace tesk {

// A position as one row of numbers, laid out so that two positions a move apart differ in few
// numbers, and by little: the history keeps only those differences.
//
// Every field is one number, but two are kept relative to the squares: a cell of Plateau that
// holds the number of the square standing on it reads 0, and so does a cell of Forme under a
// square of the tray piece; each square after the first of its piece is kept as its offset from
// that first square. A drop then changes only the first square's cell, and a turn only offsets
// inside the tray. The numbers are unsigned and wrap, so any position reads back exactly, one
// whose squares and cells disagree too.
using PositionWords =
    std::array<std::uint32_t, 7 + (Position::MaxPieces + 1) + 6 * 6 + 2 * (Position::MaxMinos + 1) +
                                  (Position::PlateauRows + 1) * (Position::PlateauColumns + 1)>;

PositionWords wordsOf(const Position& p);
Position positionOf(const PositionWords& words);

} // namespace tesk
