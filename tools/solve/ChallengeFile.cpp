/*
 * Makes a numbered challenge on a catalogue puzzle or on the board of a file, and writes its start
 * as a game file. The board becomes a Position first, whichever way it was named, and the solver's
 * challenge maker works from that. An answer without a start carries its reason in `why`, while
 * input that is no board is thrown as BadInput.
 */
#include "tools/solve/ChallengeFile.h"

#include "tools/solve/Board.h"
#include "tools/solve/PuzzleNames.h"

#include "model/GameFile.h"
#include "model/Rules.h"
#include "model/Text.h"
#include "solver/Challenge.h"
#include "texts/Texts.h"

#include <chrono>

namespace tesk::cli {

namespace {

// The comment the game writes on a saved game, in the language it starts in: the board as the
// window names it.
std::string commentOf(const Position& p) {
    const PuzzleEntry& board = boardEntry(p.puzzle);
    const bool own = isOwnBoard(p.puzzle);
    std::string text =
        textOf(own ? Text::GameFileOnOwnBoard : Text::GameFileOnPuzzle, firstLanguage);
    // Replaces the first occurrence of a two-character mark; a text without the mark stays as it
    // is.
    const auto put = [&](const char* mark, const std::string& value) {
        if (const std::size_t at = text.find(mark); at != std::string::npos)
            text.replace(at, 2, value);
    };
    if (own) {
        // The values are digits only, so filling %1 cannot bring in a second %2.
        put("%1", std::to_string(board.Lignes));
        put("%2", std::to_string(board.Colonnes));
    } else {
        put("%1", captionOf(p.puzzle));
    }
    return text;
}

} // namespace

ChallengeAnswer makeChallenge(const Options& o) {
    ChallengeAnswer a;
    a.number = o.number;
    a.left = o.left;
    Position board;
    if (o.puzzle) {
        const int puzzle = findPuzzle(*o.puzzle);
        a.name = captionOf(puzzle);
        a.item = puzzleCatalogue[std::size_t(puzzle)].item;
        board = after(Position{}, Move::select(puzzle)).value();
    } else {
        // The name is set before the file is read, since the message for a faulty file uses it.
        a.name = *o.board;
        // Read as the game opens it, so that the board is the game's own (a puzzle of the
        // catalogue when it is one).
        const GameRead read = openGameFile(readBoardText(*o.board));
        if (!read.position)
            throw solver::BadInput(sourceOf(a.name, a.item) + ": " + describe(read.fault));
        board = *read.position;
    }
    const int pieces = boardEntry(board.puzzle).NbPiecesTotal;
    // At least one piece must already stand at the start: on a board of 12 pieces, 11 left is
    // accepted and 12 refused. The option's own limit cannot know the board, hence this test.
    if (o.left >= pieces) {
        a.why = "the board takes " + std::to_string(pieces) +
                " pieces; a challenge leaves from 1 to " + std::to_string(pieces - 1) + " to place";
        return a;
    }
    const auto start = std::chrono::steady_clock::now();
    try {
        const solver::GameChallenge made = solver::makeChallenge(board, o.left, o.number);
        if (made.start) {
            a.start = made.start;
            a.file = gameFileOf(*made.start, commentOf(*made.start));
            // Relies on `challenge` being set whenever `start` is.
            a.difficulty = made.made.challenge->difficulty;
        } else {
            a.why = "no challenge " + std::to_string(o.number) + " with one way to finish leaves " +
                    counted(std::size_t(o.left), "piece") + " to place on this board";
        }
    } catch (const solver::NoTiling& e) {
        // A board that cannot be tiled is an answer with a reason, not a fault of the input; other
        // exceptions pass through to the caller.
        a.why = e.what();
    }
    a.elapsedMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return a;
}

} // namespace tesk::cli
