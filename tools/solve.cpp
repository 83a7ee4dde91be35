// tesk-solve: the game's solver on the command line, for one of its puzzles or a board given as
// a text grid. Exit status 0 when a solution exists, 1 when none does (a board that cannot be
// tiled at all among them), 2 for input that is no board or options that make no sense.
#include "tools/solve/Answer.h"
#include "tools/solve/Board.h"
#include "tools/solve/Options.h"
#include "tools/solve/Print.h"

#include "solver/Text.h"

#include <iostream>

int main(int argc, char* argv[]) {
    using namespace tesk::cli;
    // Every message repeats outside text (file names, arguments, the grid's characters): shown
    // escaped, on one line, so that nothing reaches the terminal raw.
    const auto say = [](const std::string& message) {
        std::cerr << "tesk-solve: " << tesk::solver::printable(message) << '\n';
    };
    try {
        const Options options = parseOptions({argv + 1, argv + argc});
        if (options.help) {
            std::cout << usage();
            return 0;
        }
        const Board board = loadBoard(options);
        const Answer answer = solve(board, options);
        if (options.json)
            printJson(board, answer, std::cout);
        else
            printText(answer, std::cout);
        // The text of a search that found nothing is empty; say so where a person looks, and
        // why when the board could never be tiled.
        const bool quiet =
            options.json || options.mode == Mode::Count || options.mode == Mode::Exists;
        if (!board.noTiling.empty())
            say("no solution: " + board.source() + ": " + board.noTiling);
        else if (!answer.solvable() && !quiet)
            say("no solution");
        return answer.solvable() ? 0 : 1;
    } catch (const std::invalid_argument& e) {
        say(e.what());
        return 2;
    }
}
