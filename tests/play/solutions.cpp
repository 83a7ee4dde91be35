#include "tests/support/Solutions.h"
#include "controls/TeskShape.h"
#include "model/Position.h"
#include "platform/StatusBar.h"
#include "tests/support/Invariants.h"
#include "tests/support/MainWindow.h"
#include "tests/support/Placing.h"

#include <QTest>

using namespace tesk;
using namespace tesk::test;

namespace {

// Returns a pointer into the solvedBoards table, or null for an unknown name, which the caller
// must check.
const SolvedBoard* solvedBoard(const QString& puzzle) {
    for (const SolvedBoard& board : solvedBoards)
        if (puzzle == QLatin1String(board.puzzle))
            return &board;
    return nullptr;
}

QList<QPoint> squarePositions(MainWindow& w) {
    QList<QPoint> positions;
    for (int n = 1; n <= 5 * w->state().NbPieces; ++n)
        positions << w.square(n)->pos();
    return positions;
}

} // namespace

class Solutions : public QObject {
    Q_OBJECT
private slots:
    void aPieceOverABlockedCellIsRefused_data();
    void aPieceOverABlockedCellIsRefused();
    void shapedBoardsCanBeSolved_data();
    void shapedBoardsCanBeSolved();
};

void Solutions::aPieceOverABlockedCellIsRefused_data() {
    // The I piece lies flat in the tray; its first square is dragged onto `refused`, which
    // puts one of its five squares on a blocked cell, and then onto `fits`, which does not.
    QTest::addColumn<QString>("puzzle");
    QTest::addColumn<QPoint>("refused"); // (column, row) of the first square
    QTest::addColumn<QPoint>("fits");
    // QPoint(4, 6) means row 6, columns 4 to 8, for the five squares; QPoint(4, 5) is the same
    // stretch one row higher.
    QTest::newRow("hole inside Cross (2)") << "Cross2" << QPoint(4, 6) << QPoint(4, 5);
    QTest::newRow("notch of Cross (3)") << "Cross3" << QPoint(1, 4) << QPoint(3, 4);
    QTest::newRow("hole block of X Pentamino") << "Xpentamino1" << QPoint(3, 1) << QPoint(1, 4);
    QTest::newRow("centre of Square") << "Carre1" << QPoint(1, 4) << QPoint(1, 3);
    QTest::newRow("black cell of 8 x 8 (1)") << "N8x8" << QPoint(4, 8) << QPoint(2, 7);
    QTest::newRow("black cell of 8 x 8 (3)") << "N8x83" << QPoint(2, 4) << QPoint(1, 2);
}

void Solutions::aPieceOverABlockedCellIsRefused() {
    QFETCH(QString, puzzle);
    QFETCH(QPoint, refused);
    QFETCH(QPoint, fits);
    MainWindow w;
    w.triggerItem(puzzle);
    w.clickButton(QStringLiteral("Bouton7"));
    // auto takes a copy, so the later comparison is with the board as it was before the drag.
    const auto plateau = w->state().Plateau;
    const QList<QPoint> inTray = squarePositions(w);
    const QString placed = w->StatusBar2->panelText(0);

    // cellCentre takes the row first, hence y before x.
    w.drag(w.square(1), w.cellCentre(refused.y(), refused.x()));
    QCOMPARE(squarePositions(w), inTray);
    QVERIFY(w->state().Plateau == plateau);
    QVERIFY(!w->state().PiecePosee);
    QCOMPARE(w->StatusBar2->panelText(0), placed);
    CHECK_INVARIANTS(*w);

    w.drag(w.square(1), w.cellCentre(fits.y(), fits.x()));
    QVERIFY(w->state().PiecePosee);
    // The squares lie from left to right in number order: for QPoint(4, 5), columns 4 to 8 of row
    // 5 hold 1 to 5.
    for (int k = 0; k < 5; ++k)
        QCOMPARE(w->state().Plateau[std::size_t(fits.y())][std::size_t(fits.x() + k)], k + 1);
    CHECK_INVARIANTS(*w);
}

void Solutions::shapedBoardsCanBeSolved_data() {
    // Rows are named after the solved boards' captions.
    QTest::addColumn<QString>("item");
    QTest::newRow("Square") << QStringLiteral("Carre1");
    QTest::newRow("Cross  (2)") << QStringLiteral("Cross2");
    QTest::newRow("8 x 8  (1)") << QStringLiteral("N8x8");
    QTest::newRow("X Pentamino") << QStringLiteral("Xpentamino1");
    QTest::newRow("L Pentamino") << QStringLiteral("LPentamino1");
}

void Solutions::shapedBoardsCanBeSolved() {
    QFETCH(QString, item);
    // The row name is the lookup key, so it must match the stored caption exactly, including the
    // double space in "Cross  (2)".
    const SolvedBoard* board = solvedBoard(QLatin1String(QTest::currentDataTag()));
    QVERIFY(board);
    MainWindow w;
    w.triggerItem(item);
    const int total = w->state().NbPiecesTotal;

    for (char letter : lettersOf(*board)) {
        QVERIFY2(placePiece(w, letter, cellsOf(*board, letter)), QByteArray(1, letter).constData());
    }
    QCOMPARE(w->state().NbPieces, total);
    QCOMPARE(w->StatusBar2->panelText(0), QStringLiteral("Pièces placées : %1 / %1").arg(total));
    QCOMPARE(w->StatusBar2->panelText(1), QStringLiteral("Pièces réstantes : 0 / %1").arg(total));
    // Every cell is covered where the solution has a piece and stays blocked where it has '#'.
    for (int r = 1; r <= board->rows; ++r)
        for (int c = 1; c <= board->columns; ++c) {
            const int cell = w->state().Plateau[std::size_t(r)][std::size_t(c)];
            // The grid is one string with a single separator after each row, hence columns + 1.
            // With 8 columns, row 2, column 3 is at 1 * 9 + 2 = 11.
            const bool blocked = board->grid[(r - 1) * (board->columns + 1) + c - 1] == '#';
            QVERIFY2(blocked ? cell == Position::Blocked : cell >= 1,
                     qPrintable(QStringLiteral("(%1, %2)").arg(r).arg(c)));
        }
    CHECK_INVARIANTS(*w);
}

QTEST_MAIN(Solutions)
#include "solutions.moc"
