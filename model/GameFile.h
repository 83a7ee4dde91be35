#pragma once

#include "model/BoardFile.h"
#include "model/Position.h"

#include <optional>
#include <string>
#include <string_view>

namespace tesk {

// A game in a board file: the board, the pieces in play and the pieces placed. A piece waiting
// in the tray is not on the board, so the file has it back in the palette.
// `comment`, when given, is the file's comment line in place of the plain one.
std::string gameFileOf(const Position& position, std::string_view comment = {});

// The position a board file opens as: a new game on its board (the puzzle of the catalogue
// when it is one, else an own board), then its pieces laid as a player lays them, one after
// the other in reading order of their first squares. Or the first fault: the reader's, or a
// board with nothing to play (every cell blocked, free cells that the pieces left do not cover
// in number, no room for one more own board).
struct GameRead {
    std::optional<Position> position;
    FileFault fault;
};
GameRead openGameFile(std::string_view text);
GameRead gameOf(const BoardFile& file);

// A new game on a board of the player's own, as the board editor makes it; empty when the
// board cannot be played (see gameOf).
std::optional<Position> newGameOn(int rows, int columns, const std::vector<Cell>& blocked,
                                  std::uint16_t pieces);

} // namespace tesk
