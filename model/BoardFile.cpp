#include "model/BoardFile.h"

#include "model/Pieces.h"
#include "model/Text.h"

#include <algorithm>
#include <cctype>

namespace tesk {

namespace {

constexpr std::string_view piecesKey = "pieces:";
constexpr std::string_view givenKey = "given:";
constexpr std::uint16_t allButtons = 0x0fff;

// One line of the file, its end and a trailing '\r' left out.
struct Line {
    std::string_view text;
    int number;
    enum Kind { Grid, Comment, Pieces, Given } kind;
};

// A line's key, in any case: no row starts so, as 'E', 'S', 'G' and ':' are no cells.
bool startsWithKey(std::string_view line, std::string_view key) {
    return line.size() >= key.size() &&
           std::equal(key.begin(), key.end(), line.begin(), [](char k, char c) {
               return k == char(std::tolower(static_cast<unsigned char>(c)));
           });
}
bool isPiecesLine(std::string_view line) {
    return startsWithKey(line, piecesKey);
}
bool isGivenLine(std::string_view line) {
    return startsWithKey(line, givenKey);
}

std::vector<Line> splitLines(std::string_view text) {
    std::vector<Line> lines;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const Line::Kind kind = line.starts_with(';') ? Line::Comment
                                : isPiecesLine(line)  ? Line::Pieces
                                : isGivenLine(line)   ? Line::Given
                                                      : Line::Grid;
        lines.push_back({line, int(lines.size() + 1), kind});
        start = end + 1;
    }
    return lines;
}

FileFault fault(FileFault::Kind kind, int line, int column, int row = 0) {
    FileFault f;
    f.kind = kind;
    f.line = line;
    f.column = column;
    f.row = row;
    return f;
}

// The place of the first byte past `limit` bytes of `text` that count (those of lines `counts`
// accepts, their line ends included, after `used` bytes counted before the text), or none.
template <typename Counts>
FileFault pastLimit(std::string_view text, std::size_t used, std::size_t limit,
                    FileFault::Kind kind, Counts&& counts) {
    int number = 1;
    for (std::size_t start = 0; start < text.size(); ++number) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        const std::size_t length = std::min(end + 1, text.size()) - start;
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (counts(line)) {
            if (used + length > limit)
                return fault(kind, number, int(limit - used + 1));
            used += length;
        }
        start += length;
    }
    return {};
}

int characters(std::string_view text) {
    int n = 0;
    for (std::size_t at = 0; at < text.size(); at += utf8At(text, at).size)
        ++n;
    return n;
}

// A byte that no text holds: a control but the tab and the line ends, or one that is no UTF-8.
bool isBinary(Utf8Char c) {
    return !c.valid || (c.code < 0x20 && c.code != '\t' && c.code != '\n' && c.code != '\r') ||
           c.code == 0x7f;
}

// A file that is binary data rather than a board as text: one with a NUL, or with more than a
// quarter of the characters of its start binary, or, with `anyByte`, one binary byte at all.
// The fault names its first binary byte, on the row of the grid it would be.
FileFault binaryData(std::string_view text, bool anyByte = false) {
    constexpr std::size_t start = 1024;
    const std::string_view read = text.substr(0, BoardFile::MaxBytes + 1);
    std::size_t first = std::string_view::npos;
    std::size_t binary = 0, seen = 0;
    bool nul = false;
    for (std::size_t at = 0; at < read.size() && !nul;) {
        const Utf8Char c = utf8At(read, at);
        if (isBinary(c)) {
            first = std::min(first, at);
            binary += at < start;
            nul = c.valid && c.code == 0;
        }
        seen += at < start;
        at += c.size;
    }
    if (first == std::string_view::npos || (!anyByte && !nul && binary * 4 <= seen))
        return {};
    const std::size_t lineStart = read.rfind('\n', first) + 1; // npos + 1 is 0
    const std::vector<Line> lines =
        splitLines(read.substr(0, std::min(read.find('\n', first), read.size())));
    const auto rowStart = std::find_if(lines.begin(), lines.end(), [](const Line& l) {
        return l.kind == Line::Grid && !l.text.empty();
    });
    const int row = lines.back().kind != Line::Grid
                        ? 0
                        : int(std::count_if(rowStart, lines.end(),
                                            [](const Line& l) { return l.kind == Line::Grid; }));
    FileFault f = fault(FileFault::Kind::NotText, int(lines.size()),
                        characters(read.substr(lineStart, first - lineStart)) + 1, row);
    f.text = printable(read.substr(first, utf8At(read, first).size));
    return f;
}

// A '\r' left inside a line after its end's was taken off.
FileFault loneReturn(const Line& line, int column, int row = 0) {
    FileFault f = fault(FileFault::Kind::LoneReturn, line.number, column, row);
    f.text = printable("\r");
    return f;
}

// The first character of a comment that is not text: a byte that is no UTF-8, a control but
// the tab, a hidden character.
FileFault checkComment(const Line& line) {
    int column = 0;
    for (std::size_t at = 0; at < line.text.size();) {
        const Utf8Char c = utf8At(line.text, at);
        ++column;
        if (c.valid && c.code == '\r')
            return loneReturn(line, column);
        if (!c.valid || (!isShown(c) && c.code != '\t')) {
            FileFault f =
                fault(c.valid ? FileFault::Kind::ControlCharacter : FileFault::Kind::NotUtf8,
                      line.number, column);
            f.text = printable(line.text.substr(at, c.size));
            return f;
        }
        at += c.size;
    }
    return {};
}

FileFault checkRow(const Line& line, int row) {
    int column = 0;
    for (std::size_t at = 0; at < line.text.size();) {
        const Utf8Char c = utf8At(line.text, at);
        ++column;
        const char ch = line.text[at];
        if (ch == '\r')
            return loneReturn(line, column, row);
        if (!c.valid || c.code >= 0x80 || (ch != '.' && ch != '#' && buttonOf(ch) == 0)) {
            const bool trailing = (ch == ' ' || ch == '\t') &&
                                  line.text.find_first_not_of(" \t", at) == std::string_view::npos;
            FileFault f =
                fault(trailing ? FileFault::Kind::TrailingBlank : FileFault::Kind::BadCharacter,
                      line.number, column, row);
            f.text = printable(line.text.substr(at, c.size));
            return f;
        }
        at += c.size;
    }
    return {};
}

std::string letters(std::uint16_t set) {
    std::string out;
    for (int k = 1; k <= PieceCount; ++k)
        if (set & (1u << (k - 1)))
            out += pieceOfButton(k).letter;
    return out;
}

} // namespace

FileFault readPieceList(std::string_view list, std::uint16_t& pieces) {
    pieces = 0;
    int column = 0;
    for (std::size_t at = 0; at < list.size();) {
        const Utf8Char c = utf8At(list, at);
        ++column;
        const std::string_view character = list.substr(at, c.size);
        at += c.size;
        if (c.valid && (c.code == ' ' || c.code == '\t'))
            continue;
        const int button = c.valid && c.code < 0x80 ? buttonOf(char(std::toupper(int(c.code)))) : 0;
        FileFault f = fault(FileFault::Kind::NotALetter, 0, column);
        if (button == 0) {
            f.text = printable(character);
            return f;
        }
        const std::uint16_t bit = std::uint16_t(1u << (button - 1));
        if (pieces & bit) {
            f.kind = FileFault::Kind::ListedTwice;
            f.letter = pieceOfButton(button).letter;
            return f;
        }
        pieces |= bit;
    }
    return {};
}

BoardRead readBoardFile(std::string_view text) {
    BoardRead read;
    FileFault& f = read.fault;
    // The byte order mark counts towards the bounds, not towards the first line.
    const std::size_t mark = text.starts_with("\xef\xbb\xbf") ? 3 : 0;
    text.remove_prefix(mark);
    // Binary data and the bounds come first: a huge input is refused before it is looked at,
    // and a picture or a program is not taken for an overlong grid.
    if ((f = binaryData(text)))
        return read;
    if ((f = pastLimit(text, mark, BoardFile::MaxGridBytes, FileFault::Kind::GridTooLong,
                       [](std::string_view line) {
                           return !line.empty() && !line.starts_with(';') && !isPiecesLine(line) &&
                                  !isGivenLine(line);
                       })) ||
        (f = pastLimit(text, mark, BoardFile::MaxBytes, FileFault::Kind::TooLong,
                       [](std::string_view) { return true; }))) {
        // Too long, and not all text: binary data whose start passed for text (a document's
        // header before its compressed streams), which is no board at any length.
        if (const FileFault binary = binaryData(text, true))
            f = binary;
        return read;
    }
    const std::vector<Line> lines = splitLines(text);

    // The grid: the lines that are neither comments nor the pieces line, blank ones at its
    // ends left out.
    std::vector<const Line*> rows;
    for (const Line& line : lines)
        if (line.kind == Line::Grid)
            rows.push_back(&line);
    while (!rows.empty() && rows.back()->text.empty())
        rows.pop_back();
    const auto firstRow =
        std::find_if(rows.begin(), rows.end(), [](const Line* l) { return !l->text.empty(); });
    rows.erase(rows.begin(), firstRow);

    // Every character in reading order: a row's first that is no cell is found before the rows
    // are measured, since a multi-byte character or a stray byte would only read as ragged.
    BoardFile board;
    std::size_t nextRow = 0;
    const Line* piecesLine = nullptr;
    const Line* givenLine = nullptr;
    // The pieces line or the given line, each once: a list of letters after its key, up to a
    // lone '\r', which is a line end of its own and no letter.
    const auto readList = [&](const Line& line, const Line*& seen, FileFault::Kind twice,
                              std::string_view key, std::optional<std::uint16_t>& into) {
        if (seen)
            return fault(twice, line.number, 1);
        seen = &line;
        const std::string_view list = line.text.substr(key.size());
        const std::string_view before = list.substr(0, list.find('\r'));
        std::uint16_t set = 0;
        FileFault out = readPieceList(before, set);
        if (!out && before.size() < list.size())
            out = loneReturn(line, characters(before) + 1);
        out.line = line.number;
        out.column += int(key.size());
        into = set;
        return out;
    };
    for (const Line& line : lines) {
        switch (line.kind) {
        case Line::Comment:
            f = checkComment(line);
            break;
        case Line::Pieces:
            f = readList(line, piecesLine, FileFault::Kind::PiecesTwice, piecesKey, board.pieces);
            break;
        case Line::Given:
            f = readList(line, givenLine, FileFault::Kind::GivenTwice, givenKey, board.given);
            break;
        case Line::Grid:
            if (nextRow < rows.size() && rows[nextRow] == &line)
                f = checkRow(line, int(++nextRow));
            break;
        }
        if (f)
            return read;
    }
    f = {};
    if (rows.empty()) {
        f = fault(FileFault::Kind::Empty, 1, 1);
        return read;
    }
    const std::size_t columns = rows.front()->text.size();
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r]->text.size() != columns) {
            f = fault(FileFault::Kind::Ragged, rows[r]->number,
                      int(std::min(rows[r]->text.size(), columns) + 1), int(r + 1));
            f.count = int(rows[r]->text.size());
            f.expected = int(columns);
            return read;
        }
    if (rows.size() > std::size_t(Position::PlateauRows) ||
        columns > std::size_t(Position::PlateauColumns)) {
        const bool tall = rows.size() > std::size_t(Position::PlateauRows);
        const std::size_t row = tall ? std::size_t(Position::PlateauRows) : 0;
        f = fault(FileFault::Kind::TooBig, rows[row]->number,
                  tall ? 1 : Position::PlateauColumns + 1, int(row + 1));
        f.count = int(rows.size());
        f.expected = int(columns);
        return read;
    }
    // Nothing to play: no game for the window, and no board for the solver either.
    if (std::all_of(rows.begin(), rows.end(), [](const Line* row) {
            return row->text.find_first_not_of('#') == std::string_view::npos;
        })) {
        f = fault(FileFault::Kind::NoCellInPlay, rows.front()->number, 1, 1);
        return read;
    }
    board.rows = int(rows.size());
    board.columns = int(columns);
    std::vector<std::string_view> texts;
    for (const Line* row : rows) {
        texts.push_back(row->text);
        board.grid.emplace_back(row->text);
        board.lines.push_back(row->number);
    }
    const auto at = [&](FileFault::Kind kind, Cell c, int button) {
        f = fault(kind, board.lines[std::size_t(c.row - 1)], c.column, c.row);
        f.letter = pieceOfButton(button).letter;
    };
    // Each letter's squares, gathered first: a piece is checked as a whole.
    const LetterSquares squares = letterSquares(texts);
    for (int k = 1; k <= PieceCount; ++k) {
        const std::vector<Cell>& cells = squares.of[std::size_t(k)];
        if (cells.empty())
            continue;
        if (cells.size() != 5) {
            at(FileFault::Kind::SquareCount, cells.front(), k);
            f.count = int(cells.size());
            return read;
        }
        if (orientationIndex(k, {cells[0], cells[1], cells[2], cells[3], cells[4]}) < 0) {
            at(FileFault::Kind::WrongShape, cells.front(), k);
            return read;
        }
    }
    if (board.pieces)
        for (int k = 1; k <= PieceCount; ++k)
            if (!squares.of[std::size_t(k)].empty() && !(*board.pieces & (1u << (k - 1)))) {
                at(FileFault::Kind::NotInPieces, squares.of[std::size_t(k)].front(), k);
                f.expected = *board.pieces;
                return read;
            }
    if (board.given)
        for (int k = 1; k <= PieceCount; ++k)
            if ((*board.given & (1u << (k - 1))) && squares.of[std::size_t(k)].empty()) {
                f = fault(FileFault::Kind::NotPlaced, givenLine->number, 1);
                f.letter = pieceOfButton(k).letter;
                return read;
            }
    read.board = std::move(board);
    return read;
}

std::string describe(const FileFault& f) {
    using K = FileFault::Kind;
    // Grid cells are named by row, as a board is; the line is added where it differs.
    const std::string cell =
        "row " + std::to_string(f.row) +
        (f.line != f.row ? " (line " + std::to_string(f.line) + ")" : std::string()) + ", column " +
        std::to_string(f.column);
    const std::string at =
        "line " + std::to_string(f.line) + ", column " + std::to_string(f.column);
    const std::string place = f.line > 0 ? at + ": " : std::string();
    const std::string letter(1, f.letter);
    const std::string badCharacter =
        "bad character '" + f.text + "' at " + cell + " (use '.', '#' or a pentomino letter)";
    switch (f.kind) {
    case K::None:
        return {};
    case K::GridTooLong:
        return "more than " + std::to_string(BoardFile::MaxGridBytes) +
               " bytes, more than a board of " + std::to_string(Position::PlateauRows) + " x " +
               std::to_string(Position::PlateauColumns) + " cells takes";
    case K::TooLong:
        return "more than " + std::to_string(BoardFile::MaxBytes) +
               " bytes, more than a board file takes";
    case K::NotUtf8:
        return place + "byte '" + f.text + "' is not UTF-8 text";
    case K::ControlCharacter:
        return place + "control character '" + f.text + "' in a comment";
    case K::NotText:
        return "not a text board: " + (f.row > 0 ? badCharacter : "byte '" + f.text + "' at " + at);
    case K::LoneReturn:
        return (f.row > 0 ? "bad character '" + f.text + "' at " + cell + ": " : place) +
               "a line ends with a lone carriage return (\\r): use LF or CRLF line ends";
    case K::BadCharacter:
        return badCharacter;
    case K::TrailingBlank:
        return cell + ": a blank ('" + f.text + "') at the end of the row";
    case K::NotALetter:
        return place + "'" + f.text + "' is not a pentomino letter (" + letters(allButtons) + ")";
    case K::ListedTwice:
        return place + "the " + letter + " is listed twice among the pieces";
    case K::PiecesTwice:
        return place + "a second pieces line";
    case K::Empty:
        return "the board is empty";
    case K::Ragged:
        return "row " + std::to_string(f.row) + " has " + counted(std::size_t(f.count), "cell") +
               ", row 1 has " + std::to_string(f.expected);
    case K::TooBig:
        return "the board is " + std::to_string(f.count) + " x " + std::to_string(f.expected) +
               "; it must be from 1 x 1 to " + std::to_string(Position::PlateauRows) + " x " +
               std::to_string(Position::PlateauColumns);
    case K::SquareCount:
        return "the board has " + counted(std::size_t(f.count), "square") + " of " + letter +
               "; a placed piece has 5";
    case K::WrongShape:
        return "the squares placed as " + letter + " do not form " + withArticle(f.letter);
    case K::NotInPieces:
        return "the " + letter + " placed at " + cell + " is not in the pieces line (" +
               letters(std::uint16_t(f.expected)) + ")";
    case K::GivenTwice:
        return place + "a second given line";
    case K::NotPlaced:
        return place + "the given " + letter + " is not on the board";
    case K::NoCellInPlay:
        return place + "every cell of the board is blocked";
    case K::NoRoom:
        return "no room for one more board of one's own";
    case K::Uncovered:
        return "the board has " + counted(std::size_t(f.count), "free cell") +
               "; the pieces left cover " + std::to_string(f.expected);
    }
    return {};
}

std::string writeBoardFile(const std::vector<std::string>& grid, std::uint16_t pieces,
                           std::string_view comment, std::uint16_t given) {
    std::string out;
    if (!comment.empty())
        out += "; " + std::string(comment) + '\n';
    for (const std::string& row : grid)
        out += row + '\n';
    out += std::string(piecesKey) + ' ' + letters(pieces) + '\n';
    if (given != 0)
        out += std::string(givenKey) + ' ' + letters(given) + '\n';
    return out;
}

} // namespace tesk
