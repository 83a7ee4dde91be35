// Games in board files: saved and opened again they are the same game, the solver counts the
// file as it counts the game, and a board that cannot be played is refused with its place.
#include "model/Game.h"
#include "model/GameFile.h"
#include "model/Pieces.h"
#include "model/Rules.h"
#include "solver/Solver.h"
#include "support/model/PlayedPositions.h"
#include "support/model/ShownCells.h"

#include <QTest>
#include <random>

using namespace tesk;
using namespace tesk::test;

namespace {

Position opened(const std::string& text) {
    const GameRead read = openGameFile(text);
    if (!read.position)
        qFatal("refused: %s\n%s", describe(read.fault).c_str(), text.c_str());
    return *read.position;
}

} // namespace

class GameFiles : public QObject {
    Q_OBJECT
private slots:
    void roundTripOfPlayedGames();
    void puzzlesOpenAsPuzzles_data();
    void puzzlesOpenAsPuzzles();
    void everyPuzzleOpensAsItself();
    void piecesAreLaidInReadingOrder();
    void unplayableBoards_data();
    void unplayableBoards();
};

void GameFiles::roundTripOfPlayedGames() {
    std::mt19937 rng(test::testSeed());
    const std::optional<Position> own =
        newGameOn(7, 9, {{1, 1}, {1, 9}, {7, 1}, {7, 9}, {4, 5}, {3, 3}, {5, 7}, {2, 5}}, 0x0fff);
    QVERIFY(own);
    QVERIFY(isOwnBoard(own->puzzle));
    const int boards[] = {puzzleIndex("N6x10"), puzzleIndex("N5x62"), puzzleIndex("Cross2"),
                          puzzleIndex("UPentamino1"), own->puzzle};
    int counted = 0;
    for (int board : boards)
        for (int walk = 0; walk < 40; ++walk) {
            const Position p = test::playedPosition(rng, board, walk % 12);
            const std::string text = gameFileOf(p);
            const Position q = opened(text);
            // The board, its pieces in play and every placed square come back; the piece in
            // the tray goes back to the palette.
            QCOMPARE(q.puzzle, p.puzzle);
            QCOMPARE(q.NbPiecesTotal, p.NbPiecesTotal);
            QCOMPARE(q.placed(), p.placed());
            QCOMPARE(q.trayPiece(), 0);
            QCOMPARE(shownCells(q), shownCells(p));
            QCOMPARE(gameFileOf(q), text);
            // Opened once, a game is as a player lays its pieces: it opens the same again.
            QVERIFY(opened(gameFileOf(q)) == q);
            if (p.placed() >= 4 && counted < 40) {
                ++counted;
                const solver::Counts fromFile = solver::count(solver::Problem::fromGrid(text));
                const solver::Counts fromGame = solver::count(solver::Problem::of(q));
                QCOMPARE(fromFile.all, fromGame.all);
                QCOMPARE(fromFile.distinct, fromGame.distinct);
            }
        }
    QVERIFY(counted > 10);
}

void GameFiles::puzzlesOpenAsPuzzles_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("item"); // empty: an own board
    QTest::newRow("6 x 10") << QByteArray("..........\n").repeated(6) << "N6x10";
    QTest::newRow("5 x 6 (1) by its pieces")
        << QByteArray("pieces: fpxnvu\n") + QByteArray("......\n").repeated(5) << "N5x6";
    QTest::newRow("5 x 6 (2) by its pieces")
        << QByteArray("pieces: TILYWZ\n") + QByteArray("......\n").repeated(5) << "N5x62";
    QTest::newRow("5 x 6 with every piece") << QByteArray("......\n").repeated(5) << "";
    QTest::newRow("8 x 8 (1)") << QByteArray("#......#\n") + QByteArray("........\n").repeated(6) +
                                      QByteArray("#......#\n")
                               << "N8x8";
    QTest::newRow("8 x 8 with other holes")
        << QByteArray("##......\n") + QByteArray("........\n").repeated(6) +
               QByteArray("......##\n")
        << "";
}

void GameFiles::puzzlesOpenAsPuzzles() {
    QFETCH(QByteArray, text);
    QFETCH(QString, item);
    const Position p = opened(text.toStdString());
    if (item.isEmpty()) {
        QVERIFY(isOwnBoard(p.puzzle));
        // The same board is the same own board, however often it is opened.
        QCOMPARE(opened(text.toStdString()).puzzle, p.puzzle);
    } else {
        QCOMPARE(QString::fromLatin1(p.current().item), item);
    }
}

void GameFiles::everyPuzzleOpensAsItself() {
    for (int puzzle = 0; puzzle < CataloguedPuzzles; ++puzzle) {
        const Position fresh = after(Position{}, Move::select(puzzle)).value();
        const Position p = opened(gameFileOf(fresh));
        QCOMPARE(p.puzzle, puzzle);
        QVERIFY(p == fresh);
    }
}

void GameFiles::piecesAreLaidInReadingOrder() {
    // The L's first square comes before the I's: the L is piece 1, as if laid first.
    const Position p = opened("; x\n.LIIIII\n.L.....\n.L.....\nLL.....\n.......\n"
                              "pieces: LIUVTNP\n");
    QCOMPARE(p.NbPieces, 2);
    QCOMPARE(p.BoutonsPris[1], buttonOf('L'));
    QCOMPARE(p.BoutonsPris[2], buttonOf('I'));
    QVERIFY(p.puzzlesLocked);
    // Undoing aside, a player takes them back and plays on as on any board.
    Game game;
    game.start(p);
    QVERIFY(!game.rules().isAvailable(buttonOf('L')));
    QVERIFY(game.rules().isAvailable(buttonOf('U')));
    QVERIFY(!game.rules().isAvailable(buttonOf('X')));
    QVERIFY(game.play(Move::takeBack(buttonOf('L'))));
    QCOMPARE(p.NbPiecesTotal, 7);
}

void GameFiles::unplayableBoards_data() {
    using K = FileFault::Kind;
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("line");
    QTest::newRow("every cell blocked")
        << QByteArray("; c\n###\n###\n") << int(K::NoCellInPlay) << 2;
    QTest::newRow("not a multiple of five") << QByteArray(".......\n") << int(K::Uncovered) << 1;
    QTest::newRow("more than the pieces left cover")
        << QByteArray("pieces: IL\n\nIIIII.....\n..........\n") << int(K::Uncovered) << 3;
    QTest::newRow("a reader's refusal")
        << QByteArray(".....\n..?..\n") << int(K::BadCharacter) << 2;
}

void GameFiles::unplayableBoards() {
    QFETCH(QByteArray, text);
    QFETCH(int, kind);
    QFETCH(int, line);
    const GameRead read = openGameFile(text.toStdString());
    QVERIFY(!read.position);
    QCOMPARE(int(read.fault.kind), kind);
    QCOMPARE(read.fault.line, line);
    QVERIFY(read.fault.column >= 1);
}

QTEST_APPLESS_MAIN(GameFiles)
#include "game_files.moc"
