/*
 * Sends simulated clicks and drags to a main window and checks what a right double-click on a
 * square does to the game. A piece on the board goes back to its palette button and the pieces
 * after it move down one number, while a piece still waiting in the tray stays put. The tests lay
 * pieces from a known tiling, keep what they need of the old state, take a piece back and compare.
 * Piece k owns squares 5k-4 to 5k, and a covered board cell holds the number of its square.
 */
#include "app/WindowDescription.h"
#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "model/Pieces.h"
#include "model/Puzzles.h"
#include "platform/StatusBar.h"
#include "tests/support/GameSnapshot.h"
#include "tests/support/Invariants.h"
#include "tests/support/MainWindow.h"
#include "tests/support/Placing.h"
#include "tests/support/Solutions.h"

#include <QAction>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <cstring>

using namespace tesk;
using namespace tesk::test;

namespace {

const QString suppr = QStringLiteral("C:\\Tesks\\Suppr.wav");

// The name is compared exactly, so callers must spell it as the table does, down to the two spaces
// in "8 x 8  (1)". The reference points into solvedBoards; an unknown name ends the program
// through qFatal.
const SolvedBoard& solved(const char* puzzle) {
    for (const SolvedBoard& board : solvedBoards)
        if (std::strcmp(board.puzzle, puzzle) == 0)
            return board;
    qFatal("no solution for %s", puzzle);
}

// Places the first `count` pieces of a known tiling, in the order of its letters.
bool placeFirst(MainWindow& w, const SolvedBoard& board, int count) {
    const std::string letters = lettersOf(board);
    // Stops at the first piece that cannot be placed and leaves the earlier ones where they are.
    // The count must not exceed the number of letters in the board.
    for (int i = 0; i < count; ++i)
        if (!placePiece(w, letters[std::size_t(i)], cellsOf(board, letters[std::size_t(i)])))
            return false;
    return true;
}

// A right double-click on the square, as the mouse sends it, then the deferred deletions.
void takeBack(TTeskShape* square) {
    QTest::mouseDClick(square, Qt::RightButton);
    QTest::mouseRelease(square, Qt::RightButton);
    // A QPointer turns null when its square is destroyed, not when the deletion is requested, so
    // the event loop has to run before callers test theirs. The square passed in may be gone on
    // return.
    QTest::qWait(0);
}

QString panelTexts(MainWindow& w) {
    return w->StatusBar2->panelText(0) + QLatin1Char('|') + w->StatusBar2->panelText(1);
}

bool buttonEnabled(MainWindow& w, int button) {
    return w->parts().controls.isEnabled(qPrintable(paletteButtonName(button)));
}

// Guarded pointers turn null by themselves when a square is destroyed, so a test can tell a
// destroyed square from one that lives on under a new number.
QList<QPointer<TTeskShape>> liveSquares(MainWindow& w) {
    QList<QPointer<TTeskShape>> squares{nullptr}; // index 0 unused, as in Minos
    for (int n = 1; n <= w->state().NbMinos(); ++n)
        squares << QPointer<TTeskShape>(w.square(n));
    return squares;
}

} // namespace

// Qt Test runs the private slots as tests and feeds the rows of a _data slot to the test it is
// named after. Each test builds its own MainWindow, so no game state passes between them.
class TakingBack : public QObject {
    Q_OBJECT
private slots:
    void pieceInTheTrayIsNotTakenBack_data();
    void pieceInTheTrayIsNotTakenBack();
    void newestPieceOnTheBoard();
    void firstOfTwelvePieces();
    void firstOfThreeWhileTheThirdWaits();
    void everyPieceTakenBack();
    void newPieceAfterATakeBack();
};

void TakingBack::pieceInTheTrayIsNotTakenBack_data() {
    QTest::addColumn<int>("placed");
    QTest::newRow("alone") << 0;
    QTest::newRow("with two pieces on the board") << 2;
}

void TakingBack::pieceInTheTrayIsNotTakenBack() {
    QFETCH(int, placed);
    MainWindow w;
    QVERIFY(placeFirst(w, solved("6 x 10"), placed));
    w.clickButton(QStringLiteral("Bouton3"));
    const QStringList before = gameSnapshot(*w);
    w.sound.played.clear();

    // Picks the second square of the waiting piece: number 2 with nothing placed, number 12 when
    // two pieces already hold 1 to 10.
    takeBack(w.square(5 * placed + 2));
    CHECK_INVARIANTS(*w);
    QCOMPARE(gameSnapshot(*w), before);
    QCOMPARE(w.sound.played, QStringList{});
}

void TakingBack::newestPieceOnTheBoard() {
    MainWindow w;
    QVERIFY(placeFirst(w, solved("6 x 10"), 2)); // P, then Y
    const QList<QPointer<TTeskShape>> squares = liveSquares(w);
    const auto plateau = w->state().Plateau;
    w.sound.played.clear();

    takeBack(w.square(8));
    CHECK_INVARIANTS(*w);
    for (int n = 1; n <= 5; ++n) {
        QCOMPARE(w.square(n), squares[n].data());
        QCOMPARE(w.square(n)->objectName(), QStringLiteral("TeskShape%1").arg(n));
    }
    for (int n = 6; n <= 10; ++n) {
        QVERIFY(!w.square(n));
        QVERIFY2(!squares[n], "a square taken back is still alive");
    }
    QCOMPARE(w->state().NbPieces, 1);
    QVERIFY(w->state().PiecePosee);
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 10; ++c) {
            const int was = plateau[std::size_t(r)][std::size_t(c)];
            // Numbers 6 to 10 were Y's and their cells become 0, which is free; P's 1 to 5 must
            // stay where they were.
            QCOMPARE(w->state().Plateau[std::size_t(r)][std::size_t(c)], was > 5 ? 0 : was);
        }
    QCOMPARE(panelTexts(w), QStringLiteral("Pièces placées : 1 / 12|Pièces réstantes : 11 / 12"));
    QVERIFY(buttonEnabled(w, buttonOf('Y')));
    QVERIFY(!buttonEnabled(w, buttonOf('P')));
    QCOMPARE(w.sound.played, QStringList{suppr});
}

void TakingBack::firstOfTwelvePieces() {
    MainWindow w;
    QVERIFY(placeFirst(w, solved("6 x 10"), 12));
    const QList<QPointer<TTeskShape>> squares = liveSquares(w);
    const auto plateau = w->state().Plateau;
    const auto buttons = w->state().BoutonsPris;

    takeBack(w.square(3));
    CHECK_INVARIANTS(*w);
    for (int n = 1; n <= 55; ++n) {
        QCOMPARE(w.square(n), squares[n + 5].data());
        QCOMPARE(w.square(n)->objectName(), QStringLiteral("TeskShape%1").arg(n));
    }
    for (int n = 56; n <= 60; ++n)
        QVERIFY(!w.square(n));
    for (int n = 1; n <= 5; ++n)
        QVERIFY(!squares[n]);
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 10; ++c) {
            const int was = plateau[std::size_t(r)][std::size_t(c)];
            // Twelve pieces cover all 60 cells, so no cell is blocked or free beforehand. Values 1
            // to 5 belonged to the first piece and become 0; the others drop by five, 6 to 1 and
            // 60 to 55.
            QCOMPARE(w->state().Plateau[std::size_t(r)][std::size_t(c)], was > 5 ? was - 5 : 0);
        }
    // BoutonsPris holds the palette button of each piece by piece number, so it closes up by one
    // place: old entry 2 is now entry 1.
    for (int k = 1; k <= 11; ++k)
        QCOMPARE(w->state().BoutonsPris[std::size_t(k)], buttons[std::size_t(k + 1)]);
    QCOMPARE(w->state().NbPieces, 11);
    QCOMPARE(panelTexts(w), QStringLiteral("Pièces placées : 11 / 12|Pièces réstantes : 1 / 12"));
    for (int k = 1; k <= 12; ++k)
        QCOMPARE(buttonEnabled(w, buttons[std::size_t(k)]), k == 1);
}

void TakingBack::firstOfThreeWhileTheThirdWaits() {
    const SolvedBoard& board = solved("6 x 10");
    MainWindow w;
    QVERIFY(placeFirst(w, board, 2)); // P, Y
    w.clickButton(paletteButtonName(buttonOf('X')));
    const Cells tray = trayCells(*w);
    const QList<QPointer<TTeskShape>> squares = liveSquares(w);

    takeBack(w.square(1));
    CHECK_INVARIANTS(*w);
    // The waiting X counts in NbPieces along with Y, hence 2 here, while the status panel below
    // reports just the 1 piece on the board.
    QCOMPARE(w->state().NbPieces, 2);
    QVERIFY(!w->state().PiecePosee);
    for (int n = 1; n <= 10; ++n)
        QCOMPARE(w.square(n), squares[n + 5].data());
    QCOMPARE(trayCells(*w), tray);
    QCOMPARE(w->state().BoutonsPris[2], buttonOf('X'));
    QVERIFY(buttonEnabled(w, buttonOf('X')));
    QCOMPARE(panelTexts(w), QStringLiteral("Pièces placées : 1 / 12|Pièces réstantes : 11 / 12"));

    // Still the piece in hand: it turns as piece 2 and its first drop commits it.
    w.clickButton(QStringLiteral("BtnRotationPlus90"));
    CHECK_INVARIANTS(*w);
    // Turning makes new squares for the waiting piece and leaves Y's alone, so square 1 is still
    // the object that was number 6 before the take-back.
    QCOMPARE(w.square(1), squares[6].data());
    w.drag(w.square(6), w.cellCentre(1, 6)); // its top square
    CHECK_INVARIANTS(*w);
    QCOMPARE(shapeOf(boardCells(*w, 2)), shapeOf(cellsOf(board, 'X')));
    QVERIFY(w->state().PiecePosee);
    QVERIFY(!buttonEnabled(w, buttonOf('X')));
    QCOMPARE(panelTexts(w), QStringLiteral("Pièces placées : 2 / 12|Pièces réstantes : 10 / 12"));
}

// Taken back in any order, the pieces leave the board as the puzzle set it: blocked cells keep
// -50 throughout. The puzzle stays locked until a new game.
void TakingBack::everyPieceTakenBack() {
    MainWindow w;
    w.triggerItem(QStringLiteral("N8x8"));
    const auto empty = w->state().Plateau;
    QCOMPARE(
        std::count(&empty[0][0], &empty[0][0] + empty.size() * empty[0].size(), Position::Blocked),
        4);
    QVERIFY(placeFirst(w, solved("8 x 8  (1)"), 5));

    // Each number refers to the pieces left at that moment. With the five pieces called A to E, 3
    // takes C, 1 takes A, 3 takes E, 1 takes B and the last 1 takes D. Square 5 * piece is the
    // last square of that piece.
    for (int piece : {3, 1, 3, 1, 1}) {
        takeBack(w.square(5 * piece));
        CHECK_INVARIANTS(*w);
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 8; ++c)
                if (empty[std::size_t(r)][std::size_t(c)] == Position::Blocked)
                    QCOMPARE(w->state().Plateau[std::size_t(r)][std::size_t(c)], Position::Blocked);
    }
    QCOMPARE(w->state().NbPieces, 0);
    QCOMPARE(w->state().NbMinos(), 0);
    QVERIFY(w->state().PiecePosee);
    QVERIFY(w->state().Plateau == empty);
    for (int k = 1; k <= 12; ++k)
        QVERIFY(buttonEnabled(w, k));
    for (const PuzzleEntry& puzzle : puzzleCatalogue)
        QVERIFY2(!w->parts().controls.isEnabled(puzzle.item), puzzle.item);
    QVERIFY(!w->parts().controls.isEnabled("BtnRotationPlus90"));
    QCOMPARE(panelTexts(w), QStringLiteral("Pièces placées : 0 / 12|Pièces réstantes : 12 / 12"));
}

// The next piece takes the numbers and names that follow, with no clash, and the renumbered
// pieces drag and come back like any others.
void TakingBack::newPieceAfterATakeBack() {
    const SolvedBoard& board = solved("6 x 10");
    MainWindow w;
    QVERIFY(placeFirst(w, board, 3)); // P, Y, X
    takeBack(w.square(7));            // Y
    CHECK_INVARIANTS(*w);

    w.clickButton(paletteButtonName(buttonOf('L')));
    CHECK_INVARIANTS(*w);
    QCOMPARE(w->state().NbPieces, 3);
    // X has moved down to squares 6 to 10, so the new L gets 11 to 15 and there is no square 16.
    for (int n = 11; n <= 15; ++n)
        QCOMPARE(w.square(n)->objectName(), QStringLiteral("TeskShape%1").arg(n));
    QVERIFY(!w.square(16));

    QVERIFY(placePiece(w, 'Y', cellsOf(board, 'Y'))); // replaces the waiting L
    CHECK_INVARIANTS(*w);
    QCOMPARE(w->state().BoutonsPris[3], buttonOf('Y'));
    w.drag(w.square(6), w.cellCentre(4, 5)); // the top square of X, now piece 2
    CHECK_INVARIANTS(*w);
    QCOMPARE(boardCells(*w, 2), (Cells{{4, 5}, {5, 4}, {5, 5}, {5, 6}, {6, 5}}));
    takeBack(w.square(12)); // Y, piece 3
    CHECK_INVARIANTS(*w);
    takeBack(w.square(1)); // P
    CHECK_INVARIANTS(*w);
    QCOMPARE(w->state().NbPieces, 1);
    QCOMPARE(w->state().BoutonsPris[1], buttonOf('X'));
    QVERIFY(placePiece(w, 'L', cellsOf(board, 'L')));
    CHECK_INVARIANTS(*w);
    // X alone was left as piece 1, so L becomes piece 2 and its last square is number 10.
    QCOMPARE(w.square(10)->objectName(), QStringLiteral("TeskShape10"));
}

QTEST_MAIN(TakingBack)
#include "taking_back.moc"
