/*
 * Drives a main window with simulated mouse input to check what dragging a piece does: which cells
 * accept it, which cursor and cues it gives, what a drop commits and what ends a drag early. The
 * tests take a piece into the tray, press one of its squares, move and release, then compare the
 * board cells, a snapshot of the game and the recorded cues with the expected ones. Each test
 * builds its own MainWindow, but AutoDrag::instance() and the override cursor belong to the whole
 * process, so several tests also check that both are cleared when a drag is over.
 */
#include "app/WindowDescription.h"
#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "model/Pieces.h"
#include "platform/AutoDrag.h"
#include "platform/StatusBar.h"
#include "tests/support/GameSnapshot.h"
#include "tests/support/Invariants.h"
#include "tests/support/MainWindow.h"
#include "tests/support/Placing.h"
#include "tests/support/WindowMouse.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QTest>
#include <QToolButton>

using namespace tesk;
using namespace tesk::test;

namespace {

// The press plays click1 and an accepted drop plays click2. A list of click1 alone therefore means
// that the piece was grabbed but not dropped; click1 then click2 means that it landed.
const QString click1 = QStringLiteral("C:\\Tesks\\Click1.wav");
const QString click2 = QStringLiteral("C:\\Tesks\\Click2.wav");

// The k-th square (1..5) of a piece.
TTeskShape* squareOf(MainWindow& w, int piece, int k) {
    // Pieces count from 1 in the order they were taken, and their squares are numbered on through
    // all of them, five to a piece: piece 2, k = 3 gives 5 * 1 + 3 = 8.
    return w.square(5 * (piece - 1) + k);
}

// Takes a piece and drags its k-th square onto a cell: "IR 3 3,5".
void takeAndDrop(MainWindow& w, const QString& order) {
    // Single spaces split the order into piece, grabbed square and target cell, so all three parts
    // must be there: "IR 3 3,5" lands the third square of IR on row 3, column 5.
    const QStringList parts = order.split(QLatin1Char(' '));
    take(w, parts.at(0));
    const Cells at = cellsFrom(parts.at(2));
    // NbPieces is read after take(), when it already counts the new piece, so it is the number of
    // the piece just taken.
    w.drag(squareOf(w, w->state().NbPieces, parts.at(1).toInt()),
           w.cellCentre(at[0].row, at[0].column));
}

// The game as a list of strings. A test that expects nothing to change takes it before the drag
// and wants an equal list afterwards.
QStringList describe(MainWindow& w) {
    return gameSnapshot(*w);
}

// With no override cursor set this gives ArrowCursor, so a test that must know the override is
// gone asks overrideCursor() itself.
Qt::CursorShape cursorShape() {
    const QCursor* c = QApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

// Blocks cells as the puzzles do: "b2,3" a black cell, "h4,3" a hole, both -50 in Plateau.
void block(MainWindow& w, const QString& cells) {
    // An empty string yields no items, so data rows that block nothing leave the board as it is.
    for (const QString& item : cells.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const Cells at = cellsFrom(item.mid(1));
        const int r = at[0].row, c = at[0].column;
        if (item.startsWith(QLatin1Char('b')))
            w->Grille->MarqueCase(r, c, colours::black);
        else
            w->Grille->SupprimeCase(r, c);
        // The calls above act on the grid control; the position is a separate record and is
        // changed by copying it, marking the cell and handing it back to play(). The copy is taken
        // anew for each item, so it already holds the cells blocked before it.
        Position p = w->state();
        p.at({r, c}) = Position::Blocked;
        w->play(p);
    }
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills the
// table for the slot of the same name without the ending, which then runs once for each row, so
// the two names must change together.
class Dragging : public QObject {
    Q_OBJECT
private slots:
    void dropFromTheTray_data();
    void dropFromTheTray();
    void moveOnTheBoard_data();
    void moveOnTheBoard();
    void releaseAwayFromACellChangesNothing_data();
    void releaseAwayFromACellChangesNothing();
    void releaseAsksTheGridOnceMore_data();
    void releaseAsksTheGridOnceMore();
    void firstDropCommitsTheNewestPieceOnly();
    void pressWithoutMovingPlaysOnlyClick1_data();
    void pressWithoutMovingPlaysOnlyClick1();
    void cursorShowsWhetherTheGridAccepts();
    void escapeEndsTheDragWithoutADrop();
    void anythingElseDuringADragEndsItFirst_data();
    void anythingElseDuringADragEndsItFirst();
    void dropBringsTheSquaresToTheFront_data();
    void dropBringsTheSquaresToTheFront();
    void aPressRightAfterAClickStartsADrag_data();
    void aPressRightAfterAClickStartsADrag();
    void rightButtonDuringADragDoesNothing_data();
    void rightButtonDuringADragDoesNothing();
};

// The grabbed square lands on the cell under the pointer, the others keep their places around
// it; a position that puts any square off the board or on a blocked cell is refused.
void Dragging::dropFromTheTray_data() {
    QTest::addColumn<QString>("piece");
    QTest::addColumn<int>("grabbed");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<QString>("expected"); // cells of squares 1..5; empty when refused

    // The pointer's cell fixes the grabbed square and the other four follow at their own offsets:
    // the third square of the straight piece on 3,5 puts the first on 3,3 and the fifth on 3,7.
    QTest::newRow("straight piece centred") << "I" << 3 << 3 << 5 << ""
                                            << "3,3 3,4 3,5 3,6 3,7";
    QTest::newRow("grabbed right of the others") << "I" << 5 << 6 << 10 << ""
                                                 << "6,6 6,7 6,8 6,9 6,10";
    QTest::newRow("grabbed below the others") << "IR" << 5 << 6 << 1 << ""
                                              << "2,1 3,1 4,1 5,1 6,1";
    QTest::newRow("grabbed right of and below others") << "U" << 4 << 4 << 5 << ""
                                                       << "3,3 4,3 4,4 4,5 3,5";
    QTest::newRow("turned minus 90, grabbed at the top") << "UL" << 1 << 2 << 7 << ""
                                                         << "2,7 2,8 3,8 4,7 4,8";
    QTest::newRow("last column") << "I" << 3 << 3 << 8 << ""
                                 << "3,6 3,7 3,8 3,9 3,10";
    QTest::newRow("first row") << "IR" << 3 << 3 << 5 << ""
                               << "1,5 2,5 3,5 4,5 5,5";
    QTest::newRow("last row") << "IR" << 3 << 4 << 5 << ""
                              << "2,5 3,5 4,5 5,5 6,5";
    // This row and the next three each miss the 6 by 10 board by one. The third square on column 2
    // puts the first on column 0, and on column 9 it puts the fifth on column 11; upright, the
    // third square on row 2 reaches row 0, and on row 5 it reaches row 7.
    QTest::newRow("column 0") << "I" << 3 << 3 << 2 << ""
                              << "";
    QTest::newRow("column Colonnes + 1") << "I" << 3 << 3 << 9 << ""
                                         << "";
    QTest::newRow("row 0") << "IR" << 3 << 2 << 5 << ""
                           << "";
    QTest::newRow("row Lignes + 1") << "IR" << 3 << 5 << 5 << ""
                                    << "";
    QTest::newRow("far off the board") << "I" << 1 << 1 << 10 << ""
                                       << "";
    // Grabbed by its centre on 3,3, the X covers 2,3 3,2 3,3 3,4 4,3. This row and the next two
    // block one of those cells; the last blocks 2,2 4,4 3,5, which lie close by but outside the
    // piece, so that drop is accepted.
    QTest::newRow("black cell") << "X" << 3 << 3 << 3 << "b2,3"
                                << "";
    QTest::newRow("hole") << "X" << 3 << 3 << 3 << "h4,3"
                          << "";
    QTest::newRow("hole under the pointer") << "X" << 3 << 3 << 3 << "h3,3"
                                            << "";
    QTest::newRow("blocked cells beside it") << "X" << 3 << 3 << 3 << "b2,2 h4,4 h3,5"
                                             << "2,3 3,2 3,3 3,4 4,3";
}

void Dragging::dropFromTheTray() {
    QFETCH(QString, piece);
    QFETCH(int, grabbed);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, blocked);
    QFETCH(QString, expected);

    MainWindow w;
    block(w, blocked);
    take(w, piece);
    CHECK_INVARIANTS(*w);
    const QStringList before = describe(w);
    // Cleared after take(), so that the lists compared below hold the cues of the drag alone.
    w.sound.played.clear();

    w.drag(squareOf(w, 1, grabbed), w.cellCentre(row, column));
    CHECK_INVARIANTS(*w);
    QVERIFY(!AutoDrag::instance().active());
    QVERIFY(!QApplication::overrideCursor());
    if (expected.isEmpty()) {
        QCOMPARE(describe(w), before);
        QCOMPARE(w.sound.played, QStringList{click1});
        // A refused piece is still waiting to be placed, so its eight turning controls must stay
        // enabled; the first accepted drop is what disables them.
        QCOMPARE(turningEnabledCount(*w), 8);
    } else {
        QCOMPARE(boardCells(*w, 1), cellsFrom(expected));
        QCOMPARE(w.sound.played, (QStringList{click1, click2}));
    }
}

// A piece on the board moves the same way; its own cells count as free, but the cell under the
// pointer must not hold a square, its own included.
void Dragging::moveOnTheBoard_data() {
    QTest::addColumn<QStringList>("placed");
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("grabbed");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("expected");

    const QStringList straight{"I 1 1,1"};
    QTest::newRow("one cell along its length")
        << straight << 1 << 5 << 1 << 6 << "1,2 1,3 1,4 1,5 1,6";
    QTest::newRow("pointer on its own square") << straight << 1 << 5 << 1 << 4 << "";
    // Nothing would shift here and the piece would fit where it lies, yet the release is refused
    // because the cell under the pointer holds a square.
    QTest::newRow("pointer on the grabbed square") << straight << 1 << 3 << 1 << 3 << "";
    const QStringList cup{"U 1 1,1"};
    // The U lies on 1,1 2,1 2,2 2,3 1,3, which leaves 1,2 free between its arms. One column to the
    // right it covers 2,2 and 2,3 again, and these must not count against it.
    QTest::newRow("into its own opening") << cup << 1 << 1 << 1 << 2 << "1,2 2,2 2,3 2,4 1,4";
    QTest::newRow("one row down") << cup << 1 << 2 << 3 << 1 << "2,1 3,1 3,2 3,3 2,3";
    // The X dropped by its third square on 4,5 covers 3,5. The straight piece laid on row 3 from
    // column 1 to 5 meets it there, while along row 6 it passes below the X, whose lowest square
    // is on 5,5.
    const QStringList two{"I 1 1,1", "X 3 4,5"};
    QTest::newRow("onto another piece") << two << 1 << 1 << 3 << 1 << "";
    QTest::newRow("beside another piece") << two << 1 << 1 << 6 << 1 << "6,1 6,2 6,3 6,4 6,5";
    QTest::newRow("newest piece to the last column")
        << two << 2 << 3 << 4 << 9 << "3,9 4,8 4,9 4,10 5,9";
}

void Dragging::moveOnTheBoard() {
    QFETCH(QStringList, placed);
    QFETCH(int, piece);
    QFETCH(int, grabbed);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, expected);

    MainWindow w;
    for (const QString& order : placed) {
        takeAndDrop(w, order);
        CHECK_INVARIANTS(*w);
    }
    // takeAndDrop() checks nothing itself. PiecePosee is true once the newest piece has been
    // dropped and NbPieces counts the pieces taken, so these two lines show that the last setup
    // drop was accepted before the real move is tried.
    QVERIFY(w->state().PiecePosee);
    QCOMPARE(w->state().NbPieces, int(placed.size()));
    const QStringList before = describe(w);
    w.sound.played.clear();

    w.drag(squareOf(w, piece, grabbed), w.cellCentre(row, column));
    CHECK_INVARIANTS(*w);
    if (expected.isEmpty()) {
        QCOMPARE(describe(w), before);
        QCOMPARE(w.sound.played, QStringList{click1});
    } else {
        QCOMPARE(boardCells(*w, piece), cellsFrom(expected));
        QCOMPARE(w.sound.played, (QStringList{click1, click2}));
    }
}

// Points where the grid finds no cell, and points where the control under the pointer is not
// the grid, refuse whatever the piece.
void Dragging::releaseAwayFromACellChangesNothing_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("grid line") << "line";
    QTest::newRow("grid border") << "border";
    QTest::newRow("right of the grid") << "right";
    QTest::newRow("tray") << "tray";
    QTest::newRow("palette") << "palette";
    QTest::newRow("status bar") << "status";
}

void Dragging::releaseAwayFromACellChangesNothing() {
    QFETCH(QString, where);
    MainWindow w;
    take(w, QStringLiteral("P"));
    const TTeskGrille& grid = *w->Grille;
    const int L = grid.LargeurCase(), E = grid.EpaisseurLigne();
    const QPoint centre = w.cellCentre(3, 3);
    QPoint at;
    if (where == QLatin1String("line")) // the second pixel of the line right of column 3
        at = QPoint(grid.x() + 3 * (L + E) + 1, centre.y());
    else if (where == QLatin1String("border"))
        at = QPoint(centre.x(), grid.y());
    else if (where == QLatin1String("right"))
        at = QPoint(grid.geometry().right() + 20, centre.y());
    else if (where == QLatin1String("tray"))
        at = w.square(5)->geometry().center();
    else if (where == QLatin1String("palette"))
        at = w->Panel1->geometry().center();
    else
        at = w->StatusBar2->geometry().center();
    // The piece fits on the cell beside the point: only the point itself refuses.
    QCOMPARE(w->ClientArea->childAt(centre), static_cast<QWidget*>(w->Grille));
    const QStringList before = describe(w);
    w.sound.played.clear();

    // HeldDrag presses on construction and keeps the button down, so the cursor can be read
    // between moves. The stop on an accepted cell makes sure that ForbiddenCursor comes from the
    // second move and was not simply left from the press.
    HeldDrag drag(w, w.square(1));
    drag.moveTo(centre);
    QCOMPARE(cursorShape(), Qt::DragMoveCursor);
    drag.moveTo(at);
    QCOMPARE(cursorShape(), Qt::ForbiddenCursor);
    drag.release();
    CHECK_INVARIANTS(*w);
    QCOMPARE(describe(w), before);
    QCOMPARE(w.sound.played, QStringList{click1});
    QVERIFY(!QApplication::overrideCursor());
}

// The answer at the release point decides, whatever the last move was told.
void Dragging::releaseAsksTheGridOnceMore_data() {
    QTest::addColumn<int>("movedTo");    // column of row 3 the pointer last moved to
    QTest::addColumn<int>("releasedAt"); // column of row 3 the button goes up on
    QTest::addColumn<bool>("dropped");
    // Held by its first square, the straight piece needs four more columns to the right: from
    // column 2 it ends on 6 and fits, from column 8 it would end on 12.
    QTest::newRow("accepted, released where refused") << 2 << 8 << false;
    QTest::newRow("refused, released where accepted") << 8 << 2 << true;
}

void Dragging::releaseAsksTheGridOnceMore() {
    QFETCH(int, movedTo);
    QFETCH(int, releasedAt);
    QFETCH(bool, dropped);
    MainWindow w;
    take(w, QStringLiteral("I"));
    const QStringList before = describe(w);
    HeldDrag drag(w, w.square(1));
    drag.moveTo(w.cellCentre(3, movedTo));
    // No moveTo() goes to the release cell first, so the last answer given to the drag is for
    // another column and is the opposite of the right one.
    drag.release(w.cellCentre(3, releasedAt));
    CHECK_INVARIANTS(*w);
    if (dropped)
        QCOMPARE(boardCells(*w, 1), cellsFrom("3,2 3,3 3,4 3,5 3,6"));
    else
        QCOMPARE(describe(w), before);
}

// The first drop of the newest piece commits it: PiecePosee turns true, its palette button and the
// turning controls are disabled, and the counters move by one. The test follows the U and then the
// straight piece to show that moves of pieces already placed do not count again.
void Dragging::firstDropCommitsTheNewestPieceOnly() {
    MainWindow w;
    QToolButton* u = w->parts().controls.button(QStringLiteral("Bouton1"));
    QToolButton* i = w->parts().controls.button(QStringLiteral("Bouton7"));
    // Both counters in one string, so that a single comparison shows that they move together.
    const auto texts = [&w] {
        return w->StatusBar2->panelText(0) + QLatin1Char('|') + w->StatusBar2->panelText(1);
    };

    take(w, QStringLiteral("U"));
    QCOMPARE(texts(), QStringLiteral("Pièces placées : 0 / 12|Pièces réstantes : 12 / 12"));
    w.sound.played.clear();
    w.drag(squareOf(w, 1, 1), w.cellCentre(1, 1));
    CHECK_INVARIANTS(*w);
    QVERIFY(w->state().PiecePosee);
    QVERIFY(!u->isEnabled());
    QCOMPARE(turningEnabledCount(*w), 0);
    QCOMPARE(texts(), QStringLiteral("Pièces placées : 1 / 12|Pièces réstantes : 11 / 12"));
    QCOMPARE(w.sound.played, (QStringList{click1, click2}));
    QVERIFY(i->isEnabled());
    QVERIFY(!w->parts().controls.item(QStringLiteral("N6x10"))->isEnabled());

    // Moving the newest piece again repeats the commit with the same values.
    w.sound.played.clear();
    // From 1,1 to 4,1, by the same square. The commit runs again, as both cues show, but the count
    // must stay at 1 and not become 2.
    w.drag(squareOf(w, 1, 1), w.cellCentre(4, 1));
    CHECK_INVARIANTS(*w);
    QCOMPARE(texts(), QStringLiteral("Pièces placées : 1 / 12|Pièces réstantes : 11 / 12"));
    QCOMPARE(w.sound.played, (QStringList{click1, click2}));

    // While a newer piece waits, moving an older one commits nothing.
    take(w, QStringLiteral("I"));
    QCOMPARE(texts(), QStringLiteral("Pièces placées : 1 / 12|Pièces réstantes : 11 / 12"));
    w.sound.played.clear();
    // This grabs the older U, not the straight piece in the tray. PiecePosee, the button of the
    // straight piece and the eight turning controls belong to the piece that waits, so the checks
    // below want them unchanged although the U does move and plays both cues.
    w.drag(squareOf(w, 1, 1), w.cellCentre(2, 6));
    CHECK_INVARIANTS(*w);
    QCOMPARE(boardCells(*w, 1), cellsFrom("2,6 3,6 3,7 3,8 2,8"));
    QVERIFY(!w->state().PiecePosee);
    QVERIFY(i->isEnabled());
    QCOMPARE(turningEnabledCount(*w), 8);
    QCOMPARE(texts(), QStringLiteral("Pièces placées : 1 / 12|Pièces réstantes : 11 / 12"));
    QCOMPARE(w.sound.played, (QStringList{click1, click2}));

    // Now the waiting piece itself is dropped, on row 6, clear of the U on rows 2 and 3. It
    // commits as the U did, and the remaining count goes to 12 - 2 = 10.
    w.drag(squareOf(w, 2, 1), w.cellCentre(6, 1));
    CHECK_INVARIANTS(*w);
    QVERIFY(w->state().PiecePosee);
    QVERIFY(!i->isEnabled());
    QCOMPARE(turningEnabledCount(*w), 0);
    QCOMPARE(texts(), QStringLiteral("Pièces placées : 2 / 12|Pièces réstantes : 10 / 12"));
}

void Dragging::pressWithoutMovingPlaysOnlyClick1_data() {
    QTest::addColumn<bool>("placed");
    QTest::newRow("in the tray") << false;
    QTest::newRow("on the board") << true;
}

// A press alone starts the drag. The pointer is then over the tray or over the piece's own square
// on the board, and both refuse, hence ForbiddenCursor from the start and a release that changes
// nothing.
void Dragging::pressWithoutMovingPlaysOnlyClick1() {
    QFETCH(bool, placed);
    MainWindow w;
    if (placed)
        takeAndDrop(w, QStringLiteral("L 2 3,3"));
    else
        take(w, QStringLiteral("L"));
    const QStringList before = describe(w);
    w.sound.played.clear();

    HeldDrag drag(w, w.square(2));
    QCOMPARE(w.sound.played, QStringList{click1}); // the drag starts with the press
    QVERIFY(AutoDrag::instance().active());
    QCOMPARE(cursorShape(), Qt::ForbiddenCursor);
    drag.release();
    CHECK_INVARIANTS(*w);
    QCOMPARE(w.sound.played, QStringList{click1});
    QCOMPARE(describe(w), before);
    QVERIFY(!AutoDrag::instance().active());
    QVERIFY(!QApplication::overrideCursor());
}

// The path goes back and forth between accepted and refused points, so a cursor that changes one
// way but not back is caught.
void Dragging::cursorShowsWhetherTheGridAccepts() {
    MainWindow w;
    take(w, QStringLiteral("I"));
    HeldDrag drag(w, w.square(1));
    QCOMPARE(cursorShape(), Qt::ForbiddenCursor);
    drag.moveTo(w.cellCentre(3, 3));
    QCOMPARE(cursorShape(), Qt::DragMoveCursor);
    drag.moveTo(w.cellCentre(3, 8)); // the piece would reach column 12
    QCOMPARE(cursorShape(), Qt::ForbiddenCursor);
    // Column 6 is the last that fits, as the piece then ends on 6 + 4 = 10.
    drag.moveTo(w.cellCentre(3, 6));
    QCOMPARE(cursorShape(), Qt::DragMoveCursor);
    drag.moveTo(QPoint(10, w.cellCentre(3, 6).y())); // the window, left of the tray
    QCOMPARE(cursorShape(), Qt::ForbiddenCursor);
    drag.moveTo(w.cellCentre(3, 6));
    QCOMPARE(cursorShape(), Qt::DragMoveCursor);
    drag.release();
    CHECK_INVARIANTS(*w);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(boardCells(*w, 1), cellsFrom("3,6 3,7 3,8 3,9 3,10"));
}

void Dragging::escapeEndsTheDragWithoutADrop() {
    MainWindow w;
    take(w, QStringLiteral("T"));
    const QStringList before = describe(w);
    w.sound.played.clear();
    {
        // The braces end the life of this HeldDrag before the second drag of the test begins.
        HeldDrag drag(w, w.square(2));
        drag.moveTo(w.cellCentre(3, 3));
        QCOMPARE(cursorShape(), Qt::DragMoveCursor);
        QTest::keyClick(w.main.get(), Qt::Key_Escape);
        QVERIFY(!AutoDrag::instance().active());
        QVERIFY(!QApplication::overrideCursor());
        // The button goes up after Escape, over a cell that had accepted the piece, and still must
        // not drop it.
        drag.release();
    }
    CHECK_INVARIANTS(*w);
    QCOMPARE(describe(w), before);
    QCOMPARE(w.sound.played, QStringList{click1});

    // The next drag is a drag like any other.
    w.drag(w.square(2), w.cellCentre(3, 3));
    CHECK_INVARIANTS(*w);
    QCOMPARE(boardCells(*w, 1), cellsFrom("3,2 3,3 3,4 2,4 4,4"));
}

// A command ends the drag with no drop; the release that follows does nothing, even once the
// dragged square is gone.
void Dragging::anythingElseDuringADragEndsItFirst_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>(
        "dragged"); // square 1: the placed U; square 6: the straight piece in the tray

    QTest::newRow("New in the menu") << "Nouveau1" << 6;
    QTest::newRow("New by Ctrl+N") << "Ctrl+N" << 6;
    QTest::newRow("New on the icon bar") << "BtnNouveau" << 1;
    QTest::newRow("turn the dragged piece") << "RotationPlus90" << 6;
    QTest::newRow("mirror the dragged piece") << "BtnSymetrieH" << 6;
    QTest::newRow("replace the dragged piece") << "Bouton2" << 6;
    QTest::newRow("turn another piece") << "BtnRotationMoins90" << 1;
    QTest::newRow("language") << "Franais1" << 1;
}

void Dragging::anythingElseDuringADragEndsItFirst() {
    QFETCH(QString, what);
    QFETCH(int, dragged);
    MainWindow w;
    // Qt matches keyboard shortcuts against the active window, so without this the Ctrl+N row
    // could press its keys with no effect.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.main.get()));
    takeAndDrop(w, QStringLiteral("U 1 1,1"));
    take(w, QStringLiteral("I"));
    CHECK_INVARIANTS(*w);

    HeldDrag drag(w, w.square(dragged));
    // From here the U would cover 5,2 6,2 6,3 6,4 5,4 and the straight piece 5,2 to 5,6, both
    // clear of the U on rows 1 and 2. The cell has to be an accepted one, or a drag that wrongly
    // went on would also end without a drop and go unnoticed.
    const QPoint target = w.cellCentre(5, 2); // accepted for both pieces
    drag.moveTo(target);
    QCOMPARE(cursorShape(), Qt::DragMoveCursor);

    // The name in the data row selects the input: the key sequence, a button for names that begin
    // with Bouton or Btn, or else a menu item. A new row has to follow this naming to reach the
    // right control.
    if (what == QLatin1String("Ctrl+N"))
        QTest::keyClick(w.main.get(), Qt::Key_N, Qt::ControlModifier);
    else if (what.startsWith(QLatin1String("Bouton")) || what.startsWith(QLatin1String("Btn")))
        w.clickButton(what);
    else
        w.triggerItem(what);
    QVERIFY2(!AutoDrag::instance().active(), "the drag goes on");
    QVERIFY(!QApplication::overrideCursor());
    QTest::qWait(0); // squares given up are deleted now
    CHECK_INVARIANTS(*w);

    // Taken after the command, which may itself change the game and play cues; only what the late
    // move and release do is compared.
    const QStringList before = describe(w);
    w.sound.played.clear();
    drag.moveTo(target);
    drag.release();
    QTest::qWait(0);
    CHECK_INVARIANTS(*w);
    QCOMPARE(describe(w), before);
    QCOMPARE(w.sound.played, QStringList{});
    QVERIFY(!QApplication::overrideCursor());
}

// Each dropped square is raised in turn above every other control of the board, the panels and
// the status bar excepted.
void Dragging::dropBringsTheSquaresToTheFront_data() {
    QTest::addColumn<int>("piece");
    QTest::addColumn<QString>("target"); // the cell of the piece's first square
    QTest::addColumn<QString>("expected");

    QTest::newRow("first drop of the piece in the tray") << 3 << "3,8"
                                                         << "3,8 4,7 4,8 4,9 5,8";
    QTest::newRow("move of an older piece") << 1 << "5,6"
                                            << "5,6 6,6 6,7 6,8 5,8";
    QTest::newRow("move of the newest placed piece") << 2 << "6,1"
                                                     << "6,1 6,2 6,3 6,4 6,5";
}

void Dragging::dropBringsTheSquaresToTheFront() {
    QFETCH(int, piece);
    QFETCH(QString, target);
    QFETCH(QString, expected);
    MainWindow w;
    // Pieces are numbered as taken: the U is 1, on rows 1 and 2, the straight piece is 2, on row
    // 4, and the X is 3, still in the tray. The targets in the table are free with this layout.
    takeAndDrop(w, QStringLiteral("U 1 1,1"));
    takeAndDrop(w, QStringLiteral("I 1 4,1"));
    take(w, QStringLiteral("X"));
    const Cells at = cellsFrom(target);
    w.drag(squareOf(w, piece, 1), w.cellCentre(at[0].row, at[0].column));
    CHECK_INVARIANTS(*w);
    QCOMPARE(boardCells(*w, piece), cellsFrom(expected));

    // Children stack from the bottom up in the order of the list.
    QList<QWidget*> windowless, windowed;
    // Sorts the children into the windowless controls, squares among them, and the other visible
    // widgets. The cast to WindowlessControl comes first because such a control is a QWidget too
    // and would otherwise land in the second list.
    for (QObject* child : w->ClientArea->children())
        if (auto* control = qobject_cast<WindowlessControl*>(child))
            windowless << control;
        else if (auto* widget = qobject_cast<QWidget*>(child); widget && widget->isVisible())
            windowed << widget;
    QList<QWidget*> dropped;
    for (int k = 1; k <= 5; ++k)
        dropped << squareOf(w, piece, k);
    // Raising the squares one after another leaves each above the one before, so the last five
    // windowless children must be squares 1 to 5 in that order, not just the same five.
    QCOMPARE(windowless.mid(windowless.size() - 5), dropped);
    const QObjectList& order = w->ClientArea->children();
    // A later place in the list means higher up, so each of these widgets must come after the
    // topmost dropped square.
    for (QWidget* panel : windowed)
        QVERIFY2(order.indexOf(panel) > order.indexOf(dropped.last()),
                 qPrintable(panel->objectName()));
}

// A click on a square followed at once by a press and a drag: the second press, which the
// desktop reports as a double-click, grabs the piece like any press.
void Dragging::aPressRightAfterAClickStartsADrag_data() {
    QTest::addColumn<bool>("fromTheBoard");
    QTest::newRow("from the tray") << false;
    QTest::newRow("on the board") << true;
}

void Dragging::aPressRightAfterAClickStartsADrag() {
    QFETCH(bool, fromTheBoard);
    MainWindow w;
    if (fromTheBoard)
        takeAndDrop(w, QStringLiteral("I 1 1,1"));
    else
        take(w, QStringLiteral("I"));
    w.sound.played.clear();

    WindowMouse mouse(w->ClientArea);
    // Squares are children of ClientArea, so geometry() gives their place in the same coordinates
    // as cellCentre() and the mouse.
    const QPoint grab = w.square(3)->geometry().center();
    const QPoint target = w.cellCentre(4, 5);
    mouse.press(grab);
    mouse.release(grab);
    mouse.press(grab);
    QVERIFY2(AutoDrag::instance().active(), "the second press starts no drag");
    // The pointer stops halfway, so the target is reached by a series of moves as in a real drag.
    mouse.move((grab + target) / 2);
    mouse.move(target);
    mouse.release(target);

    CHECK_INVARIANTS(*w);
    QCOMPARE(boardCells(*w, 1), cellsFrom("4,3 4,4 4,5 4,6 4,7"));
    QVERIFY(w->state().PiecePosee);
    // One click1 for each press, as the first press also starts a drag, which its release on the
    // same spot ends without a drop; then click2 for the drop.
    QCOMPARE(w.sound.played, (QStringList{click1, click1, click2}));
}

// While the left button holds a piece, a right double-click takes nothing back, wherever the
// pointer is, and the drag goes on to its drop.
void Dragging::rightButtonDuringADragDoesNothing_data() {
    QTest::addColumn<int>("dragged"); // square 1: the placed U; square 6: the I in the tray
    QTest::addColumn<QString>("over");

    QTest::newRow("placed piece, over itself") << 1 << "itself";
    QTest::newRow("placed piece, over the tray piece") << 1 << "other piece";
    QTest::newRow("placed piece, over a free cell") << 1 << "free cell";
    QTest::newRow("tray piece, over the placed piece") << 6 << "other piece";
    QTest::newRow("tray piece, over a free cell") << 6 << "free cell";
}

void Dragging::rightButtonDuringADragDoesNothing() {
    QFETCH(int, dragged);
    QFETCH(QString, over);
    MainWindow w;
    takeAndDrop(w, QStringLiteral("U 1 1,1"));
    take(w, QStringLiteral("I"));
    // Square 1 belongs to the U and square 6 to the straight piece, so this is the first square of
    // whichever piece is not being dragged.
    const int other = dragged == 1 ? 6 : 1;
    const QPoint at = over == QLatin1String("itself") ? w.square(dragged)->geometry().center()
                      : over == QLatin1String("other piece") ? w.square(other)->geometry().center()
                                                             : w.cellCentre(4, 8);
    const QStringList before = describe(w);
    w.sound.played.clear();

    WindowMouse mouse(w->ClientArea);
    mouse.press(w.square(dragged)->geometry().center());
    mouse.move(at);
    // With no drag going on, a right double-click on a placed square takes the piece back, so the
    // snapshot below would show one less if the drag did not hold this off.
    mouse.doubleClick(at, Qt::RightButton);
    QTest::qWait(0); // a square taken back would be deleted now
    QVERIFY2(AutoDrag::instance().active(), "the drag has ended");
    CHECK_INVARIANTS(*w);
    QCOMPARE(describe(w), before);
    QCOMPARE(w.sound.played, QStringList{click1});

    const QPoint target = w.cellCentre(5, 2); // accepted for both pieces
    mouse.move(target);
    mouse.release(target);
    CHECK_INVARIANTS(*w);
    QCOMPARE(w->state().NbPieces, 2);
    // The grabbed square is the first of its piece in either case, so the first cell of that piece
    // must be the target. NbPieces still at 2 shows that neither piece was taken back on the way.
    QCOMPARE(boardCells(*w, dragged == 1 ? 1 : 2).front(), (Cell{5, 2}));
    QCOMPARE(w.sound.played, (QStringList{click1, click2}));
}

// Supplies main() with the QApplication that widgets need. The include after it brings in the moc
// output, needed here because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(Dragging)
#include "dragging.moc"
