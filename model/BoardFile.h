#pragma once

#include "model/Cell.h"
#include "model/Position.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tesk {

// A board as a text file (.tesk), the one form in which a board comes from outside, for the
// game and tesk-solve alike. UTF-8 text, one grid row per line: '.' a free cell, '#' a blocked
// one, a pentomino letter for a square of a placed piece. A line that starts with ';' is a
// comment; one line "pieces: UVTLYN" (before, after or among the rows, the key in any case)
// names the pieces in play, and one line "given: TX" the placed pieces that a challenge gives.
// Blank lines at the ends of the grid, trailing '\r' and a leading byte order mark are ignored.
struct BoardFile {
    // No file of a board is longer: comments included, a reader reads no further.
    static constexpr std::size_t MaxBytes = 64 * 1024;
    // The most that the grid's rows may take, blank lines not counted: every row of the largest
    // board with "\r\n", as much again, and a byte order mark.
    static constexpr std::size_t MaxGridBytes =
        2 * Position::PlateauRows * (Position::PlateauColumns + 2) + 3;

    int rows = 0;
    int columns = 0;
    // The rows as read: '.', '#' or a letter per cell.
    std::vector<std::string> grid;
    // The pieces line's set of palette buttons (bit k - 1 for button k), when there is one.
    std::optional<std::uint16_t> pieces;
    // The given line's set, likewise; each of its pieces is placed on the board.
    std::optional<std::uint16_t> given;
    // The line of the file that holds each row, from 1.
    std::vector<int> lines;

    char at(Cell c) const { return grid[std::size_t(c.row - 1)][std::size_t(c.column - 1)]; }
};

// Why a text is no board file, and where: the first fault in reading order, but for binary data
// and the size of the grid, checked before anything is read. The window's words for each kind are
// the Fault rows of texts/Texts.h, in the same order.
struct FileFault {
    enum class Kind {
        None,
        GridTooLong,      // the grid's rows take more than MaxGridBytes
        TooLong,          // the file takes more than MaxBytes
        NotText,          // text: the first byte that is not text, in a file with a NUL or
                          // mostly such bytes
        NotUtf8,          // text: a byte that starts no UTF-8 character
        ControlCharacter, // text: a control or hidden character in a comment
        LoneReturn,       // a '\r' that no '\n' follows, as old Mac files end their lines
        BadCharacter,     // text: a character of a row that is no cell
        TrailingBlank,    // text: a blank or a tab that only blanks follow at the end of a row
        NotALetter,       // text: a character of the pieces line that is no piece
        ListedTwice,      // letter: named twice in the pieces line
        PiecesTwice,      // a second pieces line
        Empty,            // no row at all
        Ragged,           // count: this row's cells, expected: row 1's
        TooBig,           // count x expected: the board's size
        SquareCount,      // letter, count: squares of a letter that are not one piece
        WrongShape,       // letter: five squares that are not its pentomino
        NotInPieces,      // letter: a placed piece that the pieces line leaves out
        GivenTwice,       // a second given line
        NotPlaced,        // letter: a given piece that is not on the board
        NoCellInPlay,     // every cell blocked: nothing to play, nothing to solve
        // Refused by the game alone, which must have something to play:
        Uncovered, // count: free cells, expected: what the pieces left cover
        NoRoom,    // no more own boards this run
    };
    Kind kind = Kind::None;
    // Where, from 1: the line of the file and the character on it (a UTF-8 character counts
    // one); row is the grid's row there, 0 off the grid.
    int line = 0;
    int column = 0;
    int row = 0;
    // The character at fault, as printable() shows it.
    std::string text;
    char letter = 0;
    int count = 0;
    int expected = 0;

    explicit operator bool() const { return kind != Kind::None; }
};

// A text read as a board file: the board, or the fault.
struct BoardRead {
    std::optional<BoardFile> board;
    FileFault fault;
};
BoardRead readBoardFile(std::string_view text);

// A list of pentomino letters, either case, as the pieces line and tesk-solve's --pieces give
// it; blanks are ignored. The fault's column counts characters of the list, from 1.
FileFault readPieceList(std::string_view list, std::uint16_t& pieces);

// The fault in words, in English, as tesk-solve says it.
std::string describe(const FileFault& fault);

// The board and the pieces in play (palette buttons, bit k - 1) as a board file.
// With `given`, a given line of those pieces (palette buttons, bit k - 1) after the pieces line.
std::string writeBoardFile(const std::vector<std::string>& grid, std::uint16_t pieces,
                           std::string_view comment = {}, std::uint16_t given = 0);

} // namespace tesk
