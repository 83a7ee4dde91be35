// A game on a board of the player's own, in the real window: the palette holds only the pieces
// in play, no puzzle is ticked, New game restarts the board, the grid fits it and shows its
// holes, and a puzzle item leaves it as any puzzle choice does.
#include "app/CountDialog.h"
#include "controls/TeskGrille.h"
#include "looks/PuzzleLooks.h"
#include "model/GameFile.h"
#include "model/Pieces.h"
#include "platform/Colour.h"
#include "tests/support/MainWindow.h"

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
    // The largest board, all but a 6 x 10 of it blocked.
    std::vector<Cell> holes;
    for (int r = 1; r <= 20; ++r)
        for (int c = 1; c <= 30; ++c)
            if (!(r <= 6 && c <= 10))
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

QTEST_MAIN(OwnBoards)
#include "own_boards.moc"
