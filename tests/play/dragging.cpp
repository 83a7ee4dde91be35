#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "platform/AutoDrag.h"
#include "platform/StatusBar.h"
#include "play/PieceCatalogue.h"
#include "tests/support/Invariants.h"
#include "tests/support/MainWindow.h"
#include "tests/support/Placing.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QTest>
#include <QToolButton>

using namespace tesk;
using namespace tesk::test;

namespace {

const QString click1 = QStringLiteral("C:\\Tesks\\Click1.wav");
const QString click2 = QStringLiteral("C:\\Tesks\\Click2.wav");

constexpr const char* turningCommands[] = {
    "BtnSymetrieV", "BtnSymetrieH", "BtnRotationPlus90", "BtnRotationMoins90",
    "SymetrieV",    "SymetrieH",    "RotationPlus90",    "RotationMoins90"};

// "3,3 3,4" -> {(3,3), (3,4)}
Cells cellsFrom(const QString& text) {
    Cells cells;
    for (const QString& pair : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList rc = pair.split(QLatin1Char(','));
        cells.emplace_back(rc.value(0).toInt(), rc.value(1).toInt());
    }
    return cells;
}

// Takes a piece written as its letter followed by turns in the tray: R a quarter turn plus 90
// degrees, L minus 90, H and V the symmetries ("IR" is the straight piece stood upright).
void take(MainWindow& w, const QString& piece) {
    w.clickButton(QLatin1String(pieceOfButton(buttonOf(piece.at(0).toLatin1())).button));
    for (QChar turn : piece.mid(1)) {
        const char* command = turn == QLatin1Char('R')   ? "BtnRotationPlus90"
                              : turn == QLatin1Char('L') ? "BtnRotationMoins90"
                              : turn == QLatin1Char('H') ? "BtnSymetrieH"
                                                         : "BtnSymetrieV";
        w.clickButton(QLatin1String(command));
    }
}

// The k-th square (1..5) of a piece.
TTeskShape* squareOf(MainWindow& w, int piece, int k) {
    return w.square(5 * (piece - 1) + k);
}

// Takes a piece and drags its k-th square onto a cell: "IR 3 3,5".
void takeAndDrop(MainWindow& w, const QString& order) {
    const QStringList parts = order.split(QLatin1Char(' '));
    take(w, parts.at(0));
    const Cells at = cellsFrom(parts.at(2));
    w.drag(squareOf(w, w->state().NbPieces, parts.at(1).toInt()),
           w.cellCentre(at[0].first, at[0].second));
}

QString describe(MainWindow& w) {
    return describeGame(*w);
}

// How many of the turning and mirroring controls are enabled.
int turningEnabledCount(MainWindow& w) {
    int n = 0;
    for (const char* name : turningCommands)
        n += w->isControlEnabled(name) ? 1 : 0;
    return n;
}

Qt::CursorShape cursorShape() {
    const QCursor* c = QApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

// Blocks cells as the puzzles do: "b2,3" a black cell, "h4,3" a hole, both -50 in Plateau.
void block(MainWindow& w, const QString& cells) {
    for (const QString& item : cells.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const Cells at = cellsFrom(item.mid(1));
        const int r = at[0].first, c = at[0].second;
        if (item.startsWith(QLatin1Char('b')))
            w->Grille->MarqueCase(r, c, colours::black);
        else
            w->Grille->SupprimeCase(r, c);
        w->state().Plateau[std::size_t(r)][std::size_t(c)] = GameState::Blocked;
    }
}

} // namespace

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
    const QString before = describe(w);
    w.sound.played.clear();

    w.drag(squareOf(w, 1, grabbed), w.cellCentre(row, column));
    CHECK_INVARIANTS(*w);
    QVERIFY(!AutoDrag::instance().active());
    QVERIFY(!QApplication::overrideCursor());
    if (expected.isEmpty()) {
        QCOMPARE(describe(w), before);
        QCOMPARE(w.sound.played, QStringList{click1});
        QCOMPARE(turningEnabledCount(w), 8);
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
    QTest::newRow("pointer on the grabbed square") << straight << 1 << 3 << 1 << 3 << "";
    const QStringList cup{"U 1 1,1"};
    QTest::newRow("into its own opening") << cup << 1 << 1 << 1 << 2 << "1,2 2,2 2,3 2,4 1,4";
    QTest::newRow("one row down") << cup << 1 << 2 << 3 << 1 << "2,1 3,1 3,2 3,3 2,3";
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
    QVERIFY(w->state().PiecePosee);
    QCOMPARE(w->state().NbPieces, int(placed.size()));
    const QString before = describe(w);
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
    const QString before = describe(w);
    w.sound.played.clear();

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
    QTest::newRow("accepted, released where refused") << 2 << 8 << false;
    QTest::newRow("refused, released where accepted") << 8 << 2 << true;
}

void Dragging::releaseAsksTheGridOnceMore() {
    QFETCH(int, movedTo);
    QFETCH(int, releasedAt);
    QFETCH(bool, dropped);
    MainWindow w;
    take(w, QStringLiteral("I"));
    const QString before = describe(w);
    HeldDrag drag(w, w.square(1));
    drag.moveTo(w.cellCentre(3, movedTo));
    drag.release(w.cellCentre(3, releasedAt));
    CHECK_INVARIANTS(*w);
    if (dropped)
        QCOMPARE(boardCells(*w, 1), cellsFrom("3,2 3,3 3,4 3,5 3,6"));
    else
        QCOMPARE(describe(w), before);
}

void Dragging::firstDropCommitsTheNewestPieceOnly() {
    MainWindow w;
    QToolButton* u = w->speedButton(QStringLiteral("Bouton1"));
    QToolButton* i = w->speedButton(QStringLiteral("Bouton7"));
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
    QCOMPARE(turningEnabledCount(w), 0);
    QCOMPARE(texts(), QStringLiteral("Pièces placées : 1 / 12|Pièces réstantes : 11 / 12"));
    QCOMPARE(w.sound.played, (QStringList{click1, click2}));
    QVERIFY(i->isEnabled());
    QVERIFY(!w->item(QStringLiteral("N6x10"))->isEnabled());

    // Moving the newest piece again repeats the commit with the same values.
    w.sound.played.clear();
    w.drag(squareOf(w, 1, 1), w.cellCentre(4, 1));
    CHECK_INVARIANTS(*w);
    QCOMPARE(texts(), QStringLiteral("Pièces placées : 1 / 12|Pièces réstantes : 11 / 12"));
    QCOMPARE(w.sound.played, (QStringList{click1, click2}));

    // While a newer piece waits, moving an older one commits nothing.
    take(w, QStringLiteral("I"));
    QCOMPARE(texts(), QStringLiteral("Pièces placées : 1 / 12|Pièces réstantes : 11 / 12"));
    w.sound.played.clear();
    w.drag(squareOf(w, 1, 1), w.cellCentre(2, 6));
    CHECK_INVARIANTS(*w);
    QCOMPARE(boardCells(*w, 1), cellsFrom("2,6 3,6 3,7 3,8 2,8"));
    QVERIFY(!w->state().PiecePosee);
    QVERIFY(i->isEnabled());
    QCOMPARE(turningEnabledCount(w), 8);
    QCOMPARE(texts(), QStringLiteral("Pièces placées : 1 / 12|Pièces réstantes : 11 / 12"));
    QCOMPARE(w.sound.played, (QStringList{click1, click2}));

    w.drag(squareOf(w, 2, 1), w.cellCentre(6, 1));
    CHECK_INVARIANTS(*w);
    QVERIFY(w->state().PiecePosee);
    QVERIFY(!i->isEnabled());
    QCOMPARE(turningEnabledCount(w), 0);
    QCOMPARE(texts(), QStringLiteral("Pièces placées : 2 / 12|Pièces réstantes : 10 / 12"));
}

void Dragging::pressWithoutMovingPlaysOnlyClick1_data() {
    QTest::addColumn<bool>("placed");
    QTest::newRow("in the tray") << false;
    QTest::newRow("on the board") << true;
}

void Dragging::pressWithoutMovingPlaysOnlyClick1() {
    QFETCH(bool, placed);
    MainWindow w;
    if (placed)
        takeAndDrop(w, QStringLiteral("L 2 3,3"));
    else
        take(w, QStringLiteral("L"));
    const QString before = describe(w);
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

void Dragging::cursorShowsWhetherTheGridAccepts() {
    MainWindow w;
    take(w, QStringLiteral("I"));
    HeldDrag drag(w, w.square(1));
    QCOMPARE(cursorShape(), Qt::ForbiddenCursor);
    drag.moveTo(w.cellCentre(3, 3));
    QCOMPARE(cursorShape(), Qt::DragMoveCursor);
    drag.moveTo(w.cellCentre(3, 8)); // the piece would reach column 12
    QCOMPARE(cursorShape(), Qt::ForbiddenCursor);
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
    const QString before = describe(w);
    w.sound.played.clear();
    {
        HeldDrag drag(w, w.square(2));
        drag.moveTo(w.cellCentre(3, 3));
        QCOMPARE(cursorShape(), Qt::DragMoveCursor);
        QTest::keyClick(w.main.get(), Qt::Key_Escape);
        QVERIFY(!AutoDrag::instance().active());
        QVERIFY(!QApplication::overrideCursor());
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

// A command, or the take-back of the dragged piece, ends the drag with no drop; the release
// that follows does nothing, even once the dragged square is gone.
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
    QTest::newRow("take the dragged piece back") << "take back" << 1;
}

void Dragging::anythingElseDuringADragEndsItFirst() {
    QFETCH(QString, what);
    QFETCH(int, dragged);
    MainWindow w;
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.main.get()));
    takeAndDrop(w, QStringLiteral("U 1 1,1"));
    take(w, QStringLiteral("I"));
    CHECK_INVARIANTS(*w);

    HeldDrag drag(w, w.square(dragged));
    const QPoint target = w.cellCentre(5, 2); // accepted for both pieces
    drag.moveTo(target);
    QCOMPARE(cursorShape(), Qt::DragMoveCursor);

    if (what == QLatin1String("Ctrl+N"))
        QTest::keyClick(w.main.get(), Qt::Key_N, Qt::ControlModifier);
    else if (what == QLatin1String("take back")) {
        TTeskShape* square = w.square(dragged);
        QTest::mouseDClick(square, Qt::RightButton);
        QTest::mouseRelease(square, Qt::RightButton); // deleted only once the events are run
    } else if (what.startsWith(QLatin1String("Bouton")) || what.startsWith(QLatin1String("Btn")))
        w.clickButton(what);
    else
        w.triggerItem(what);
    QVERIFY2(!AutoDrag::instance().active(), "the drag goes on");
    QVERIFY(!QApplication::overrideCursor());
    QTest::qWait(0); // squares given up are deleted now
    CHECK_INVARIANTS(*w);

    const QString before = describe(w);
    w.sound.played.clear();
    drag.moveTo(target);
    drag.release();
    QTest::qWait(0);
    CHECK_INVARIANTS(*w);
    QCOMPARE(describe(w), before);
    QCOMPARE(w.sound.played, QStringList{});
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(Dragging)
#include "dragging.moc"
