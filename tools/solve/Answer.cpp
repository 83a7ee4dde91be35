#include "tools/solve/Answer.h"

#include "solver/SolutionNames.h"

#include <algorithm>
#include <chrono>

namespace tesk::cli {

bool Answer::solvable() const {
    switch (mode) {
    case Mode::First:
    case Mode::All:
        return !solutions.empty();
    case Mode::Count:
        return all > 0;
    case Mode::Exists:
        return exists;
    case Mode::Hint:
        return hint.has_value() || complete;
    case Mode::Challenge:
        break;
    }
    return false;
}

Answer solve(const Board& board, const Options& o) {
    const solver::Problem& problem = board.problem;
    Answer a;
    a.mode = o.mode;
    a.threads = o.threads;
    const auto start = std::chrono::steady_clock::now();
    if (!board.noTiling.empty()) {
        // Nothing to search: the answer is none, and no class of solutions either.
        if (o.mode == Mode::Count || o.distinct)
            a.distinct = 0;
        return a;
    }
    switch (o.mode) {
    case Mode::First:
        if (const solver::Found f = solver::first(problem); f.solution)
            a.solutions.push_back(problem.grid(*f.solution));
        break;
    case Mode::All: {
        // With --distinct, every solution is counted from the classes of those printed.
        const std::optional<solver::SolutionNames> names =
            o.numbered ? std::optional(solver::SolutionNames(problem)) : std::nullopt;
        std::vector<std::vector<std::uint8_t>> named;
        solver::enumerate(
            problem,
            [&](const solver::Solution& s, std::uint64_t classSize) {
                if (names)
                    named.push_back(names->pack(s));
                else
                    a.solutions.push_back(problem.grid(s));
                a.all += classSize;
                return true;
            },
            o.threads, nullptr, o.distinct ? solver::Which::Distinct : solver::Which::All);
        if (names) {
            std::sort(named.begin(), named.end());
            for (const std::vector<std::uint8_t>& name : named)
                a.solutions.push_back(names->grid(name.data()));
            a.numbered = true;
        }
        if (o.distinct)
            a.distinct = a.solutions.size();
        break;
    }
    case Mode::Count: {
        const solver::Counts c = solver::count(problem, o.threads);
        a.all = c.all;
        a.distinct = c.distinct;
        break;
    }
    case Mode::Exists:
        a.exists = solver::exists(problem).yes;
        break;
    case Mode::Hint:
        a.hint = solver::hint(problem).placement;
        // A full board needs no hint: it is shown as it stands.
        a.complete = problem.freeCells() == 0;
        if (a.hint || a.complete)
            a.hintGrid = problem.grid(a.hint ? solver::Solution{*a.hint} : solver::Solution{});
        break;
    case Mode::Challenge: // answered by ChallengeFile.h
        break;
    }
    a.elapsedMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return a;
}

} // namespace tesk::cli
