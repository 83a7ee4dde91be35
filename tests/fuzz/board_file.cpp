// libFuzzer on the one reader of outside bytes: whatever the input, the reader answers with a
// board or a fault and never reads out of bounds, a fault names a place inside the text and
// says so in printable words, and a game it opens has every placed piece laid and saves to a
// file that opens as the same game.
#include "model/BoardFile.h"
#include "model/GameFile.h"
#include "model/Text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tesk;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const BoardRead read = readBoardFile(text);
    require(read.board.has_value() != bool(read.fault));
    if (read.fault) {
        // The place is on a line of the text, at most one past its last character.
        const int lines = int(std::count(text.begin(), text.end(), '\n')) + 1;
        require(read.fault.line >= 1 && read.fault.line <= lines && read.fault.column >= 1);
        std::size_t start = 0;
        for (int l = 1; l < read.fault.line; ++l)
            start = text.find('\n', start) + 1;
        const std::size_t length = std::min(text.find('\n', start), text.size()) - start;
        require(std::size_t(read.fault.column) <= length + 1);
        const std::string message = describe(read.fault);
        require(!message.empty() && printable(message) == message);
        return 0;
    }
    const BoardFile& board = *read.board;
    require(1 <= board.rows && board.rows <= Position::PlateauRows);
    require(1 <= board.columns && board.columns <= Position::PlateauColumns);
    require(board.grid.size() == std::size_t(board.rows) &&
            board.lines.size() == board.grid.size());
    for (const std::string& row : board.grid)
        require(row.size() == std::size_t(board.columns));

    const GameRead game = gameOf(board);
    if (!game.position)
        return 0;
    // Every placed piece laid: the game saves the grid it was opened from.
    const std::string saved = gameFileOf(*game.position);
    const BoardRead written = readBoardFile(saved);
    require(written.board && written.board->grid == board.grid);
    const GameRead again = openGameFile(saved);
    require(again.position && *again.position == *game.position);
    require(gameFileOf(*again.position) == saved);
    return 0;
}
