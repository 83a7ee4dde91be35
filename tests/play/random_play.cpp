/*
 * Plays the game at random through the real window and checks each move as it is made. A step
 * records the state before the move, works out what the move should do, performs it with simulated
 * clicks, menu items or drags, then compares the window with the prediction. Drops are predicted
 * from pixel positions and turns from a small coordinate table, so the expected result is computed
 * here and not read back from the game. One seeded generator supplies the random choices, and the
 * invariants are checked at the end of every step.
 */
#include "app/WindowDescription.h"
#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "model/Pieces.h"
#include "model/Puzzles.h"
#include "platform/AutoDrag.h"
#include "tests/support/GameSnapshot.h"
#include "tests/support/Invariants.h"
#include "tests/support/MainWindow.h"
#include "tests/support/Placing.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace tesk;
using namespace tesk::test;

namespace {

// Whichever limit is reached first ends the loop, so a seed fixes the order of the moves but not
// how many are played: a slower machine stops earlier.
constexpr int maxSteps = 8000;
constexpr qint64 maxMilliseconds = 4000;
constexpr quint32 defaultSeed = 20261222;

struct Turn {
    const char* button;
    const char* item;
    // Where a square at tray position (r, c) goes.
    Cell (*map)(int r, int c);
};

constexpr Turn turns[] = {
    {"BtnRotationPlus90", "RotationPlus90",
     [](int r, int c) {
         // Tray coordinates run from 1 to 5, so 6 minus a coordinate mirrors it. Here (1, 1) goes
         // to (1, 5) and (1, 5) to (5, 5), a clockwise quarter turn with rows counted downwards.
         return Cell{c, 6 - r};
     }},
    {"BtnRotationMoins90", "RotationMoins90",
     [](int r, int c) {
         // The inverse of the turn above: (1, 5) goes back to (1, 1), and (1, 1) goes to (5, 1).
         return Cell{6 - c, r};
     }},
    {"BtnSymetrieH", "SymetrieH",
     [](int r, int c) {
         // Row 1 trades places with row 5 while row 3 stays; the last entry does the same with
         // columns.
         return Cell{6 - r, c};
     }},
    {"BtnSymetrieV", "SymetrieV",
     [](int r, int c) {
         return Cell{r, 6 - c};
     }},
};

// What a drop of `square` at a client-area point should do, worked out from what the player
// sees: the pointer must be over a cell of the grid itself (not over a square, not on a line),
// and every square of the piece, at its distance from the grabbed one counted in cells, must
// land on a free cell of the board or on one its own piece covers. Empty when refused.
Cells expectedDrop(MainWindow& w, int square, QPoint at) {
    const TTeskGrille& grid = *w->Grille;
    // childAt gives the topmost child under the point, so any square lying on the grid, even one
    // of the dragged piece, hides its cell and makes the drop a refusal.
    if (w->ClientArea->childAt(at) != &grid)
        return {};
    const QPoint p = at - grid.pos();
    const int pitch = grid.LargeurCase() + grid.EpaisseurLigne();
    const auto cellAt = [&](int v, int count) {
        // With cells of 35 and lines of 2 the pitch is 37: cell 1 takes pixels 2 to 37, cell 2
        // takes 39 to 74, and pixels 0, 1 and 38 match no cell and give 0.
        for (int i = 1; i <= count; ++i)
            if ((i - 1) * pitch + grid.EpaisseurLigne() <= v && v <= i * pitch)
                return i;
        return 0;
    };
    const int row = cellAt(p.y(), grid.Lignes()), column = cellAt(p.x(), grid.Colonnes());
    if (row == 0 || column == 0)
        return {};
    const Position& s = w->state();
    const int piece = pieceOfSquare(square);
    const QPoint grabbed = w.square(square)->pos();
    const int squarePitch = grid.LargeurCase() + 2;
    Cells cells;
    // Piece p owns squares 5p - 4 to 5p, so piece 2 has 6 to 10. Going through them in number
    // order fixes the order of the result, which the caller compares with boardCells as a whole.
    for (int n = 5 * piece - 4; n <= 5 * piece; ++n) {
        const QPoint d = w.square(n)->pos() - grabbed;
        // Rounding to the nearest cell absorbs odd pixels: at a pitch of 37, a square 74 pixels to
        // the right is 2 columns away, and one 36 pixels to the left is 1 column back.
        const int r = row + int(std::lround(double(d.y()) / squarePitch));
        const int c = column + int(std::lround(double(d.x()) / squarePitch));
        // Must come before Plateau is read, since a negative row or column would turn into a huge
        // index.
        if (r < 1 || r > grid.Lignes() || c < 1 || c > grid.Colonnes())
            return {};
        const int value = s.Plateau[std::size_t(r)][std::size_t(c)];
        // A negative value closes the cell; a positive one is the number of the square standing
        // there. The piece's own cells pass because it leaves them when it moves.
        if (value < 0 || (value > 0 && pieceOfSquare(value) != piece))
            return {};
        cells.emplace_back(r, c);
    }
    return cells;
}

// Square n sits at index n - 1 of the result. The list is a copy, so it still shows the old
// numbering after a move has changed the game.
QList<TTeskShape*> liveSquares(MainWindow& w) {
    QList<TTeskShape*> squares;
    for (int n = 1; n <= w->state().NbMinos(); ++n)
        squares << w.square(n);
    return squares;
}

} // namespace

class RandomPlay : public QObject {
    Q_OBJECT
private slots:
    void randomMovesKeepTheGameConsistent();
};

// Thousands of takes, turns, drags (to cells and to anywhere in the window), abandoned drags,
// take-backs, new games and puzzle changes, each checked against what it should have done.
// TESK_SEED replays a run.
void RandomPlay::randomMovesKeepTheGameConsistent() {
    bool seedGiven = false;
    const quint32 seed = qEnvironmentVariableIsSet("TESK_SEED")
                             ? quint32(qEnvironmentVariable("TESK_SEED").toUInt(&seedGiven))
                             : defaultSeed;
    // A variable that is set but cannot be read as a number stops the test, instead of quietly
    // playing seed 0.
    QVERIFY2(seedGiven || !qEnvironmentVariableIsSet("TESK_SEED"), "TESK_SEED is not a number");
    qInfo("seed %u (TESK_SEED=%u replays this run)", seed, seed);
    QRandomGenerator rng(seed);

    MainWindow w;
    QElapsedTimer clock;
    clock.start();
    QStringList recent; // the last moves, for the failure message
    int step = 0;
    // Captures by reference, so the text shows the step and the moves as they are when a check
    // fails. what and the move list go into one arg call, so a percent sign in the first is not
    // taken as a place marker for the second.
    const auto context = [&](const QString& what) {
        return QStringLiteral("seed %1, step %2: %3\nlast moves:\n%4")
            .arg(seed)
            .arg(step)
            .arg(what, recent.join(QLatin1Char('\n')));
    };
// A macro and not a lambda, because QVERIFY2 returns from the function it stands in and a failure
// has to end the whole test.
#define EXPECT(cond, what) QVERIFY2(cond, qPrintable(context(what)))

    // Mostly cell centres, free cells most of all, some on the ring just off the board, the rest
    // anywhere in the window.
    const auto randomPoint = [&] {
        const TTeskGrille& grid = *w->Grille;
        // Of 20 kinds, 0 to 7 pick a free cell, 8 to 12 any cell, 13 and 14 the ring, and 15 to 19
        // any point of the window.
        const int kind = int(rng.bounded(20));
        if (kind < 8) {
            Cells free;
            for (int r = 1; r <= grid.Lignes(); ++r)
                for (int c = 1; c <= grid.Colonnes(); ++c)
                    if (w->state().Plateau[std::size_t(r)][std::size_t(c)] == Position::Free)
                        free.emplace_back(r, c);
            // A full board has no free cell to offer; the kind is then below 13 as well, so the
            // next case picks any cell.
            if (!free.empty()) {
                const auto [r, c] = free[rng.bounded(int(free.size()))];
                return w.cellCentre(r, c);
            }
        }
        if (kind < 13)
            return w.cellCentre(int(rng.bounded(grid.Lignes())) + 1,
                                int(rng.bounded(grid.Colonnes())) + 1);
        // Rows run from 0 to one past the last, in the column just left or just right of the
        // board, corners included.
        if (kind < 15)
            return w.cellCentre(int(rng.bounded(grid.Lignes() + 2)),
                                rng.bounded(2) ? 0 : grid.Colonnes() + 1);
        return QPoint(int(rng.bounded(w->ClientArea->width())),
                      int(rng.bounded(w->ClientArea->height())));
    };

    int drops = 0, refusals = 0, takeBacks = 0, puzzles = 0, mostPieces = 0;
    for (; step < maxSteps && clock.elapsed() < maxMilliseconds; ++step) {
        // s follows the live game: after the move it shows the new state. Whatever is needed from
        // before the move has to be copied first.
        const Position& s = w->state();
        const QStringList before = gameSnapshot(*w);
        const QList<TTeskShape*> squares = liveSquares(w);
        // Out of 1000: 150 takes, 130 turns, 600 drags, 30 take-backs, 30 window commands, 4 new
        // games and 56 puzzle choices. While there are no squares, 280 to 939 all end in the
        // window commands, as the two branches before them need a square.
        const int choice = int(rng.bounded(1000));
        w.sound.played.clear();
        // Sounds expected per cue, read before the move because the move itself may switch the
        // sound effects off or on.
        const qsizetype cues =
            w->parts().controls.item(QStringLiteral("Soundseffects1"))->isChecked() ? 1 : 0;
        QString move;

        if (choice < 150) { // take a piece, enabled or not
            const int button = int(rng.bounded(12)) + 1;
            const Piece& piece = pieceOfButton(button);
            const bool enabled =
                w->parts().controls.isEnabled(qPrintable(paletteButtonName(button)));
            // A piece still waiting in the tray is replaced, so the count stays; otherwise the new
            // piece adds one. After a new game, 0 pieces with PiecePosee true gives 1.
            const int pieces = s.NbPieces + (s.PiecePosee ? 1 : 0);
            move = QStringLiteral("take %1").arg(paletteButtonName(button));
            w.clickButton(paletteButtonName(button));
            if (!enabled) {
                EXPECT(gameSnapshot(*w) == before, move + QStringLiteral(" (disabled)"));
            } else {
                EXPECT(s.NbPieces == pieces && !s.PiecePosee, move);
                Cells catalogue;
                for (const Cell& cell : piece.tray)
                    catalogue.emplace_back(cell.row, cell.column);
                EXPECT(trayCells(*w) == catalogue, move);
            }
        } else if (choice < 280) { // turn or mirror, by the button or the menu item
            const Turn& turn = turns[rng.bounded(4)];
            const bool byItem = rng.bounded(2) == 1;
            const bool enabled = w->parts().controls.isEnabled(turn.button);
            Cells wanted;
            if (enabled)
                for (const auto& [r, c] : trayCells(*w))
                    wanted.push_back(turn.map(r, c));
            // Sorting copies the renumbering after a turn. Squares at (1, 1), (2, 1), (2, 2), (2,
            // 3), (1, 3) turned by RotationPlus90 land on (1, 5), (1, 4), (2, 4), (3, 4), (3, 5),
            // and the first two then swap.
            std::sort(wanted.begin(), wanted.end()); // numbered row by row
            move = QStringLiteral("turn %1").arg(QLatin1String(byItem ? turn.item : turn.button));
            if (byItem)
                w.triggerItem(QLatin1String(turn.item));
            else
                w.clickButton(QLatin1String(turn.button));
            if (!enabled)
                EXPECT(gameSnapshot(*w) == before, move + QStringLiteral(" (disabled)"));
            else
                EXPECT(trayCells(*w) == wanted, move);
        } else if (choice < 880 && !squares.isEmpty()) { // a drag, often of the piece in hand
            const bool inHand = !s.PiecePosee && rng.bounded(2) == 1;
            // The waiting piece always has the highest numbers: with 3 pieces this picks one of
            // squares 11 to 15.
            const int n = inHand ? 5 * s.NbPieces - int(rng.bounded(5))
                                 : int(rng.bounded(int(squares.size()))) + 1;
            const QPoint via = randomPoint(), to = randomPoint();
            const bool escape = rng.bounded(20) == 0;
            // Has to be worked out before the drag, while the squares still stand where they were
            // grabbed. The point via plays no part, since passing over a place must not change the
            // outcome.
            const Cells wanted = escape ? Cells{} : expectedDrop(w, n, to);
            const int piece = pieceOfSquare(n);
            move = QStringLiteral("drag square %1 via %2,%3 to %4,%5%6")
                       .arg(n)
                       .arg(via.x())
                       .arg(via.y())
                       .arg(to.x())
                       .arg(to.y())
                       .arg(escape ? QStringLiteral(", Escape") : QString());
            {
                HeldDrag drag(w, w.square(n));
                drag.moveTo(via);
                drag.moveTo(to);
                if (escape)
                    QTest::keyClick(w.main.get(), Qt::Key_Escape);
                // Also done after Escape: letting go of the button once the drag is abandoned must
                // not drop the piece.
                drag.release();
            }
            EXPECT(!AutoDrag::instance().active() && !QApplication::overrideCursor(), move);
            // An empty list stands for a refused drop and for Escape alike; both must leave the
            // game untouched and play one cue, where an accepted drop plays two.
            if (wanted.empty()) {
                ++refusals;
                EXPECT(gameSnapshot(*w) == before, move + QStringLiteral(" (refused)"));
                EXPECT(w.sound.played.size() == cues, move);
            } else {
                ++drops;
                EXPECT(boardCells(*w, piece) == wanted, move);
                EXPECT(w.sound.played.size() == 2 * cues, move);
                // Either no piece waits any more, or the dragged one was an older piece and the
                // last one is still in the tray.
                EXPECT(s.PiecePosee || piece < s.NbPieces, move);
            }
        } else if (choice < 910 && !squares.isEmpty()) { // a right double-click
            const int n = int(rng.bounded(int(squares.size()))) + 1;
            const int piece = pieceOfSquare(n);
            const bool inTray = !s.PiecePosee && piece == s.NbPieces;
            move = QStringLiteral("take back square %1").arg(n);
            TTeskShape* square = w.square(n);
            QTest::mouseDClick(square, Qt::RightButton);
            QTest::mouseRelease(square, Qt::RightButton);
            QTest::qWait(0);
            if (inTray) {
                EXPECT(gameSnapshot(*w) == before, move + QStringLiteral(" (tray)"));
            } else {
                ++takeBacks;
                QList<TTeskShape*> rest = squares;
                // Piece 2 loses indexes 5 to 9, which are squares 6 to 10. The later squares close
                // up in the same order, so the former square 11 must now be number 6 and still be
                // the same object.
                rest.remove(5 * piece - 5, 5);
                // Element by element: QList's own == hands memcmp a null pointer when empty.
                const QList<TTeskShape*> after = liveSquares(w);
                EXPECT(after.size() == rest.size() &&
                           std::equal(after.begin(), after.end(), rest.begin()),
                       move);
            }
        } else if (choice < 940) { // a window command, which leaves the game as it is
            static constexpr const char* items[] = {"Franais1", "Anglais1", "Iconbar1",
                                                    "Statusbar1", "Soundseffects1"};
            move = QLatin1String(items[rng.bounded(int(std::size(items)))]);
            w.triggerItem(move);
            EXPECT(gameSnapshot(*w) == before, move);
        } else if (choice < 944) {
            move = QStringLiteral("new game");
            w.triggerItem(QStringLiteral("Nouveau1"));
            // With no pieces at all PiecePosee is true, meaning that nothing waits in the tray.
            EXPECT(s.NbPieces == 0 && s.PiecePosee, move);
        } else { // choose a puzzle: only possible before the first piece of a game
            const PuzzleEntry& puzzle = puzzleCatalogue[rng.bounded(int(puzzleCatalogue.size()))];
            const bool enabled = w->parts().controls.isEnabled(puzzle.item);
            move = QStringLiteral("puzzle %1").arg(QLatin1String(puzzle.item));
            w.triggerItem(QLatin1String(puzzle.item));
            puzzles += enabled ? 1 : 0;
            if (enabled)
                EXPECT(w->Grille->Lignes() == puzzle.Lignes &&
                           s.NbPiecesTotal == puzzle.NbPiecesTotal,
                       move);
            else
                EXPECT(gameSnapshot(*w) == before, move + QStringLiteral(" (disabled)"));
        }
        QTest::qWait(0);
        mostPieces = std::max(mostPieces, s.NbPieces);
        recent << move;
        if (recent.size() > 12)
            recent.removeFirst();
        // Checked after the move has joined the recent list, so a failure message ends with the
        // move that caused it.
        const QString violations = invariantViolations(*w);
        EXPECT(violations.isEmpty(), violations);
    }
#undef EXPECT
    qInfo("%d steps in %lld ms: %d drops, %d refused drags, %d take-backs, %d puzzles, at most %d "
          "pieces",
          step, clock.elapsed(), drops, refusals, takeBacks, puzzles, mostPieces);
    // Guards against a run that passes only because some kind of move never took place.
    QVERIFY2(drops > 0 && refusals > 0 && takeBacks > 0, "the moves did not mix");
}

QTEST_MAIN(RandomPlay)
#include "random_play.moc"
