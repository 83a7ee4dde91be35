// Laying a solver's placement with the player's own moves.

#include "app/Assistant.h"
#include "looks/PuzzleLooks.h"
#include "model/Game.h"
#include "solver/Solver.h"
#include "support/model/PlayedPositions.h"

#include <QTest>

using namespace tesk;
using namespace tesk::solver;

namespace {

// The cells the newest piece covers on the board, in reading order.
std::array<Cell, 5> newestCells(const Position& p) {
    std::array<Cell, 5> cells{};
    for (int k = 1; k <= 5; ++k)
        cells[std::size_t(k - 1)] = p.squares[std::size_t(squareOf(p.NbPieces, k))];
    std::sort(cells.begin(), cells.end());
    return cells;
}

} // namespace

class Laying : public QObject {
    Q_OBJECT

private slots:
    void hintsFillEveryBoard();
    void trayPieceIsUsedWhereItWaits();
    void blockingPieceIsTheOneToTakeBack();
};

// From the empty board, one hint after another, each laid by the moves: every puzzle fills.
void Laying::hintsFillEveryBoard() {
    for (int puzzle = 0; puzzle < int(puzzleCatalogue.size()); ++puzzle) {
        Game game;
        game.play(Move::select(puzzle));
        const char* caption = startCaption(puzzle);
        while (game.position().placed() < game.position().NbPiecesTotal) {
            const Hint h = hint(Problem::of(game.position()));
            QVERIFY2(h.placement, caption);
            const std::vector<Move> moves = game.rules().movesToLay(*h.placement);
            QVERIFY2(!moves.empty() && moves.back().kind == Move::Kind::Drop, caption);
            QVERIFY2(game.play(moves), caption);
            QCOMPARE(newestCells(game.position()), h.placement->cells());
            QCOMPARE(game.position().BoutonsPris[std::size_t(game.position().NbPieces)],
                     h.placement->button);
        }
        QCOMPARE(Problem::of(game.position()).freeCells(), 0);
    }
}

// A hint for the piece in the tray lays that piece with no take; another piece replaces it.
void Laying::trayPieceIsUsedWhereItWaits() {
    std::mt19937 rng(test::testSeed());
    int laid = 0;
    for (int round = 0; round < 300; ++round) {
        const Position start = test::playedPosition(rng, round % 30, round / 30 % 3);
        if (!start.trayPiece())
            continue;
        const int tray = start.BoutonsPris[std::size_t(start.trayPiece())];
        const Hint h = hint(Problem::of(start), tray);
        if (!h.placement)
            continue;
        Game game;
        game.start(start);
        const std::vector<Move> moves = game.rules().movesToLay(*h.placement);
        const bool takes = std::any_of(moves.begin(), moves.end(),
                                       [](const Move& m) { return m.kind == Move::Kind::Take; });
        QCOMPARE(takes, h.placement->button != tray);
        // Never more than three turns: two quarter turns and a mirror reach every orientation.
        QVERIFY(std::count_if(moves.begin(), moves.end(),
                              [](const Move& m) { return m.kind == Move::Kind::Turn; }) <= 3);
        QVERIFY(game.play(moves));
        QCOMPARE(game.position().placed(), start.placed() + 1);
        QCOMPARE(newestCells(game.position()), h.placement->cells());
        ++laid;
    }
    QVERIFY(laid > 20);
}

// Pieces of a tiling with one wrong piece among them: the wrong one blocks the board, however
// many good ones came after it; with none placed nothing blocks.
void Laying::blockingPieceIsTheOneToTakeBack() {
    Game game;
    game.play(Move::select(puzzleIndex("N6x10")));
    QCOMPARE(blockingPiece(game.position()), 0);
    const Solution tiling = *first(Problem::of(game.position())).solution;
    for (std::size_t i = 0; i < 3; ++i)
        QVERIFY(game.play(tiling[i]));
    // A piece the tiling uses later, laid where no completion can follow.
    const Move& later = tiling[6];
    Move wrong{};
    for (int r = 1; r <= 6 && !wrong.button; ++r)
        for (int c = 1; c <= 10 && !wrong.button; ++c) {
            const Move p = Move::place(later.button, later.orientation, {r, c});
            const std::optional<Position> tried = after(game.position(), p);
            if (tried && !exists(Problem::of(*tried)).yes)
                wrong = p;
        }
    QVERIFY(wrong.button);
    QVERIFY(game.play(wrong));
    const int wrongPiece = game.position().NbPieces;
    QCOMPARE(blockingPiece(game.position()), wrongPiece);
    // A good piece after it that still fits: the wrong one is still the one to take back.
    for (std::size_t i = 3; i < tiling.size(); ++i)
        if (tiling[i].button != later.button && game.play(tiling[i]))
            break;
    QCOMPARE(game.position().NbPieces, wrongPiece + 1);
    QCOMPARE(blockingPiece(game.position()), wrongPiece);
}

QTEST_GUILESS_MAIN(Laying)
#include "laying.moc"
