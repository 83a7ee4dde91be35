#pragma once

// Challenges: a board with some pieces given, the rest to place, and exactly one way to finish,
// made from a number so that the same number gives the same challenge everywhere.

#include "solver/Problem.h"
#include "solver/Solver.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tesk::solver {

// The levels, easiest first; each leaves a number of pieces to place.
enum class Level { Easy, Medium, Hard, Expert };
inline constexpr int LevelCount = 4;
inline constexpr std::array<int, LevelCount> piecesLeftAt = {3, 5, 7, 9};

constexpr int piecesLeft(Level level) {
    return piecesLeftAt[std::size_t(level)];
}
// Whether a board that takes `pieces` pieces can have that level: one piece given at least.
constexpr bool allows(int pieces, Level level) {
    return piecesLeft(level) < pieces;
}

// The numbers a challenge has: typed, drawn, or today's.
inline constexpr std::uint32_t FirstNumber = 1;
inline constexpr std::uint32_t LastNumber = 99999;
// The same number for everyone on that day of the Gregorian calendar.
std::uint32_t dailyNumber(int year, int month, int day);

struct Challenge {
    // The pieces given, each a Move::Place, in palette order.
    std::vector<Move> given;
    // The nodes of a plain search from the first free cell in reading order, placement after
    // placement, through every way on from the given pieces: how much a player must weigh.
    std::uint64_t difficulty = 0;
};

struct Made {
    std::optional<Challenge> challenge;
    bool cancelled = false;
};

// The challenge of that number that leaves `left` of the board's pieces to place, its one
// completion counted by the solver; none when the board has no such challenge (or none that
// the maker finds within its fixed number of tries). The board's own placed pieces stay, and
// are not among those given. The same answer on every machine.
Made makeChallenge(const Problem& board, int left, std::uint32_t number,
                   const Cancel* cancel = nullptr);

// The board with the challenge's pieces placed on it.
Problem withGiven(const Problem& board, const std::vector<Move>& given);

// The difficulty of completing a problem, as Challenge::difficulty measures it.
std::uint64_t difficultyOf(const Problem& problem);

// A challenge as the game plays it, the same in the game and in tesk-solve: made on the empty
// board of a position (any pieces on it left out), and its start, a new game on that board with
// the pieces given. Throws NoTiling for a board that no choice of pieces fills.
struct GameChallenge {
    Made made;
    std::optional<Position> start;
};
GameChallenge makeChallenge(const Position& board, int left, std::uint32_t number,
                            const Cancel* cancel = nullptr);
// The empty board of a position's puzzle or own board.
Position emptyBoardOf(const Position& position);

} // namespace tesk::solver
