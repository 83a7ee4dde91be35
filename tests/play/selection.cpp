/*
 * Checks that choosing a puzzle from the menus sets up the right board and leaves nothing of the
 * one before. The expected table holds what each board should look like, and checkBoard compares
 * the menus, grid, status bar, palette and every cell of Plateau with one of its rows. The tests
 * differ in how they reach a board: from a new window, after another puzzle, or by choosing the
 * checked puzzle again. checkBoard can only return early when it fails, so a caller that goes on
 * afterwards has to ask whether the test has failed.
 */
#include "controls/TeskGrille.h"
#include "model/Position.h"
#include "platform/StatusBar.h"
#include "tests/support/GameSnapshot.h"
#include "tests/support/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolButton>

using namespace tesk;
using namespace tesk::test;

namespace {

// What the player sees after choosing each puzzle, written from the board descriptions and
// kept apart from the game's own catalogue so that a typo there shows here.
struct Expected {
    const char* item;
    const char* caption;
    // cell, top and left are in pixels, and top comes before left, as in the table's heading.
    // pieces is also what the number of free cells is checked against.
    int rows, columns, cell, top, left, pieces;
    const char* usable; // the palette buttons left on; "" for all twelve
    char blocked;       // '-' none, 'H' holes, 'B' black cells
};

// clang-format off
constexpr Expected expected[] = {
    // item          caption          rows cols cell top  left pieces usable          blocked
    {"N5x6",        "5 x 6  (1)",     5,   6,  37, 150, 245, 6,  "1 2 6 8 9 11",  '-'},
    {"N5x62",       "5 x 6  (2)",     5,   6,  37, 150, 245, 6,  "3 4 5 7 10 12", '-'},
    {"N6x10",       "6 x 10",         6,  10,  35, 136, 224, 12, "",              '-'},
    {"N5x12",       "5 x 12",         5,  12,  31, 168, 208, 12, "",              '-'},
    {"N4x15",       "4 x 15",         4,  15,  26, 184, 184, 12, "",              '-'},
    {"N3x20",       "3 x 20",         3,  20,  22, 200, 136, 12, "",              '-'},
    {"N8x8",        "8 x 8  (1)",     8,   8,  28, 130, 230, 12, "",              'B'},
    {"N8x82",       "8 x 8  (2)",     8,   8,  28, 130, 230, 12, "",              'B'},
    {"N8x83",       "8 x 8  (3)",     8,   8,  28, 130, 230, 12, "",              'B'},
    {"N8x84",       "8 x 8  (4)",     8,   8,  28, 130, 230, 12, "",              'B'},
    {"UPentamino1", "U Pentamino",    9,   9,  26,  80, 220, 9,  "",              'H'},
    {"VPentamino1", "V Pentamino",    9,   9,  26, 125, 220, 9,  "",              'H'},
    {"TPentamino1", "T Pentamino",    9,   9,  26, 125, 220, 9,  "",              'H'},
    {"LPentamino1", "L Pentamino",    6,  12,  26, 170, 220, 9,  "",              'H'},
    {"YPentamino1", "Y Pentamino",    6,  12,  26, 170, 220, 9,  "",              'H'},
    {"NPentamino1", "N Pentamino",    6,  12,  26, 170, 220, 9,  "",              'H'},
    {"IPentamino1", "I Pentamino",    3,  15,  26, 205, 200, 9,  "",              '-'},
    {"Xpentamino1", "X Pentamino",    9,   9,  26, 125, 220, 9,  "",              'H'},
    {"PPentamino1", "P Pentamino",    9,   9,  26,  80, 220, 9,  "",              'H'},
    {"WPentamino1", "W Pentamino",    9,   9,  26, 125, 220, 9,  "",              'H'},
    {"FPentamino1", "F Pentamino",    9,   9,  26, 125, 220, 9,  "",              'H'},
    {"ZPentamino1", "Z Pentamino",    9,   9,  26, 125, 220, 9,  "",              'H'},
    {"Carre1",      "Square",         8,   8,  28, 130, 230, 12, "",              'H'},
    {"N7x11",       "7 x 11",         7,  11,  25, 150, 230, 12, "",              'H'},
    {"Ellipse1",    "Ellipse",       10,   7,  23, 124, 260, 12, "",              'H'},
    {"Circle1",     "Circle",         8,   9,  25, 140, 240, 12, "",              'H'},
    {"Cross1",      "Cross",          9,  14,  25, 127, 230, 12, "",              'H'},
    {"Cross2",      "Cross  (2)",    11,  11,  22, 118, 230, 12, "",              'H'},
    {"Cross3",      "Cross  (3)",     9,  16,  23, 138, 210, 12, "",              'H'},
    {"Triangle1",   "Triangle",       8,  15,  23, 145, 210, 12, "",              'H'},
};
// clang-format on

const Expected& expectedFor(const QString& item) {
    for (const Expected& e : expected)
        if (item == QLatin1String(e.item))
            return e;
    // Reached only when a test names an item that the table lacks. qFatal ends the program, which
    // is why no return follows.
    qFatal("no expected board for %s", qPrintable(item));
}

const QStringList puzzleMenus = {QStringLiteral("Puzzles1"), QStringLiteral("Triplication1"),
                                 QStringLiteral("Divers1")};

// Checks the whole set-up of the board e on the window; reports the first difference.
void checkBoard(MainWindow& w, const Expected& e) {
    const QString item = QLatin1String(e.item);

    // Gathers the checked items of all three menus, so a mark left behind in another menu shows up
    // as an extra entry in the failure message.
    QStringList checked;
    for (const QString& menu : puzzleMenus)
        for (const QAction* a : w->parts().controls.menu(menu)->actions())
            if (a->isChecked())
                checked << a->objectName();
    QCOMPARE(checked, QStringList{item});
    QCOMPARE(w->parts().controls.item(item)->text(), QLatin1String(e.caption));

    const TTeskGrille& g = *w->Grille;
    QCOMPARE(g.Lignes(), e.rows);
    QCOMPARE(g.Colonnes(), e.columns);
    QCOMPARE(g.LargeurCase(), e.cell);
    // The line width is the same on every board, and the size checked below builds on it: 6 x 10
    // with cells of 35 gives 10 * 37 + 2 = 372 by 6 * 37 + 2 = 224.
    QCOMPARE(g.EpaisseurLigne(), 2);
    QCOMPARE(g.Left(), e.left);
    QCOMPARE(g.Top(), e.top);
    // Once painted, the control fits its board exactly.
    QTRY_COMPARE(w->Grille->size(), QSize(e.columns * (e.cell + 2) + 2, e.rows * (e.cell + 2) + 2));

    const Position& s = w->state();
    QCOMPARE(s.NbPiecesTotal, e.pieces);
    QCOMPARE(w->StatusBar2->panelText(0), QStringLiteral("Pièces placées : 0 / %1").arg(e.pieces));
    // One arg call fills both %1 markers: before any piece is placed, as many remain as there are
    // in total.
    QCOMPARE(w->StatusBar2->panelText(1),
             QStringLiteral("Pièces réstantes : %1 / %1").arg(e.pieces));

    // Skipping empty parts turns "" into an empty list, which then means that every button is on.
    // Without it the list would hold one empty string and every button would be expected off.
    const QStringList usable = QString::fromLatin1(e.usable).split(u' ', Qt::SkipEmptyParts);
    for (int k = 1; k <= 12; ++k) {
        const QString button = QStringLiteral("Bouton%1").arg(k);
        // contains compares whole entries, so for "3 4 5 7 10 12" button 1 is off although 10 and
        // 12 begin with the same digit.
        const bool on = usable.isEmpty() || usable.contains(QString::number(k));
        QVERIFY2(w->parts().controls.button(button)->isEnabled() == on, qPrintable(button));
    }

    // Plateau and the grid agree on every cell: blocked in one is blocked in the other, as a
    // hole or, on the 8 x 8 boards, as a black mark. Nothing is blocked outside the board.
    int free = 0;
    // Goes over the whole of Plateau and not just the board, so that cells left blocked by a
    // larger puzzle are found.
    for (int r = 1; r <= Position::PlateauRows; ++r)
        for (int c = 1; c <= Position::PlateauColumns; ++c) {
            const int plateau = s.Plateau[std::size_t(r)][std::size_t(c)];
            const QByteArray where = QStringLiteral("cell (%1, %2)").arg(r).arg(c).toLatin1();
            if (r > e.rows || c > e.columns) {
                // Outside the board only Plateau is looked at; the grid has no such cell to ask
                // about.
                QVERIFY2(plateau == Position::Free, where.constData());
                continue;
            }
            const int cell = g.cellState(r, c);
            if (plateau == Position::Free) {
                QVERIFY2(cell == TTeskGrille::BoardCell, where.constData());
                ++free;
                continue;
            }
            // No piece has been taken yet, so a cell that is not free can only be blocked; a
            // square's number here would be a remnant of an earlier game.
            QVERIFY2(plateau == Position::Blocked, where.constData());
            // On a board marked '-' no cell may be blocked, so getting as far as the default case
            // is already a failure.
            switch (e.blocked) {
            case 'H':
                QVERIFY2(cell == TTeskGrille::Hole, where.constData());
                break;
            case 'B':
                QVERIFY2(cell == TTeskGrille::Marked, where.constData());
                break;
            default:
                QFAIL(where.constData());
            }
        }
    // The pieces have to fill the board exactly. An 8 x 8 board with 12 pieces needs 60 free
    // cells, which leaves 4 of its 64 blocked.
    QCOMPARE(free, 5 * e.pieces);
}

} // namespace

// Qt Test calls each function ending in _data first to fill a table, then runs the function of the
// same name once per row.
class Selection : public QObject {
    Q_OBJECT
private slots:
    void choosingAPuzzleSetsUpItsBoard_data();
    void choosingAPuzzleSetsUpItsBoard();
    void everyPuzzleAfterAnyOtherLeavesNothingOfIt();
    void choosingAPuzzleAfterABlockedBoard_data();
    void choosingAPuzzleAfterABlockedBoard();
    void choosingTheCheckedPuzzleAgainIsANewGame_data();
    void choosingTheCheckedPuzzleAgainIsANewGame();
};

void Selection::choosingAPuzzleSetsUpItsBoard_data() {
    QTest::addColumn<QString>("item");
    // Rows are named after the caption, which is what a failure report shows; only the item
    // travels in the table, and expectedFor finds the rest.
    for (const Expected& e : expected)
        QTest::newRow(e.caption) << QString::fromLatin1(e.item);
}

void Selection::choosingAPuzzleSetsUpItsBoard() {
    QFETCH(QString, item);
    // Every row gets a window of its own, so the board is chosen straight after start-up and no
    // earlier choice can influence it.
    MainWindow w;
    w.triggerItem(item);
    checkBoard(w, expectedFor(item));
}

void Selection::everyPuzzleAfterAnyOtherLeavesNothingOfIt() {
    // Down the menus and back up again: every puzzle follows both its neighbours in the menus,
    // and the last one is chosen twice in a row.
    MainWindow w;
    // Holds pointers into the constant table, 30 going down and 30 coming back, so one window goes
    // through 60 choices.
    QList<const Expected*> order;
    for (const Expected& e : expected)
        order << &e;
    for (auto it = std::rbegin(expected); it != std::rend(expected); ++it)
        order << &*it;
    const Expected* previous = nullptr;
    for (const Expected* e : order) {
        w.triggerItem(QLatin1String(e->item));
        checkBoard(w, *e);
        // A failed check returns from checkBoard only. Without this test the loop would carry on
        // and bury the first difference under later ones.
        if (QTest::currentTestFailed()) {
            // The pair matters more than the puzzle alone, since a fault may depend on what the
            // previous board left behind.
            qWarning("choosing %s after %s", e->caption, previous ? previous->caption : "nothing");
            return;
        }
        previous = e;
    }
}

// Jumps between boards that are not neighbours in the table: from holes to an open board or to
// black cells, from black cells to an open board, from 11 x 11 down to 3 x 15, and lastly from an
// open board to one with holes.
void Selection::choosingAPuzzleAfterABlockedBoard_data() {
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("item");
    QTest::newRow("Cross (3), then 6 x 10") << "Cross3"
                                            << "N6x10";
    QTest::newRow("Triangle, then 8 x 8 (3)") << "Triangle1"
                                              << "N8x83";
    QTest::newRow("8 x 8 (2), then 5 x 12") << "N8x82"
                                            << "N5x12";
    QTest::newRow("Cross (2), then I Pentamino") << "Cross2"
                                                 << "IPentamino1";
    QTest::newRow("5 x 6 (1), then Circle") << "N5x6"
                                            << "Circle1";
}

void Selection::choosingAPuzzleAfterABlockedBoard() {
    QFETCH(QString, previous);
    QFETCH(QString, item);
    MainWindow w;
    w.triggerItem(previous);
    // Lets the first board's pending events run, painting among them, so that the second choice
    // meets a window that has settled.
    QCoreApplication::processEvents();
    w.triggerItem(item);
    checkBoard(w, expectedFor(item));
}

// One sample of each sort: an open board with half the palette off, black cells, and two boards
// with holes of different sizes.
void Selection::choosingTheCheckedPuzzleAgainIsANewGame_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("5 x 6 (2)") << "N5x62";
    QTest::newRow("8 x 8 (3)") << "N8x83";
    QTest::newRow("L Pentamino") << "LPentamino1";
    QTest::newRow("Cross (2)") << "Cross2";
}

void Selection::choosingTheCheckedPuzzleAgainIsANewGame() {
    QFETCH(QString, item);
    MainWindow w;
    w.triggerItem(item);
    w.triggerItem(QStringLiteral("Nouveau1"));
    // The snapshot after an explicit new game is the yardstick: choosing the same puzzle once more
    // has to give exactly the same game.
    const QStringList afterNewGame = gameSnapshot(*w);
    w.triggerItem(item);
    QCOMPARE(gameSnapshot(*w), afterNewGame);
    // Covers the menu mark too: an ordinary checkable action loses its mark when triggered a
    // second time, and checkBoard expects the item still to be checked.
    checkBoard(w, expectedFor(item));
}

QTEST_MAIN(Selection)
#include "selection.moc"
