// A game on a board of the player's own, in the real window: the palette holds only the pieces
// in play, no puzzle is ticked, New game restarts the board, the grid fits it and shows its
// holes, and a puzzle item leaves it as any puzzle choice does.
#include "app/CountDialog.h"
#include "controls/TeskGrille.h"
#include "looks/PuzzleLooks.h"
#include "model/GameFile.h"
#include "model/Pieces.h"
#include "platform/Colour.h"
#include "play/PlacementCursor.h"
#include "tests/support/MainWindow.h"
#include "tests/support/Placing.h"

#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QTest>

using namespace tesk;
using namespace tesk::test;

namespace {

constexpr std::uint16_t bit(char letter) {
    return std::uint16_t(1u << (buttonOf(letter) - 1));
}

// The window's pixel at the centre of a grid cell, as the screen shows it.
QRgb shownAt(MainWindow& w, int row, int column) {
    const QImage image = w->screen()->grabWindow(w->winId()).toImage();
    const QPoint client = w->ClientArea->mapTo(w.main.get(), QPoint(0, 0));
    return image.pixel(client + w.cellCentre(row, column)) | ~RGB_MASK;
}

QStringList tickedPuzzles(MainWindow& w) {
    QStringList ticked;
    for (const PuzzleEntry& p : puzzleCatalogue)
        if (w->parts().controls.item(QLatin1String(p.item))->isChecked())
            ticked << QLatin1String(p.item);
    return ticked;
}

} // namespace

class OwnBoards : public QObject {
    Q_OBJECT
private slots:
    void playsOnTheBoard();
    void largestBoardFitsAndTheWindowNeverShrinks();
    void aSmallBoardInALargeFrameIsPlayedCroppedToItsCells();
};

void OwnBoards::playsOnTheBoard() {
    MainWindow w;
    // A 4 x 6 with a 2 x 2 hole in its middle, for the four pieces that tile it.
    const std::uint16_t pieces = bit('L') | bit('V') | bit('P') | bit('Y');
    const std::vector<Cell> holes4x6{{2, 3}, {2, 4}, {3, 3}, {3, 4}};
    const std::optional<Position> board = newGameOn(4, 6, holes4x6, pieces);
    QVERIFY(board);
    w->play(*board);

    QCOMPARE(w->Grille->Lignes(), 4);
    QCOMPARE(w->Grille->Colonnes(), 6);
    QCOMPARE(w->Grille->LargeurCase(), cellSizeFor(4, 6));
    for (int k = 1; k <= PieceCount; ++k)
        QCOMPARE(w->parts().controls.isEnabled(qPrintable(paletteButtonName(k))),
                 bool(pieces & (1u << (k - 1))));
    QVERIFY(tickedPuzzles(w).isEmpty());
    QTest::qWait(50);
    const QRgb hole = shownAt(w, 2, 3), free = shownAt(w, 1, 1);
    QCOMPARE(hole, QColor(0, 128, 128).rgb());
    QVERIFY(free != hole);

    // Played on, then a new game: the same board, empty again.
    QVERIFY(w->play(Move::place(buttonOf('L'), {Cell{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}})));
    QCOMPARE(w->state().placed(), 1);
    QVERIFY(w->parts().controls.isEnabled("Hint1"));
    w.triggerItem(QStringLiteral("Nouveau1"));
    QCOMPARE(w->state().puzzle, board->puzzle);
    QCOMPARE(w->state().NbPieces, 0);
    QVERIFY(w->state().Plateau == board->Plateau);
    QVERIFY(!w->parts().controls.isEnabled("Bouton7"));

    // A hint lays a piece of the board's own.
    w.triggerItem(QStringLiteral("Hint1"));
    QTRY_COMPARE(w->state().placed(), 1);
    QVERIFY(pieces & (1u << (w->state().BoutonsPris[1] - 1)));

    // The count names the board though no menu item does.
    w.triggerItem(QStringLiteral("Countsolutions1"));
    auto* dialog = w->findChild<CountDialog*>(QStringLiteral("CountDialog"));
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("CountPosition"))->text(),
             QStringLiteral("Board: your own 4 x 6, 1 of 4 pieces placed"));
    w.triggerItem(QStringLiteral("Franais1"));
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("CountPosition"))->text(),
             QStringLiteral("Plateau : votre plateau 4 x 6, 1 pièces placées sur 4"));
    w.triggerItem(QStringLiteral("Anglais1"));
    dialog->close();

    // A puzzle item leaves the board as before.
    w.triggerItem(QStringLiteral("Nouveau1"));
    w.triggerItem(QStringLiteral("N6x10"));
    QCOMPARE(w->state().puzzle, puzzleIndex("N6x10"));
    QCOMPARE(tickedPuzzles(w), QStringList{QStringLiteral("N6x10")});
    QCOMPARE(w->Grille->LargeurCase(), 35);
    QVERIFY(w->parts().controls.isEnabled("Bouton7"));
}

void OwnBoards::largestBoardFitsAndTheWindowNeverShrinks() {
    MainWindow w;
    w->showNormal();
    QTest::qWait(20);
    const QSize start = w->size();
    const std::optional<Position> small = newGameOn(1, 5, {}, bit('I'));
    QVERIFY(small);
    w->play(*small);
    QCOMPARE(w->size(), start);
    // The largest board, its free cells in its four corners: its first row, its last column and
    // the bottom left cell.
    std::vector<Cell> holes;
    for (int r = 2; r <= 20; ++r)
        for (int c = 1; c < 30; ++c)
            if (!(r == 20 && c == 1))
                holes.push_back({r, c});
    const std::optional<Position> large = newGameOn(20, 30, holes, 0x0fff);
    QVERIFY(large);
    w->play(*large);
    QCOMPARE(w->Grille->Colonnes(), 30);
    const QRect grid = w->Grille->geometry();
    QVERIFY2(w->ClientArea->rect().contains(grid), "the grid lies outside the client area");
    QVERIFY(w->width() >= start.width() && w->height() >= start.height());
    // A smaller board after it leaves the window as it grew.
    const QSize grown = w->size();
    w->play(*small);
    QCOMPARE(w->size(), grown);
}

void OwnBoards::aSmallBoardInALargeFrameIsPlayedCroppedToItsCells() {
    MainWindow w;
    // A 6 x 10 of free cells, rows 8 to 13 and columns 11 to 20, in a frame of 20 x 30.
    std::vector<Cell> holes;
    for (int r = 1; r <= 20; ++r)
        for (int c = 1; c <= 30; ++c)
            if (r < 8 || r > 13 || c < 11 || c > 20)
                holes.push_back({r, c});
    const std::optional<Position> board = newGameOn(20, 30, holes, 0x0fff);
    QVERIFY(board);
    w->play(*board);
    QCOMPARE(w->state().Lignes(), 20);
    QCOMPARE(w->Grille->Lignes(), 6);
    QCOMPARE(w->Grille->Colonnes(), 10);
    QCOMPARE(w->Grille->LargeurCase(), cellSizeFor(6, 10));
    QVERIFY(w->Grille->LargeurCase() > cellSizeFor(20, 30));
    // Drawn where the board's own boards are drawn, its cells in the frame's numbers.
    QCOMPARE(w->Grille->pos(), QPoint(215, 125));
    QTest::qWait(50);
    const QRgb free = QColor(128, 128, 128).rgb(), teal = QColor(0, 128, 128).rgb();
    for (const Cell c : {Cell{8, 11}, Cell{8, 20}, Cell{13, 11}, Cell{13, 20}})
        QCOMPARE(shownAt(w, c.row, c.column), free);
    const QImage image = w->screen()->grabWindow(w->winId()).toImage();
    const QPoint client = w->ClientArea->mapTo(w.main.get(), QPoint(0, 0));
    const QRect grid = w->Grille->geometry().translated(client);
    QCOMPARE(image.pixel(grid.topRight() + QPoint(3, grid.height() / 2)) | ~RGB_MASK, teal);
    QCOMPARE(image.pixel(grid.bottomLeft() + QPoint(grid.width() / 2, 3)) | ~RGB_MASK, teal);
    // Played with the mouse on its cells, in the frame's numbers.
    QVERIFY(placePiece(w, 'I', cellsFrom("8,11 8,12 8,13 8,14 8,15")));
    QTRY_COMPARE(shownAt(w, 8, 13), QRgb(pieceOfButton(buttonOf('I')).colour) | ~RGB_MASK);
    QVERIFY(placePiece(w, 'L', cellsFrom("13,17 13,18 13,19 13,20 12,20")));
    QTRY_COMPARE(shownAt(w, 13, 20), QRgb(pieceOfButton(buttonOf('L')).colour) | ~RGB_MASK);
    // The keys' cursor keeps the X, its top square its lead, on the cells shown.
    QTest::keyClick(w->windowHandle(), Qt::Key_X);
    const PlacementCursor& cursor = w->parts().input.cursor();
    QVERIFY(cursor.active());
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Left})
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(w->windowHandle(), key);
    QCOMPARE(cursor.cell(), (Cell{8, 12}));
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right})
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(w->windowHandle(), key);
    QCOMPARE(cursor.cell(), (Cell{11, 19}));
}

QTEST_MAIN(OwnBoards)
#include "own_boards.moc"
