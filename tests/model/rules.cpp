// The rules without any window: positions written as text grids, each command checked against
// the position it must leave.
#include "model/Rules.h"
#include "looks/PuzzleLooks.h"
#include "model/Game.h"
#include "model/GameFile.h"

#include <QTest>

using namespace tesk;

namespace {

Position positionOf(const char* text) {
    const std::optional<Position> p = Position::fromText(text);
    if (!p)
        qFatal("not a position: %s", text);
    return *p;
}

Rules rulesAt(const char* text) {
    return Rules(positionOf(text));
}

QString textOf(const Position& p) {
    return QString::fromStdString(p.text());
}

} // namespace

Q_DECLARE_METATYPE(Cell)
Q_DECLARE_METATYPE(Move)

namespace QTest {
template <>
char* toString(const Cell& c) {
    return qstrdup(QByteArray::number(c.row) + ", " + QByteArray::number(c.column));
}
} // namespace QTest

class RulesTest : public QObject {
    Q_OBJECT
private slots:
    void orientationsOfThePieces();
    void positionsReadBackFromTheirText();
    void textsThatAreNoPositionAreRefused_data();
    void textsThatAreNoPositionAreRefused();
    void fits_data();
    void fits();
    void placementIsMeasuredFromTheLeadSquare();
    void orientationIsToldFromTheWayThePieceIsTaken();
    void dropMovesTheWholePiece();
    void takingAndReplacing();
    void turningWalksTheEightOrientations();
    void takeBackRenumbersTheLaterPieces();
    void thePieceInTheTrayCannotBeTakenBack();
    void movesNameTheirPieceAcrossTheRenumbering_data();
    void movesNameTheirPieceAcrossTheRenumbering();
    void afterLeavesItsPositionAlone();
    void everyPuzzleFromTheTable_data();
    void everyPuzzleFromTheTable();
    void refusedCommandsChangeNothing();
    void blockingCells_data();
    void blockingCells();
    void givenPiecesStay();
    void newGameBeginsTheChallengeAgain();
    void givenPiecesInGameFiles();
};

void RulesTest::orientationsOfThePieces() {
    const std::pair<char, int> distinct[] = {{'U', 4}, {'V', 4}, {'T', 4}, {'L', 8},
                                             {'Y', 8}, {'N', 8}, {'I', 2}, {'X', 1},
                                             {'P', 8}, {'W', 4}, {'F', 8}, {'Z', 4}};
    for (auto [letter, count] : distinct) {
        const Orientations& o = orientationsOf(buttonOf(letter));
        QVERIFY2(o.distinct == count, &letter);
        for (int i = 0; i < 8; ++i)
            QVERIFY(std::find(o.all.begin(), o.all.begin() + o.distinct, o.all[std::size_t(i)]) !=
                    o.all.begin() + o.distinct);
    }
}

void RulesTest::positionsReadBackFromTheirText() {
    const char* text = "puzzle N8x8 locked\n"
                       "#UU....#\n"
                       ".U.....I\n"
                       ".UU....I\n"
                       "FF.....I\n"
                       ".FF....I\n"
                       ".F.....I\n"
                       "........\n"
                       "#......#\n"
                       "tray X\n";
    const Position p = positionOf(text);
    QCOMPARE(textOf(p), QString::fromLatin1(text));
    QCOMPARE(p.NbPieces, 4);
    QVERIFY(!p.PiecePosee);
    QCOMPARE(p.placed(), 3);
    // Pieces in reading order of their first square: U, I, F; the tray piece last.
    QCOMPARE(p.BoutonsPris[1], buttonOf('U'));
    QCOMPARE(p.BoutonsPris[2], buttonOf('I'));
    QCOMPARE(p.BoutonsPris[3], buttonOf('F'));
    QCOMPARE(p.BoutonsPris[4], buttonOf('X'));
    QCOMPARE(p.at({1, 2}), 1);
    QCOMPARE(p.at({6, 8}), 10);
    QCOMPARE(p.at({1, 1}), Position::Blocked);
    QCOMPARE(p.squares[16], (Cell{1, 2})); // the X's first square, in the tray
}

void RulesTest::textsThatAreNoPositionAreRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("unknown puzzle") << "puzzle N9x9\n";
    QTest::newRow("too few rows") << "puzzle N5x6\n......\n";
    QTest::newRow("a black cell missing")
        << "puzzle N8x8\n"
           "........\n........\n........\n........\n........\n........\n........\n........\n";
    QTest::newRow("not the pentomino's shape") << "puzzle N5x6\n"
                                                  "UUUUU.\n......\n......\n......\n......\n";
    QTest::newRow("the tray piece on the board too") << "puzzle N5x6\n"
                                                        "IIIII.\n......\n......\n......\n......\n"
                                                        "tray I\n";
}

void RulesTest::textsThatAreNoPositionAreRefused() {
    QFETCH(QString, text);
    QVERIFY(!Position::fromText(text.toStdString()));
}

// The held square on the target cell, the others at their places around it: each must land on
// a free cell of the board or on one of the piece's own.
void RulesTest::fits_data() {
    QTest::addColumn<QString>("board");
    QTest::addColumn<Cell>("held"); // the cell of the held square, or (0, k) for tray square k
    QTest::addColumn<Cell>("target");
    QTest::addColumn<bool>("fits");

    const QString tray = QStringLiteral("puzzle N5x6\n......\n......\n......\n......\n......\n"
                                        "tray I\n");
    QTest::newRow("tray, centred") << tray << Cell{0, 3} << Cell{3, 3} << true;
    QTest::newRow("tray, last column") << tray << Cell{0, 5} << Cell{3, 6} << true;
    QTest::newRow("tray, one over the right edge") << tray << Cell{0, 4} << Cell{3, 6} << false;
    QTest::newRow("tray, row 0") << tray << Cell{0, 1} << Cell{0, 1} << false;
    QTest::newRow("tray, column 0") << tray << Cell{0, 1} << Cell{1, 0} << false;
    QTest::newRow("tray, row Lignes + 1") << tray << Cell{0, 1} << Cell{6, 1} << false;

    const QString blocked = QStringLiteral("puzzle N8x8\n"
                                           "#......#\n........\n........\n........\n"
                                           "........\n........\n........\n#......#\n"
                                           "tray I\n");
    QTest::newRow("over a black cell") << blocked << Cell{0, 1} << Cell{1, 4} << false;
    QTest::newRow("beside the black cells") << blocked << Cell{0, 1} << Cell{1, 2} << true;

    const QString placed = QStringLiteral("puzzle N6x10\n"
                                          "IIIII.....\n"
                                          "..........\n"
                                          "U.U.......\n"
                                          "UUU.......\n"
                                          "..........\n"
                                          "..........\n");
    QTest::newRow("onto its own cells") << placed << Cell{1, 1} << Cell{1, 2} << true;
    QTest::newRow("onto another piece") << placed << Cell{1, 1} << Cell{3, 1} << false;
    QTest::newRow("beside another piece") << placed << Cell{1, 1} << Cell{2, 1} << true;
    QTest::newRow("U one row up, over its opening") << placed << Cell{3, 1} << Cell{2, 1} << true;
    QTest::newRow("U into the I") << placed << Cell{3, 1} << Cell{1, 1} << false;
    QTest::newRow("U to the last rows") << placed << Cell{3, 1} << Cell{5, 1} << true;
    QTest::newRow("U off the bottom") << placed << Cell{3, 1} << Cell{6, 1} << false;
}

void RulesTest::fits() {
    QFETCH(QString, board);
    QFETCH(Cell, held);
    QFETCH(Cell, target);
    QFETCH(bool, fits);
    Rules rules = rulesAt(board.toLatin1().constData());
    const Position& p = rules.position();
    const int square = held.row == 0 ? squareOf(p.NbPieces, held.column) : p.at(held);
    QCOMPARE(rules.fits(square, target), fits);

    const Position before = p;
    const Change change = rules.play(rules.dropOf(square, target));
    QCOMPARE(bool(change), fits);
    if (!fits)
        QVERIFY(rules.position() == before);
    else
        QCOMPARE(rules.position().squares[std::size_t(square)], target);
}

// A placement from the keyboard puts the piece's first square in reading order on a cell; the
// first cell that takes it is found in reading order.
void RulesTest::placementIsMeasuredFromTheLeadSquare() {
    Rules rules = rulesAt("puzzle N5x6\n"
                          "IIIII.\n"
                          "......\n"
                          "......\n"
                          "......\n"
                          "......\n"
                          "tray T\n");
    // The T as taken: squares (2,1) (2,2) (2,3) (1,3) (3,3) of the tray, so its fourth leads.
    const int lead = rules.leadSquare(2);
    QCOMPARE(lead, squareOf(2, 4));
    QCOMPARE(rules.leadSquare(1), squareOf(1, 1));
    const std::array<Cell, 5> covered = rules.cellsCovered(lead, {2, 4});
    QCOMPARE(covered, (std::array<Cell, 5>{{{3, 2}, {3, 3}, {3, 4}, {2, 4}, {4, 4}}}));
    // Row 1 is taken but for its last cell, where the T's stem can stand: the bar below it
    // reaches two columns left of its lead.
    QCOMPARE(rules.firstFit(lead), (std::optional<Cell>{Cell{1, 6}}));
    QVERIFY(rules.isOpenFor(lead, {1, 6}));
    QVERIFY(!rules.isOpenFor(lead, {1, 5}));
    QVERIFY(!rules.isOpenFor(lead, {0, 6}));
    // A placed piece may cover its own cells, not another's.
    QVERIFY(rules.isOpenFor(squareOf(1, 2), {1, 1}));
    QVERIFY(!rules.isOpenFor(squareOf(2, 1), {1, 1}));

    Rules full = rulesAt("puzzle N5x6\n"
                         "IIIII.\n"
                         "LLLL..\n"
                         "L.....\n"
                         "......\n"
                         "......\n"
                         "tray X\n");
    QVERIFY(full.firstFit(full.leadSquare(3)));
    full.play(full.dropOf(full.leadSquare(3), *full.firstFit(full.leadSquare(3))));
    QCOMPARE(textOf(full.position()), QStringLiteral("puzzle N5x6 locked\n"
                                                     "IIIII.\n"
                                                     "LLLLX.\n"
                                                     "L..XXX\n"
                                                     "....X.\n"
                                                     "......\n"));
    Rules none = rulesAt("puzzle N3x20\n"
                         "....................\n"
                         "....................\n"
                         "....................\n"
                         "tray I\n");
    none.play(Move::turn(Transform::RotationPlus90));
    QVERIFY(!none.firstFit(none.leadSquare(1)));
}

void RulesTest::orientationIsToldFromTheWayThePieceIsTaken() {
    for (int button = 1; button <= PieceCount; ++button)
        for (bool mirrored : {false, true})
            for (int quarterTurns = 0; quarterTurns < 4; ++quarterTurns) {
                Rules rules;
                rules.play(Move::take(button));
                if (mirrored)
                    rules.play(Move::turn(Transform::SymetrieV));
                for (int i = 0; i < quarterTurns; ++i)
                    rules.play(Move::turn(Transform::RotationPlus90));
                const Position& p = rules.position();
                const Shape shape = normalized(
                    {p.squares[1], p.squares[2], p.squares[3], p.squares[4], p.squares[5]});
                const Orientation o = orientationOf(button, shape);
                // A piece that looks the same another way is told the first way.
                const std::string what = std::string(1, pieceOfButton(button).letter) +
                                         (mirrored ? " mirrored" : "") + " turned " +
                                         std::to_string(quarterTurns);
                QVERIFY2(
                    orientationsOf(button).made[std::size_t(4 * o.mirrored + o.quarterTurns)] ==
                        shape,
                    what.c_str());
                if (orientationsOf(button).distinct == 8)
                    QVERIFY2(o.mirrored == mirrored && o.quarterTurns == quarterTurns,
                             what.c_str());
            }
    // Minus a quarter turn is three quarter turns clockwise; the I upright is a quarter turn.
    Rules rules;
    rules.play(Move::take(buttonOf('L')));
    rules.play(Move::turn(Transform::RotationMoins90));
    const Position& p = rules.position();
    const Orientation o = orientationOf(
        buttonOf('L'),
        normalized({p.squares[1], p.squares[2], p.squares[3], p.squares[4], p.squares[5]}));
    QVERIFY(!o.mirrored && o.quarterTurns == 3);
    rules.play(Move::take(buttonOf('I')));
    rules.play(Move::turn(Transform::RotationMoins90));
    const Position& q = rules.position();
    QCOMPARE(orientationOf(buttonOf('I'), normalized({q.squares[1], q.squares[2], q.squares[3],
                                                      q.squares[4], q.squares[5]}))
                 .quarterTurns,
             1);
}

void RulesTest::dropMovesTheWholePiece() {
    Rules rules = rulesAt("puzzle N5x6\n......\n......\n......\n......\n......\ntray U\n");
    const int U = buttonOf('U');
    Change c = rules.play(Move::drop(U, 3, {3, 3})); // the bottom middle square of the U
    QVERIFY(c.kind == Change::Kind::Dropped && c.committed && c.piece == 1);
    QCOMPARE(textOf(rules.position()), QStringLiteral("puzzle N5x6 locked\n"
                                                      "......\n"
                                                      ".U.U..\n"
                                                      ".UUU..\n"
                                                      "......\n"
                                                      "......\n"));
    QVERIFY(rules.position().PiecePosee);
    QVERIFY(!rules.isAvailable(buttonOf('U')));

    // Moving it again keeps each square's number on its new cell.
    c = rules.play(Move::drop(U, 1, {3, 4}));
    QVERIFY(c.kind == Change::Kind::Dropped && c.committed);
    const Position& p = rules.position();
    QCOMPARE(p.at({3, 4}), 1);
    QCOMPARE(p.at({4, 4}), 2);
    QCOMPARE(p.at({4, 5}), 3);
    QCOMPARE(p.at({4, 6}), 4);
    QCOMPARE(p.at({3, 6}), 5);
    QCOMPARE(p.at({2, 2}), Position::Free);
}

void RulesTest::takingAndReplacing() {
    Rules rules;
    QVERIFY(!rules.position().progressShown);
    Change c = rules.play(Move::take(buttonOf('L')));
    QVERIFY(c.kind == Change::Kind::Took && !c.replaced && c.piece == 1);
    QVERIFY(rules.canTurn());
    QVERIFY(!rules.canChoosePuzzle());
    QCOMPARE(rules.position().placed(), 0);
    c = rules.play(Move::take(buttonOf('P')));
    QVERIFY(c.kind == Change::Kind::Took && c.replaced && c.piece == 1);
    QCOMPARE(rules.position().BoutonsPris[1], buttonOf('P'));
    QCOMPARE(rules.position().squares[5], (Cell{2, 2}));
    QVERIFY(rules.isAvailable(buttonOf('L')));
}

// Three quarter turns, a mirror, three more quarter turns: every orientation once, the squares
// numbered row by row in the tray after each turn.
void RulesTest::turningWalksTheEightOrientations() {
    for (int button = 1; button <= PieceCount; ++button) {
        Rules rules;
        rules.play(Move::take(button));
        std::vector<Shape> seen;
        const Transform steps[] = {Transform::RotationPlus90, Transform::RotationPlus90,
                                   Transform::RotationPlus90, Transform::SymetrieV,
                                   Transform::RotationPlus90, Transform::RotationPlus90,
                                   Transform::RotationPlus90, Transform::SymetrieV};
        for (Transform t : steps) {
            const Position& p = rules.position();
            seen.push_back(
                normalized({p.squares[1], p.squares[2], p.squares[3], p.squares[4], p.squares[5]}));
            QVERIFY(rules.play(Move::turn(t)).kind == Change::Kind::Turned);
            for (int k = 1; k < 5; ++k) {
                const Cell a = rules.position().squares[std::size_t(k)];
                const Cell b = rules.position().squares[std::size_t(k + 1)];
                QVERIFY(a.row < b.row || (a.row == b.row && a.column < b.column));
            }
        }
        const Orientations& o = orientationsOf(button);
        for (int i = 0; i < o.distinct; ++i)
            QVERIFY(std::find(seen.begin(), seen.end(), o.all[std::size_t(i)]) != seen.end());
        // Back where it started after the last mirror, up to the box.
        const Position& p = rules.position();
        QVERIFY(normalized({p.squares[1], p.squares[2], p.squares[3], p.squares[4],
                            p.squares[5]}) == seen.front());
    }
}

void RulesTest::takeBackRenumbersTheLaterPieces() {
    Rules rules = rulesAt("puzzle N6x10\n"
                          "UUIIIII...\n"
                          "U.......LL\n"
                          "UU.......L\n"
                          ".........L\n"
                          ".........L\n"
                          "..........\n"
                          "tray X\n");
    QCOMPARE(rules.position().BoutonsPris[1], buttonOf('U'));
    const Change c = rules.play(Move::takeBack(buttonOf('U')));
    QVERIFY(c.kind == Change::Kind::TookBack && c.piece == 1 && c.piecesBefore == 4);
    const Position& p = rules.position();
    QCOMPARE(textOf(p), QStringLiteral("puzzle N6x10 locked\n"
                                       "..IIIII...\n"
                                       "........LL\n"
                                       ".........L\n"
                                       ".........L\n"
                                       ".........L\n"
                                       "..........\n"
                                       "tray X\n"));
    QCOMPARE(p.NbPieces, 3);
    QCOMPARE(p.at({1, 3}), 1); // the I's squares are 1..5 now
    QCOMPARE(p.at({5, 10}), 10);
    QCOMPARE(p.squares[11], (Cell{1, 2})); // the X waits in the tray as piece 3
    QCOMPARE(p.squares[16], Cell{});
    QCOMPARE(p.BoutonsPris[3], buttonOf('X'));
    QCOMPARE(p.BoutonsPris[12], 0);
    QCOMPARE(p.placed(), 2);
    QVERIFY(rules.isAvailable(buttonOf('U')));
    QVERIFY(rules.canTurn());
    QVERIFY(!rules.canChoosePuzzle()); // only a new game unlocks the choice
}

void RulesTest::thePieceInTheTrayCannotBeTakenBack() {
    Rules rules = rulesAt("puzzle N5x6\n......\n......\n......\n......\n......\ntray W\n");
    const Position before = rules.position();
    QVERIFY(!rules.canTakeBack(3));
    QCOMPARE(rules.play(Move::takeBack(buttonOf('W'))).refused, Refusal::NotOnBoard);
    QCOMPARE(rules.play(rules.takeBackOf(3)).refused, Refusal::NotOnBoard);
    // No piece came from these buttons; square 6 is not in play.
    QCOMPARE(rules.play(Move::takeBack(0)).refused, Refusal::NoSuchPiece);
    QCOMPARE(rules.play(Move::takeBack(buttonOf('U'))).refused, Refusal::NoSuchPiece);
    QCOMPARE(rules.play(rules.takeBackOf(6)).refused, Refusal::NoSuchPiece);
    QVERIFY(rules.position() == before);
}

// Pieces 1 to 4 in reading order: U, I, L, X; the P waits in the tray as piece 5.
const char* const fourPlaced = "puzzle N6x10 locked\n"
                               "UUIIIII...\n"
                               "U.......LL\n"
                               "UU.......L\n"
                               "..X......L\n"
                               ".XXX.....L\n"
                               "..X.......\n"
                               "tray P\n";

// After the U's take-back the L's squares are 6..10 and the X's 11..15, where the L's were: a
// move naming the L by its button still reaches the L.
void RulesTest::movesNameTheirPieceAcrossTheRenumbering_data() {
    QTest::addColumn<QList<Move>>("moves");
    QTest::addColumn<QString>("left");
    const int U = buttonOf('U'), L = buttonOf('L');
    QTest::newRow("the 1st and the 3rd taken back")
        << QList<Move>{Move::takeBack(U), Move::takeBack(L)}
        << "puzzle N6x10 locked\n"
           "..IIIII...\n"
           "..........\n"
           "..........\n"
           "..X.......\n"
           ".XXX......\n"
           "..X.......\n"
           "tray P\n";
    QTest::newRow("the 1st taken back, the 3rd moved by its top square")
        << QList<Move>{Move::takeBack(U), Move::drop(L, 1, {1, 8})}
        << "puzzle N6x10 locked\n"
           "..IIIIILL.\n"
           "........L.\n"
           "........L.\n"
           "..X.....L.\n"
           ".XXX......\n"
           "..X.......\n"
           "tray P\n";
}

void RulesTest::movesNameTheirPieceAcrossTheRenumbering() {
    QFETCH(QList<Move>, moves);
    QFETCH(QString, left);
    const std::vector<Move> group(moves.begin(), moves.end());
    const std::optional<Position> p = after(positionOf(fourPlaced), group);
    QVERIFY(p);
    QCOMPARE(textOf(*p), left);
    // The game plays the group as one step to the same position.
    Game game;
    game.start(positionOf(fourPlaced));
    QVERIFY(game.play(group));
    QVERIFY(game.position() == *p);
    QVERIFY(game.undo() && game.position() == positionOf(fourPlaced));
}

// The position after moves is a new one; a refused move, anywhere in a group, gives none.
void RulesTest::afterLeavesItsPositionAlone() {
    const Position start = positionOf(fourPlaced);
    const Position kept = start;
    const int U = buttonOf('U');
    QVERIFY(!after(start, Move::takeBack(buttonOf('P'))));         // it waits in the tray
    QVERIFY(!after(start, Move::drop(buttonOf('T'), 1, {6, 10}))); // never taken
    QVERIFY(!after(start, {Move::takeBack(U), Move::takeBack(U)}));
    QVERIFY(!after(start, {Move::takeBack(U), Move::select(0)})); // the choice is locked
    QVERIFY(start == kept);
    const std::optional<Position> moved = after(start, Move::drop(U, 1, {2, 5}));
    QVERIFY(moved && *moved != start);
    QCOMPARE(moved->at({2, 5}), 1);
    QVERIFY(start == kept);
    QVERIFY(after(start, std::vector<Move>{}) == start);
}

// Choosing each puzzle: its board and its blocked cells; a new game after play brings the same
// position back, with the puzzle's restrictions.
void RulesTest::everyPuzzleFromTheTable_data() {
    QTest::addColumn<int>("puzzle");
    QTest::addColumn<int>("freeCells");
    QTest::addColumn<QString>("usable"); // the letters of the usable palette buttons
    for (int i = 0; i < int(puzzleCatalogue.size()); ++i) {
        const PuzzleEntry& e = puzzleCatalogue[std::size_t(i)];
        const QString item = QLatin1String(e.item);
        const QString usable = item == QLatin1String("N5x6")    ? QStringLiteral("UVNXPF")
                               : item == QLatin1String("N5x62") ? QStringLiteral("TLYIWZ")
                                                                : QStringLiteral("UVTLYNIXPWFZ");
        QTest::newRow(startCaption(i)) << i << 5 * e.NbPiecesTotal << usable;
    }
}

void RulesTest::everyPuzzleFromTheTable() {
    QFETCH(int, puzzle);
    QFETCH(int, freeCells);
    QFETCH(QString, usable);
    Rules rules;
    QVERIFY(rules.play(Move::select(puzzle)).kind == Change::Kind::Selected);
    const Position fresh = rules.position();
    const PuzzleEntry& e = puzzleCatalogue[std::size_t(puzzle)];
    QCOMPARE(fresh.NbPiecesTotal, e.NbPiecesTotal);
    int free = 0, blocked = 0;
    for (int r = 1; r <= Position::PlateauRows; ++r)
        for (int c = 1; c <= Position::PlateauColumns; ++c) {
            const int v = fresh.Plateau[std::size_t(r)][std::size_t(c)];
            const bool inside = r <= e.Lignes && c <= e.Colonnes;
            free += inside && v == Position::Free;
            blocked += v == Position::Blocked;
            QVERIFY(inside || v == Position::Free);
        }
    // Every board holds exactly its pieces; the 7 x 11 board as listed leaves 60 cells too.
    QCOMPARE(free, freeCells);
    QCOMPARE(blocked, e.Lignes * e.Colonnes - freeCells);
    QString seen;
    for (int b = 1; b <= PieceCount; ++b)
        if (rules.isAvailable(b))
            seen += QLatin1Char(pieceOfButton(b).letter);
    QCOMPARE(seen, usable);

    // Play a little, then a new game: the same position as after the choice.
    const int first = buttonOf(usable.at(0).toLatin1());
    rules.play(Move::take(first));
    QVERIFY(!rules.play(Move::select(puzzle))); // locked
    Cell target{};
    for (int r = 1; r <= e.Lignes && target.row == 0; ++r)
        for (int c = 1; c <= e.Colonnes && target.row == 0; ++c)
            if (rules.fits(1, {r, c}))
                target = {r, c};
    QVERIFY(target.row != 0);
    QVERIFY(rules.play(Move::drop(first, 1, target)));
    QVERIFY(!rules.isAvailable(first));
    QVERIFY(rules.play(Move::newGame()).kind == Change::Kind::NewGame);
    QVERIFY(rules.position() == fresh);
}

void RulesTest::refusedCommandsChangeNothing() {
    Rules rules;
    const Position start = rules.position();
    QVERIFY(!rules.play(Move::turn(Transform::RotationPlus90))); // nothing in the tray
    QVERIFY(!rules.play(Move::take(0)));
    QVERIFY(!rules.play(Move::take(13)));
    QVERIFY(!rules.play(Move::drop(buttonOf('L'), 1, {1, 1}))); // no piece taken
    QVERIFY(!rules.play(Move::select(30)));
    QVERIFY(rules.position() == start);

    rules.play(Move::select(puzzleIndex("N5x6")));
    const Position fiveBySix = rules.position();
    QVERIFY(!rules.play(Move::take(buttonOf('T')))); // not a piece of this board
    QVERIFY(rules.position() == fiveBySix);

    // A solved board: every piece is on it, none can be taken, and none fits anywhere else.
    Rules solved = rulesAt("puzzle N6x10\n"
                           "LLLLXYYYYP\n"
                           "LWWXXXFYPP\n"
                           "UUWWXFFFPP\n"
                           "UNNWTTTFZV\n"
                           "UUNNNTZZZV\n"
                           "IIIIITZVVV\n");
    const Position full = solved.position();
    QCOMPARE(full.NbPieces, 12);
    for (int button = 1; button <= PieceCount; ++button)
        QVERIFY(!solved.play(Move::take(button)));
    QVERIFY(!solved.play(Move::drop(buttonOf('L'), 1, {3, 3})));
    // Only five squares to a piece.
    QCOMPARE(solved.canPlay(Move::drop(buttonOf('L'), 6, {1, 2})), Refusal::NoSuchPiece);
    QCOMPARE(solved.canPlay(Move::drop(buttonOf('L'), 0, {1, 1})), Refusal::NoSuchPiece);
    QVERIFY(solved.position() == full);
}

// Every board is cut out of its rectangle by these: whatever they block shows as '#'.
void RulesTest::blockingCells_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QList<int>>("args");
    QTest::addColumn<QString>("rows");
    // clang-format off
    QTest::newRow("Vide(2, 3)") << "Vide" << QList<int>{2, 3}
        << "..........|..#.......|..........|..........|..........|..........";
    QTest::newRow("Carre(2, 3)") << "Carre" << QList<int>{2, 3}
        << "..........|..........|..........|......###.|......###.|......###.";
    QTest::newRow("VideRect(4, 1, 4, 2)") << "VideRect" << QList<int>{4, 1, 4, 2}
        << "..........|..........|..........|##........|..........|..........";
    QTest::newRow("VideRect(2, 3, 5, 4)") << "VideRect" << QList<int>{2, 3, 5, 4}
        << "..........|..##......|..##......|..##......|..##......|..........";
    QTest::newRow("VideRect, rows reversed") << "VideRect" << QList<int>{5, 1, 4, 6}
        << "..........|..........|..........|..........|..........|..........";
    QTest::newRow("VideRect, columns reversed") << "VideRect" << QList<int>{1, 5, 3, 4}
        << "..........|..........|..........|..........|..........|..........";
    // clang-format on
}

void RulesTest::blockingCells() {
    QFETCH(QString, operation);
    QFETCH(QList<int>, args);
    QFETCH(QString, rows);
    Position p = Rules().position(); // the 6 x 10 board
    if (operation == QLatin1String("Vide"))
        Vide(p, args[0], args[1]);
    else if (operation == QLatin1String("Carre"))
        Carre(p, args[0], args[1]);
    else
        VideRect(p, args[0], args[1], args[2], args[3]);
    QString seen;
    for (int r = 1; r <= p.Lignes(); ++r) {
        if (r > 1)
            seen += QLatin1Char('|');
        for (int c = 1; c <= p.Colonnes(); ++c)
            seen += p.at({r, c}) == Position::Blocked ? QLatin1Char('#') : QLatin1Char('.');
    }
    QCOMPARE(seen, rows);
}

// The I and the X given, the U placed by the player, the P in the tray.
const char* const challenge = "puzzle N6x10 locked\n"
                              "UUIIIII...\n"
                              "U.........\n"
                              "UU........\n"
                              "..X.......\n"
                              ".XXX......\n"
                              "..X.......\n"
                              "tray P\n"
                              "given IX\n";

void RulesTest::givenPiecesStay() {
    Rules rules = rulesAt(challenge);
    const Position before = rules.position();
    QCOMPARE(textOf(before), QString(challenge));
    const int I = buttonOf('I'), X = buttonOf('X'), P = buttonOf('P');
    const int squareOfI = before.at({1, 3});
    QVERIFY(before.isGiven(pieceOfSquare(squareOfI)));
    QVERIFY(!rules.canTakeBack(squareOfI));
    QVERIFY(!rules.fits(before.at({5, 3}), {3, 8}));
    struct Case {
        Move move;
        int givenButton;
    };
    const Case refused[] = {
        {Move::takeBack(I), I},
        {rules.takeBackOf(squareOfI), I},
        {Move::drop(X, 1, {3, 8}), X},
        // The P's first tray square on the I's cells, and a placement over the X.
        {Move::drop(P, 1, {1, 4}), I},
        {Move::place(buttonOf('L'), 0, {4, 2}), X},
    };
    for (const Case& c : refused) {
        QCOMPARE(rules.play(c.move).refused, Refusal::Given);
        QCOMPARE(rules.givenIn(c.move), c.givenButton);
    }
    QCOMPARE(QString(reasonOf(Refusal::Given)), QString("the piece is given by the challenge"));
    QVERIFY(rules.position() == before);
    // The player's own pieces move as ever, and nothing given is in their way.
    QCOMPARE(rules.givenIn(Move::takeBack(buttonOf('U'))), 0);
    QVERIFY(rules.play(Move::takeBack(buttonOf('U'))));
    QVERIFY(rules.play(Move::drop(P, 1, {3, 8})));
    QVERIFY(rules.position().isGiven(rules.position().pieceFrom(I)));
}

void RulesTest::newGameBeginsTheChallengeAgain() {
    Game game;
    game.start(positionOf(challenge));
    QVERIFY(!game.canUndo());
    QVERIFY(game.play(Move::drop(buttonOf('P'), 1, {3, 8})));
    QVERIFY(game.undo());
    // Back to the start, and no further: the given pieces stay.
    QVERIFY(!game.undo());
    QCOMPARE(textOf(game.position()), QString(challenge));
    // A new game begins the challenge again, as open as any new game's start.
    const QString start = "puzzle N6x10\n"
                          "..IIIII...\n"
                          "..........\n"
                          "..........\n"
                          "..X.......\n"
                          ".XXX......\n"
                          "..X.......\n"
                          "given IX\n";
    for (int again = 0; again < 2; ++again) {
        QCOMPARE(game.play(Move::newGame()).kind, Change::Kind::NewGame);
        QCOMPARE(textOf(game.position()), start);
        QVERIFY(!game.canUndo());
    }
    QVERIFY(game.rules().canChoosePuzzle());
    QVERIFY(game.play(Move::take(buttonOf('U'))));
    QVERIFY(!game.rules().canChoosePuzzle());
    // Choosing a puzzle at the start leaves the challenge.
    QVERIFY(game.play(Move::newGame()));
    QVERIFY(game.play(Move::select(startPuzzle)));
    QCOMPARE(game.position().given, std::uint16_t(0));
    QCOMPARE(game.position().NbPieces, 0);
    // A challenge's start is a new game's, the choice of puzzle open.
    const Position made = withGiven(after(Position{}, Move::select(startPuzzle)).value(),
                                    {Move::place(buttonOf('I'), 0, {1, 1})})
                              .value();
    QVERIFY(!made.puzzlesLocked);
    const std::optional<Position> read = Position::fromText(made.text());
    QVERIFY(read && !read->puzzlesLocked);
    QCOMPARE(read->given, made.given);
    QCOMPARE(textOf(*read), textOf(made));
}

void RulesTest::givenPiecesInGameFiles() {
    const Position p = positionOf(challenge);
    const std::string file = gameFileOf(p);
    QVERIFY(QByteArray::fromStdString(file).endsWith("pieces: UVTLYNIXPWFZ\ngiven: IX\n"));
    const GameRead read = openGameFile(file);
    QVERIFY(read.position);
    QCOMPARE(read.position->given, p.given);
    QVERIFY(!Rules(*read.position).canTakeBack(read.position->at({1, 3})));
    // Older files have no given line: nothing is given.
    QCOMPARE(openGameFile(writeBoardFile({"IIIII", "....."}, 0x0fff)).position->given,
             std::uint16_t(0));
}

QTEST_GUILESS_MAIN(RulesTest)
#include "rules.moc"
