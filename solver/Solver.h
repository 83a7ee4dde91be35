#pragma once

#include "solver/Problem.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tesk::solver {

// Asked from any thread; a search under way notices within a fraction of a millisecond and
// returns with `cancelled` set.
class Cancel {
public:
    void request() { requested_.store(true, std::memory_order_relaxed); }
    bool requested() const { return requested_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> requested_{false};
};

// A completion: the pieces added to the problem's board, each a Move::Place, in the order the
// search laid them.
using Solution = std::vector<Move>;

struct Counts {
    std::uint64_t all = 0;
    // Up to the board's own symmetries: the rotations and mirrors that map its cells, its
    // blocked cells and its placed pieces onto themselves.
    std::uint64_t distinct = 0;
    bool cancelled = false;
};

struct Found {
    std::optional<Solution> solution;
    bool cancelled = false;
};

struct Answer {
    bool yes = false;
    bool cancelled = false;
};

struct Hint {
    std::optional<Move> placement;
    bool cancelled = false;
};

// Every answer may throw std::bad_alloc when its tables do not fit in memory, a count or a
// listing on a large board most of all; none leaves a thread running when it does. Threads that
// the system refuses to start are done without: the answers stay the same.

Answer exists(const Problem& problem, const Cancel* cancel = nullptr);
// The first completion the search finds; with a `preferred` piece (a palette button), the first
// one that uses it when there is any.
Found first(const Problem& problem, const Cancel* cancel = nullptr, int preferred = 0);
Counts count(const Problem& problem, int threads = 1, const Cancel* cancel = nullptr);
// Which completions enumerate hands out: every one, or one of each class of completions that
// the board's symmetries map onto each other.
enum class Which { All, Distinct };

// Calls `each` for every completion until it returns false; returns false when stopped that
// way or cancelled, true when every completion was seen.
bool enumerate(const Problem& problem, const std::function<bool(const Solution&)>& each,
               const Cancel* cancel = nullptr, Which which = Which::All);
// The same on `threads` threads, each completion handed out with the number of completions its
// class holds (Which::Distinct; their sum is every completion) or 1 (Which::All). `each` is
// called on the calling thread, in the same order on any number of threads.
bool enumerate(const Problem& problem,
               const std::function<bool(const Solution&, std::uint64_t)>& each, int threads,
               const Cancel* cancel = nullptr, Which which = Which::All);
// One placement of one piece that belongs to a completion, the same one every time for the
// same problem: that of the `preferred` piece in first(problem, cancel, preferred) when it
// uses the piece, else that of the piece covering the first free cell in reading order; none
// for a full board, which is complete as it stands.
Hint hint(const Problem& problem, int preferred = 0, const Cancel* cancel = nullptr);

// The number of rotations and mirrors that map the board onto itself (1 to 8).
int symmetries(const Problem& problem);

} // namespace tesk::solver
