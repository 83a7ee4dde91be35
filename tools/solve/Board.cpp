#include "tools/solve/Board.h"

#include "tools/solve/PuzzleNames.h"

#include "model/Rules.h"
#include "model/Text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace tesk::cli {

namespace {

using solver::BadInput;
using solver::Problem;

// The file's first bytes, up to one past what a board file may take: enough for the reader to
// refuse a longer one, whatever the file (/dev/zero, a pipe that never ends).
std::string readGrid(const std::string& file) {
    const bool standardInput = file == "-";
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> owned(
        standardInput ? nullptr : std::fopen(file.c_str(), "rb"), std::fclose);
    std::FILE* in = standardInput ? stdin : owned.get();
    std::string text;
    if (in) {
        text.resize(BoardFile::MaxBytes + 1);
        // fread returns short only at the end of the input or on an error.
        text.resize(std::fread(text.data(), 1, text.size(), in));
    }
    if (!in || std::ferror(in))
        throw BadInput("cannot read " + sourceOf(file, "") + ": " + std::strerror(errno));
    return text;
}

// A puzzle's board with other pieces than its own.
Problem withPieces(const Problem& problem, const std::optional<std::string>& pieces) {
    return pieces ? Problem::fromGrid(problem.grid(), *pieces) : problem;
}

// The board that `make` builds: one without a tiling with its reason, any other fault thrown
// again with the board's name in front.
template <typename Make>
Board made(const std::string& name, const std::string& item, Make&& make) {
    try {
        return {name, item, make(), ""};
    } catch (const solver::NoTiling& e) {
        return {name, item, e.board(), e.what()};
    } catch (const BadInput& e) {
        throw BadInput(sourceOf(name, item) + ": " + e.what());
    }
}

} // namespace

std::string sourceOf(const std::string& name, const std::string& item) {
    return item.empty() && name == "-" ? "standard input" : shortened(name);
}

std::string readBoardText(const std::string& file) {
    return readGrid(file);
}

std::string Board::source() const {
    return sourceOf(name, item);
}

Board loadBoard(const Options& o) {
    // Bad letters are the option's fault, not the board's: checked before the board is read.
    if (o.pieces) {
        try {
            Problem::Builder(1, 1).allow(*o.pieces);
        } catch (const BadInput& e) {
            throw BadInput(std::string("--pieces: ") + e.what());
        }
    }
    if (o.puzzle) {
        const int puzzle = findPuzzle(*o.puzzle);
        const Position board = after(Position{}, Move::select(puzzle)).value();
        return made(captionOf(puzzle), puzzleCatalogue[std::size_t(puzzle)].item,
                    [&] { return withPieces(Problem::of(board), o.pieces); });
    }
    const std::string text = readGrid(*o.board);
    return made(*o.board, "", [&] {
        // The option wins over the file's pieces line.
        return Problem::fromGrid(text, o.pieces ? std::optional<std::string_view>(*o.pieces)
                                                : std::nullopt);
    });
}

} // namespace tesk::cli
