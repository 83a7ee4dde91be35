// The one reader of boards from outside: what it accepts, and every refusal with its place.
#include "model/BoardFile.h"

#include <QTest>

using namespace tesk;

namespace {

// Copies by size and not up to the first NUL, so that the rows with NUL bytes reach the reader
// whole.
std::string bytes(const QByteArray& a) {
    return std::string(a.constData(), std::size_t(a.size()));
}

} // namespace

// Two tables drive the reader, one of texts it must accept and one of texts it must refuse. The
// size limits and the round trip through the writer have tests of their own.
class BoardFileTest : public QObject {
    Q_OBJECT
private slots:
    void accepts_data();
    void accepts();
    void refuses_data();
    void refuses();
    void bounds();
    void writtenFileReadsBack();
};

// The expected pieces are a bit mask in the letter order UVTLYNIXPWFZ: U is 0x1, V is 0x2 and I,
// the seventh, is 0x40. The line "pieces: iuv" therefore gives 0x43, whatever the order or case of
// its letters.
void BoardFileTest::accepts_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("pieces"); // -1: no pieces line
    QTest::addColumn<QByteArray>("row1");
    QTest::newRow("plain") << QByteArray("IIIII\n.....\n") << 2 << 5 << -1 << QByteArray("IIIII");
    QTest::newRow("comments and pieces before")
        << QByteArray("; my board\n;\xc3\xa9t\xc3\xa9\tok\npieces: iuv\n#....\n.....\n") << 2 << 5
        << 0x43 << QByteArray("#....");
    // Combines a byte order mark, CRLF line ends, a blank line before the grid and a comment
    // between two rows. None of them may count as a row or a cell.
    QTest::newRow("pieces after, comment among rows")
        << QByteArray("\xef\xbb\xbf\r\n.....\r\n; between\r\n.....\r\n\r\npieces: U V\r\n") << 2
        << 5 << 0x3 << QByteArray(".....");
    // A pieces line without letters is a set of no pieces, mask 0, which differs from having no
    // pieces line at all.
    QTest::newRow("empty pieces line")
        << QByteArray("pieces:\n.\n") << 1 << 1 << 0 << QByteArray(".");
    // Exactly 20 rows of 30 cells. The refusals below go one past each limit, with 21 rows and
    // with 31 columns.
    QTest::newRow("largest") << QByteArray(30, '.').append('\n').repeated(20) << 20 << 30 << -1
                             << QByteArray(30, '.');
    // Blank lines after the grid take no room of the grid's, their '\r' neither.
    QTest::newRow("blank lines with CRLF after the grid")
        << QByteArray("..........\r\n").repeated(6) + QByteArray("\r\n").repeated(650) << 6 << 10
        << -1 << QByteArray("..........");
    QTest::newRow("pieces key in capitals")
        << QByteArray("PIECES: uv\n.....\n") << 1 << 5 << 0x3 << QByteArray(".....");
    QTest::newRow("pieces key capitalised")
        << QByteArray(".....\nPieces: UVT\n") << 1 << 5 << 0x7 << QByteArray(".....");
}

void BoardFileTest::accepts() {
    QFETCH(QByteArray, text);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, pieces);
    QFETCH(QByteArray, row1);
    const BoardRead read = readBoardFile(bytes(text));
    QVERIFY2(read.board, describe(read.fault).c_str());
    QCOMPARE(read.board->rows, rows);
    QCOMPARE(read.board->columns, columns);
    // Whether a pieces line was found is compared first, and the value is read only when one is
    // expected, so an empty optional is never dereferenced.
    QCOMPARE(read.board->pieces.has_value(), pieces >= 0);
    if (pieces >= 0)
        QCOMPARE(int(*read.board->pieces), pieces);
    // The first row shows that marks and comments before the grid have been left out of it.
    QCOMPARE(QByteArray::fromStdString(read.board->grid.front()), row1);
}

void BoardFileTest::refuses_data() {
    using K = FileFault::Kind;
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("message");
    // Takes the kind as the enum but stores it as an int, the type of its column, so the enum need
    // not be known to Qt's meta types. Lines and columns count from 1.
    const auto row = [](const char* name, const QByteArray& text, K kind, int line, int column,
                        const char* message) {
        QTest::newRow(name) << text << int(kind) << line << column << QString::fromUtf8(message);
    };
    row("unknown character", "; c\n.....\n..?..\n", K::BadCharacter, 3, 3,
        "bad character '?' at row 2 (line 3), column 3 (use '.', '#' or a pentomino letter)");
    // Lower case is accepted in the pieces line but not in the grid.
    row("letter in lower case", "..u..\n", K::BadCharacter, 1, 3,
        "bad character 'u' at row 1, column 3 (use '.', '#' or a pentomino letter)");
    // Binary data: a NUL anywhere, or mostly bytes that are no text; its first such byte named.
    row("binary bytes", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), K::NotText, 1, 1,
        "not a text board: bad character '\\x89' at row 1, column 1 (use '.', '#' or a pentomino "
        "letter)");
    row("a NUL in a comment", QByteArray("; a\0b\n.....\n", 12), K::NotText, 1, 4,
        "not a text board: byte '\\0' at line 1, column 4");
    row("mostly binary, no NUL", "; c\n.....\n\x01\x02\xff\x04", K::NotText, 3, 1,
        "not a text board: bad character '\\x01' at row 2 (line 3), column 1 (use '.', '#' or a "
        "pentomino letter)");
    // A document's text header, longer than a board, then its binary streams: no text board,
    // not an overlong one.
    row("binary after a long text start",
        QByteArray("<< /Type /Page >> obj\n").repeated(60) + "\x97\x01\xfe\x02\n", K::NotText, 61,
        1,
        "not a text board: bad character '\\x97' at row 61, column 1 (use '.', '#' or a "
        "pentomino letter)");
    // Line ends of old Macs, and blanks that end a row, named as such.
    row("lone carriage returns", "IIIII\r.....\r", K::LoneReturn, 1, 6,
        "bad character '\\r' at row 1, column 6: a line ends with a lone carriage return (\\r): "
        "use LF or CRLF line ends");
    // Outside the grid there is no row to name, so the message gives the line instead.
    row("lone carriage return in a comment", "; a\rb\n.....\n", K::LoneReturn, 1, 4,
        "line 1, column 4: a line ends with a lone carriage return (\\r): use LF or CRLF line "
        "ends");
    row("lone carriage return in the pieces line", "pieces: UV\r.....\r", K::LoneReturn, 1, 11,
        "line 1, column 11: a line ends with a lone carriage return (\\r): use LF or CRLF line "
        "ends");
    // The '\r' that belongs to a CRLF is not the fault here: the place is the blank before it.
    row("trailing blank", ".....\nIIIII \r\n", K::TrailingBlank, 2, 6,
        "row 2, column 6: a blank (' ') at the end of the row");
    // With several blanks at the end, the first one is named, here the tab in column 6.
    row("trailing tab and blank", "IIIII\t \n", K::TrailingBlank, 1, 6,
        "row 1, column 6: a blank ('\\t') at the end of the row");
    // A blank with cells after it is an ordinary bad character, not a trailing blank.
    row("blank inside a row", "II II\n", K::BadCharacter, 1, 3,
        "bad character ' ' at row 1, column 3 (use '.', '#' or a pentomino letter)");
    row("not UTF-8 in a comment", "; caf\xe9\n.....\n", K::NotUtf8, 1, 6,
        "line 1, column 6: byte '\\xe9' is not UTF-8 text");
    // A tab is allowed in a comment, as an accepted row shows, but the escape character is not.
    row("control in a comment", "; a\x1b[2J\n.....\n", K::ControlCharacter, 1, 4,
        "line 1, column 4: control character '\\x1b' in a comment");
    // The message quotes both bytes of the character together, not its first byte alone.
    row("multi-byte character counts one", "; x\n.\xc3\xa9\xc3\xa9..\n", K::BadCharacter, 2, 2,
        "bad character '\xc3\xa9' at row 1 (line 2), column 2 (use '.', '#' or a pentomino "
        "letter)");
    // The place is the first missing cell: three cells are there, so column 4.
    row("ragged rows", ".....\n...\n", K::Ragged, 2, 4, "row 2 has 3 cells, row 1 has 5");
    // A blank line between rows counts as a row of no cells, whereas blank lines before or after
    // the grid are accepted.
    row("blank line inside", ".....\n\n.....\n", K::Ragged, 2, 1, "row 2 has 0 cells, row 1 has 5");
    row("too many rows", QByteArray(".\n").repeated(21), K::TooBig, 21, 1,
        "the board is 21 x 1; it must be from 1 x 1 to 20 x 30");
    row("too many columns", QByteArray(31, '.') + '\n', K::TooBig, 1, 31,
        "the board is 1 x 31; it must be from 1 x 1 to 20 x 30");
    row("empty", "; only a comment\n\n", K::Empty, 1, 1, "the board is empty");
    row("every cell blocked", "; c\n####\n####\n", K::NoCellInPlay, 2, 1,
        "line 2, column 1: every cell of the board is blocked");
    row("a comment after a byte order mark", "\xef\xbb\xbf; c\n..x..\n", K::BadCharacter, 2, 3,
        "bad character 'x' at row 1 (line 2), column 3 (use '.', '#' or a pentomino letter)");
    // The number of squares is right, five, but they lie in a straight line. The place given is
    // the letter's first square.
    row("wrong shape", "UUUUU\n.....\n", K::WrongShape, 1, 1,
        "the squares placed as U do not form a U");
    row("short piece", "..I..\n.....\n", K::SquareCount, 1, 3,
        "the board has 1 square of I; a placed piece has 5");
    // Both rows are well-formed pieces, yet squares are counted per letter over the whole board,
    // which makes 10.
    row("two pieces of one letter", "IIIII\nIIIII\n", K::SquareCount, 1, 1,
        "the board has 10 squares of I; a placed piece has 5");
    row("placed piece not listed", "pieces: UV\n.....\nIIIII\n", K::NotInPieces, 3, 1,
        "the I placed at row 2 (line 3), column 1 is not in the pieces line (UV)");
    row("bad pieces letter", "pieces: UQ\n.....\n", K::NotALetter, 1, 10,
        "line 1, column 10: 'Q' is not a pentomino letter (UVTLYNIXPWFZ)");
    // Letters are compared without regard to case, so the 'u' in column 11 repeats the U in column
    // 9 and is reported as a capital.
    row("piece listed twice", ".....\npieces: UVu\n", K::ListedTwice, 2, 11,
        "line 2, column 11: the U is listed twice among the pieces");
    row("two pieces lines", "pieces: U\npieces: V\n.....\n", K::PiecesTwice, 2, 1,
        "line 2, column 1: a second pieces line");
    // The key is recognised in either case, so "Given:" counts as the second line of its kind.
    row("two given lines", "given: I\nIIIII\nGiven: I\n", K::GivenTwice, 3, 1,
        "line 3, column 1: a second given line");
    // The place is the start of the given line, not the letter U in column 9.
    row("given piece not placed", "IIIII\ngiven: IU\n", K::NotPlaced, 2, 1,
        "line 2, column 1: the given U is not on the board");
    row("bad given letter", "IIIII\ngiven: I?\n", K::NotALetter, 2, 9,
        "line 2, column 9: '?' is not a pentomino letter (UVTLYNIXPWFZ)");
}

void BoardFileTest::refuses() {
    QFETCH(QByteArray, text);
    QFETCH(int, kind);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, message);
    // A refusal must leave the board empty, and its kind, place and wording are all compared, so
    // rewording a message means changing its row too.
    const BoardRead read = readBoardFile(bytes(text));
    QVERIFY(!read.board);
    QCOMPARE(int(read.fault.kind), kind);
    QCOMPARE(read.fault.line, line);
    QCOMPARE(read.fault.column, column);
    QCOMPARE(QString::fromStdString(describe(read.fault)), message);
}

void BoardFileTest::bounds() {
    // The grid's own lines are bounded by the largest board, the whole file by 64 KiB:
    // comments may take the rest.
    const QByteArray grid = QByteArray(30, '.').append("\r\n").repeated(20);
    // The comment line takes 60,003 bytes and the grid 20 * 32 = 640. The total of 60,643 stays
    // below 65,536, though far above the grid's own bound.
    QByteArray text = QByteArray("; ") + QByteArray(60000, 'c') + '\n' + grid;
    QVERIFY(readBoardFile(bytes(text)).board);
    // The added bytes start a new line with ';' and are thus a comment, so nothing but the length
    // can be at fault.
    text += QByteArray(int(BoardFile::MaxBytes), ';');
    QCOMPARE(readBoardFile(bytes(text)).fault.kind, FileFault::Kind::TooLong);
    // Rows count towards the grid's bound, the blank lines between them not: 32 bytes a row,
    // the 41st row (line 81) goes past 1283 at its 4th byte.
    const FileFault f =
        readBoardFile(bytes(QByteArray(30, '.').append("\r\n\r\n").repeated(50))).fault;
    // The text also has more than 20 rows and blank lines between them, but the grid's bound is
    // reported ahead of TooBig and Ragged.
    QCOMPARE(f.kind, FileFault::Kind::GridTooLong);
    QCOMPARE(f.line, 81);
    // Forty rows take 1280 bytes, so byte 1284, the first past the bound, is the 4th of its row:
    // 1283 - 1280 + 1 = 4.
    QCOMPARE(f.column, int(BoardFile::MaxGridBytes) - 40 * 32 + 1);
    // Binary data is found before the bounds.
    QCOMPARE(readBoardFile(std::string(100000, '\0')).fault.kind, FileFault::Kind::NotText);
}

void BoardFileTest::writtenFileReadsBack() {
    const std::vector<std::string> grid{"#IIIII", "......"};
    // The mask 0x0fff sets twelve bits, one for each letter, and the writer puts the letters out
    // in bit order.
    const std::string text = writeBoardFile(grid, 0x0fff, "a board");
    QCOMPARE(QByteArray::fromStdString(text),
             QByteArray("; a board\n#IIIII\n......\npieces: UVTLYNIXPWFZ\n"));
    const BoardRead read = readBoardFile(text);
    QVERIFY(read.board);
    QCOMPARE(read.board->grid, grid);
    QCOMPARE(int(*read.board->pieces), 0x0fff);
    // Without a fourth argument no given line is written, and the reader then leaves the optional
    // empty.
    QVERIFY(!read.board->given);
    // 0x40 is the bit of I, which the grid has placed. The reader refuses a given piece that is
    // not on the board.
    const std::string withGiven = writeBoardFile(grid, 0x0fff, {}, 0x40);
    QVERIFY(QByteArray::fromStdString(withGiven).endsWith("pieces: UVTLYNIXPWFZ\ngiven: I\n"));
    QCOMPARE(int(readBoardFile(withGiven).board->given.value()), 0x40);
}

// The reader and writer are tested without an application object, so none is created.
QTEST_APPLESS_MAIN(BoardFileTest)
#include "board_file.moc"
