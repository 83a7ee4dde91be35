// tesk-solve: the game's solver on the command line, for one of its puzzles or a board given as
// a text grid. Exit status 0 when a solution exists, 1 when none does (a board that cannot be
// tiled at all among them, or no challenge with one way to finish), 2 for input that is no board,
// options that make no sense, and an answer that cannot be given (its output lost, memory or
// threads refused).
#include "tools/solve/Answer.h"
#include "tools/solve/Board.h"
#include "tools/solve/ChallengeFile.h"
#include "tools/solve/Options.h"
#include "tools/solve/Print.h"

#include "solver/Text.h"

#include <cerrno>
#include <iostream>
#include <new>
#include <system_error>

int main(int argc, char* argv[]) {
    using namespace tesk::cli;
    const std::span<const char* const> arguments(argv + 1, argv + argc);
    // Every message repeats outside text (file names, arguments, the grid's characters): shown
    // escaped, on one line, so that nothing reaches the terminal raw.
    const auto say = [](const std::string& message) {
        std::cerr << "tesk-solve: " << tesk::solver::printable(message) << '\n';
    };
    // What is under way, for a message when memory runs out.
    std::string doing = "read the options";
    bool answering = false;
    // A refusal: one line where a person looks and, with --json, an object in place of the
    // answer, unless the answer had begun.
    const auto refuse = [&](const std::string& message) {
        say(message);
        if (!answering && asksForJson(arguments))
            printJsonError(tesk::solver::printable(message), std::cout);
        return 2;
    };
    try {
        const Options options = parseOptions(arguments);
        // The reason of a failed write is errno's, as the write left it.
        const auto sent = [&](int status) {
            if (const std::optional<std::string> why = lostOutput(std::cout)) {
                say("cannot write the output: " + *why);
                return 2;
            }
            return status;
        };
        if (options.help) {
            errno = 0;
            std::cout << usage();
            return sent(0);
        }
        if (options.mode == Mode::Challenge) {
            doing = taskOf(options.mode);
            const ChallengeAnswer challenge = makeChallenge(options);
            answering = true;
            errno = 0;
            if (options.json)
                printChallengeJson(challenge, std::cout);
            else
                std::cout << challenge.file;
            if (const int lost = sent(0))
                return lost;
            if (!challenge.start)
                say("no challenge: " + sourceOf(challenge.name, challenge.item) + ": " +
                    challenge.why);
            return challenge.start ? 0 : 1;
        }
        doing = "read the board";
        const Board board = loadBoard(options);
        doing = taskOf(options.mode);
        const Answer answer = solve(board, options);
        doing = "print the answer";
        answering = true;
        errno = 0;
        if (options.json)
            printJson(board, answer, std::cout);
        else
            printText(answer, std::cout);
        if (const int lost = sent(0))
            return lost;
        // The text of a search that found nothing is empty; say so where a person looks, and
        // why when the board could never be tiled.
        const bool quiet =
            options.json || options.mode == Mode::Count || options.mode == Mode::Exists;
        if (!board.noTiling.empty())
            say("no solution: " + board.source() + ": " + board.noTiling);
        else if (!answer.solvable() && !quiet)
            say("no solution");
        return answer.solvable() ? 0 : 1;
    } catch (const std::bad_alloc&) {
        return refuse("not enough memory to " + doing);
    } catch (const std::system_error& e) {
        // The one system call that the solver's work makes is to start its threads.
        return refuse("cannot start threads to " + doing + ": " + e.code().message());
    } catch (const std::invalid_argument& e) {
        return refuse(e.what());
    }
}
