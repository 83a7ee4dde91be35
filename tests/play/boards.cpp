/*
 * Checks which cells the puzzles of the menu leave free. A test triggers a menu item by its name
 * in a new main window, reads the board back, compares it with what is expected, then starts a new
 * game and compares again. Shaped boards are compared cell by cell with a drawing from the test
 * table. Triplication boards are reduced to blocks of 3 x 3 cells and compared with the tray
 * layout of the pentomino, so they need no drawing.
 */
#include "app/WindowDescription.h"
#include "controls/TeskGrille.h"
#include "model/Pieces.h"
#include "model/Position.h"
#include "tests/support/MainWindow.h"

#include <QRect>
#include <QSet>
#include <QTest>

using namespace tesk;
using namespace tesk::test;

namespace {

// The board's blocked cells as the grid and Plateau hold them, one text line per row:
// '.' free, '#' hole, 'B' black cell; '?' where the two disagree.
QString blockedCells(MainWindow& w) {
    // The board is held twice, as numbers in Plateau and as cells of the grid. Holes and black
    // cells have the same Blocked value in Plateau, so only the grid tells '#' from 'B'. Rows and
    // columns count from 1 in both.
    const Position& s = w->state();
    const TTeskGrille& g = *w->Grille;
    QStringList rows;
    for (int r = 1; r <= g.Lignes(); ++r) {
        QString row;
        for (int c = 1; c <= g.Colonnes(); ++c) {
            const int plateau = s.Plateau[std::size_t(r)][std::size_t(c)];
            const int cell = g.cellState(r, c);
            if (plateau == Position::Free && cell == TTeskGrille::BoardCell)
                row += u'.';
            else if (plateau == Position::Blocked && cell == TTeskGrille::Hole)
                row += u'#';
            else if (plateau == Position::Blocked && cell == TTeskGrille::Marked)
                row += u'B';
            else
                row += u'?';
        }
        rows << row;
    }
    // The join puts a line break between rows only, so an expected drawing must not end with one.
    return rows.join(u'\n');
}

// The blocks (a, b), as points (b, a), that remain free on a board of 3 x 3 blocks; a
// block that is only partly blocked gives (-1, -1).
QSet<QPoint> freeBlocks(MainWindow& w) {
    const Position& s = w->state();
    const TTeskGrille& g = *w->Grille;
    // Real blocks have both numbers from 1 up, so (-1, -1) cannot be mistaken for one. The set
    // holds it once, however many blocks are partly blocked.
    QSet<QPoint> blocks;
    for (int a = 1; 3 * a <= g.Lignes(); ++a)
        for (int b = 1; 3 * b <= g.Colonnes(); ++b) {
            // Block a = 2, b = 3 covers rows 4 to 6 and columns 7 to 9. Nine free cells make it a
            // free block; with none it is left out of the set.
            int free = 0;
            for (int r = 3 * a - 2; r <= 3 * a; ++r)
                for (int c = 3 * b - 2; c <= 3 * b; ++c)
                    free += s.Plateau[std::size_t(r)][std::size_t(c)] == Position::Free;
            if (free == 9)
                blocks.insert(QPoint(b, a));
            else if (free != 0)
                blocks.insert(QPoint(-1, -1));
        }
    return blocks;
}

// A set of (column, row) points drawn as text rows, 'X' for a point, from its top-left corner.
QString picture(const QSet<QPoint>& points) {
    // The first union turns the empty rectangle into that of the first point. Points (4,2), (5,2)
    // and (4,3) give bounds that start at (4,2), so they are drawn as "XX" above "X.". An empty
    // set gives an empty text.
    QRect bounds;
    for (const QPoint& p : points)
        bounds |= QRect(p, QSize(1, 1));
    QStringList rows(bounds.height(), QString(bounds.width(), u'.'));
    for (const QPoint& p : points)
        rows[p.y() - bounds.top()][p.x() - bounds.left()] = u'X';
    return rows.join(u'\n');
}

QString trayShape(char letter) {
    QSet<QPoint> cells;
    // The column becomes x and the row y, as in freeBlocks. Swapping them on one side only would
    // compare a piece with its mirror image.
    for (const Cell& cell : pieceOfButton(buttonOf(letter)).tray)
        cells.insert(QPoint(cell.column, cell.row));
    return picture(cells);
}

// Every blocked cell is a hole in the grid, and the free blocks form the pentomino as its
// palette button lays it out in the tray, up to translation.
void checkOutline(MainWindow& w, char letter) {
    // A check that fails here returns from this function only, so a caller that goes on afterwards
    // has to ask QTest::currentTestFailed() first.
    const QString cells = blockedCells(w);
    QVERIFY2(!cells.contains(u'?') && !cells.contains(u'B'), qPrintable(cells));
    // Five blocks of nine cells. The count also catches free cells in rows or columns beyond the
    // last whole block, which freeBlocks does not visit.
    QCOMPARE(cells.count(u'.'), 45);
    const QSet<QPoint> blocks = freeBlocks(w);
    QVERIFY2(!blocks.contains(QPoint(-1, -1)), qPrintable(cells));
    QCOMPARE(picture(blocks), trayShape(letter));
}

} // namespace

// QtTest runs each test slot once for every row added by the slot of the same name with _data at
// its end.
class Boards : public QObject {
    Q_OBJECT
private slots:
    void shapedBoardsBlockTheirCells_data();
    void shapedBoardsBlockTheirCells();
    void triplicationBoardsKeepTheirPentomino_data();
    void triplicationBoardsKeepTheirPentomino();
};

void Boards::shapedBoardsBlockTheirCells_data() {
    // The drawings use the marks of blockedCells. '#' and 'B' are not interchangeable: the 8 x 8
    // boards expect black cells, the others holes.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("cells");
    // clang-format off
    QTest::newRow("Square") << "Carre1" <<
        "........\n"
        "........\n"
        "........\n"
        "...##...\n"
        "...##...\n"
        "........\n"
        "........\n"
        "........";
    QTest::newRow("7 x 11") << "N7x11" <<
        "#.........#\n"
        "...#.#.#...\n"
        ".#.......#.\n"
        "...#.#.#...\n"
        ".#.......#.\n"
        "...#.#.#...\n"
        "#.........#";
    QTest::newRow("Ellipse") << "Ellipse1" <<
        "#.....#\n"
        ".......\n"
        ".......\n"
        ".......\n"
        "..###..\n"
        "..###..\n"
        ".......\n"
        ".......\n"
        ".......\n"
        "#.....#";
    QTest::newRow("Circle") << "Circle1" <<
        "##.....##\n"
        "#.......#\n"
        ".........\n"
        ".........\n"
        ".........\n"
        ".........\n"
        "#.......#\n"
        "##.....##";
    QTest::newRow("Cross") << "Cross1" <<
        "########...###\n"
        "########...###\n"
        "########...###\n"
        "..............\n"
        "..............\n"
        "..............\n"
        "########...###\n"
        "########...###\n"
        "########...###";
    QTest::newRow("Cross (2)") << "Cross2" <<
        "####...####\n"
        "####...####\n"
        "####...####\n"
        "###.....###\n"
        "...........\n"
        ".....#.....\n"
        "...........\n"
        "###.....###\n"
        "####...####\n"
        "####...####\n"
        "####...####";
    QTest::newRow("Cross (3)") << "Cross3" <<
        "########...#####\n"
        "########...#####\n"
        "########...#####\n"
        "##.............#\n"
        "................\n"
        "##.............#\n"
        "########...#####\n"
        "########...#####\n"
        "########...#####";
    QTest::newRow("Triangle") << "Triangle1" <<
        "#######.#######\n"
        "######...######\n"
        "#####.....#####\n"
        "####.......####\n"
        "###.........###\n"
        "##.....##....##\n"
        "#......##.....#\n"
        "...............";
    QTest::newRow("8 x 8 (1)") << "N8x8" <<
        "B......B\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n"
        "B......B";
    QTest::newRow("8 x 8 (2)") << "N8x82" <<
        "........\n"
        ".B....B.\n"
        "........\n"
        "........\n"
        "........\n"
        "........\n"
        ".B....B.\n"
        "........";
    QTest::newRow("8 x 8 (3)") << "N8x83" <<
        "........\n"
        "........\n"
        "...B....\n"
        ".....B..\n"
        "..B.....\n"
        "....B...\n"
        "........\n"
        "........";
    QTest::newRow("8 x 8 (4)") << "N8x84" <<
        "........\n"
        "........\n"
        "..B..B..\n"
        "........\n"
        "........\n"
        "..B..B..\n"
        "........\n"
        "........";
    // clang-format on
}

void Boards::shapedBoardsBlockTheirCells() {
    QFETCH(QString, item);
    QFETCH(QString, cells);
    MainWindow w;
    w.triggerItem(item);
    QCOMPARE(blockedCells(w), cells);
    // Twelve pieces of five squares must fill the board exactly. Square, for example, has 8 * 8 -
    // 4 = 60 free cells.
    QCOMPARE(cells.count(u'.'), 60);
    // A new game puts the same cells back from the check mark alone.
    w.triggerItem(QStringLiteral("Nouveau1"));
    QCOMPARE(blockedCells(w), cells);
}

void Boards::triplicationBoardsKeepTheirPentomino_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<char>("letter");
    // The first letter of the item name is the piece, so a new item must start with the letter of
    // its pentomino.
    for (const char* item :
         {"UPentamino1", "VPentamino1", "TPentamino1", "LPentamino1", "YPentamino1", "NPentamino1",
          "IPentamino1", "Xpentamino1", "PPentamino1", "WPentamino1", "FPentamino1", "ZPentamino1"})
        QTest::newRow(item) << QString::fromLatin1(item) << item[0];
}

void Boards::triplicationBoardsKeepTheirPentomino() {
    QFETCH(QString, item);
    QFETCH(char, letter);
    MainWindow w;
    w.triggerItem(item);
    checkOutline(w, letter);
    if (QTest::currentTestFailed())
        return;
    // A new game puts the same outline back from the check mark alone.
    w.triggerItem(QStringLiteral("Nouveau1"));
    checkOutline(w, letter);
}

// The class with Q_OBJECT stands in this source file, so the .moc file has to be included below
// it.
QTEST_MAIN(Boards)
#include "boards.moc"
