#pragma once

#include "tools/solve/Answer.h"
#include "tools/solve/Board.h"
#include "tools/solve/ChallengeFile.h"

#include <optional>
#include <ostream>
#include <string>

namespace tesk::cli {

// The answer as a person reads it: letter grids separated by blank lines, the counts, yes or
// no, or the hinted piece and the board with it.
void printText(const Answer& answer, std::ostream& out);

// The board and the answer as one JSON object.
void printJson(const Board& board, const Answer& answer, std::ostream& out);

// Whatever was written to `out` flushed: nothing when it all went out, else why it did not (a
// full disk, a closed standard output). The reason is errno's: clear it before the first write.
std::optional<std::string> lostOutput(std::ostream& out);

// A challenge as one JSON object: its board, number, pieces left, given pieces, difficulty,
// grid and game file, or why there is none.
void printChallengeJson(const ChallengeAnswer& answer, std::ostream& out);

// A refusal as JSON, in place of the answer: {"error": message}.
void printJsonError(const std::string& message, std::ostream& out);

} // namespace tesk::cli
