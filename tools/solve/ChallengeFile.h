#pragma once

#include "tools/solve/Options.h"

#include "model/Position.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tesk::cli {

// The challenge the options name, as the game makes it.
struct ChallengeAnswer {
    // The puzzle's caption or the file name, and the puzzle's item (empty for a file).
    std::string name;
    std::string item;
    std::uint32_t number = 0;
    int left = 0;
    // Its start, and that start as the game saves it; none when there is no such challenge,
    // and why.
    std::optional<Position> start;
    std::string file;
    std::string why;
    std::uint64_t difficulty = 0;
    double elapsedMs = 0;
};

// The board of --puzzle or of the file of --board (its placed pieces left out), and its
// challenge. Throws solver::BadInput for input that is no board.
ChallengeAnswer makeChallenge(const Options& options);

} // namespace tesk::cli
