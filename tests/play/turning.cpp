/*
 * Checks the two quarter turns and the two mirrors on the piece waiting in the tray, given by
 * speed button or menu item. The tests take a piece, send commands to a main window and read the
 * layout back from where the squares stand. A command replaces the five squares with new ones
 * under the same numbers, so the tests keep guarded pointers to the old set and pass them to
 * allGone. Once the piece lies on the board the commands are disabled, and using them changes
 * nothing.
 */
#include "app/WindowDescription.h"
#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "model/Pieces.h"
#include "platform/StatusBar.h"
#include "play/Table.h"
#include "tests/support/Invariants.h"
#include "tests/support/MainWindow.h"
#include "tests/support/Placing.h"

#include <QAction>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <algorithm>

using namespace tesk;
using namespace tesk::test;

namespace {

const QString rot = QStringLiteral("C:\\Tesks\\Rot.wav");

// One operation under its two controls; the key is the short form used in the test rows and
// sequences.
struct Command {
    char key;
    const char* button;
    const char* item;
};

constexpr Command commands[] = {{'R', "BtnRotationPlus90", "RotationPlus90"},
                                {'L', "BtnRotationMoins90", "RotationMoins90"},
                                {'H', "BtnSymetrieH", "SymetrieH"},
                                {'V', "BtnSymetrieV", "SymetrieV"}};

// The key must be R, L, H or V, since the search result is dereferenced without a test for no
// match.
const Command& command(char key) {
    return *std::find_if(std::begin(commands), std::end(commands),
                         [key](const Command& c) { return c.key == key; });
}

// The squares of piece `piece`, in number order.
QList<QPointer<TTeskShape>> squaresOf(MainWindow& w, int piece) {
    QList<QPointer<TTeskShape>> squares;
    for (int n = 5 * piece - 4; n <= 5 * piece; ++n)
        squares << QPointer<TTeskShape>(w.square(n));
    return squares;
}

// None of the given squares is still in play.
bool allGone(MainWindow& w, const QList<QPointer<TTeskShape>>& squares) {
    const auto& minos = w->parts().table.Minos;
    // A square counts as gone when it has been destroyed, or when it is disposed and no longer
    // listed in Minos. The second case matters because the callers do not wait for deferred
    // deletions, so an old square may still exist as an object.
    return std::none_of(squares.begin(), squares.end(), [&minos](const QPointer<TTeskShape>& s) {
        return s && (!s->isDisposed() || std::find(minos.begin(), minos.end(), s) != minos.end());
    });
}

void takeBack(TTeskShape* square) {
    QTest::mouseDClick(square, Qt::RightButton);
    QTest::mouseRelease(square, Qt::RightButton);
    QTest::qWait(0);
}

} // namespace

class Turning : public QObject {
    Q_OBJECT
private slots:
    void layoutAfterEachCommand_data();
    void layoutAfterEachCommand();
    void sequencesThatRestoreTheLayout_data();
    void sequencesThatRestoreTheLayout();
    void turnsOnlyThePieceInTheTray();
    void commandsEnabledExactlyWhileAPieceWaits();
};

// The new layout, read back from where the squares stand, listed in square-number order: the
// squares are created again row by row, so the order is row-major as well.
void Turning::layoutAfterEachCommand_data() {
    QTest::addColumn<char>("piece");
    QTest::addColumn<char>("command");
    QTest::addColumn<QString>("expected");

    // The expected cells follow from maps of a tray with rows and columns 1 to 5. Row r, column c
    // goes to (c, 6-r) for +90, (6-c, r) for -90, (6-r, c) for horizontal and (r, 6-c) for
    // vertical. U starts with a square at 2,1, which +90 sends to 1,4.
    QTest::newRow("U +90, opens right") << 'U' << 'R' << "1,4 1,5 2,4 3,4 3,5";
    QTest::newRow("U -90, opens left") << 'U' << 'L' << "3,1 3,2 4,2 5,1 5,2";
    QTest::newRow("U horizontal, opens down") << 'U' << 'H' << "4,1 4,2 4,3 5,1 5,3";
    QTest::newRow("U vertical, moves right") << 'U' << 'V' << "1,3 1,5 2,3 2,4 2,5";
    QTest::newRow("I +90, column 5") << 'I' << 'R' << "1,5 2,5 3,5 4,5 5,5";
    QTest::newRow("I -90, column 1") << 'I' << 'L' << "1,1 2,1 3,1 4,1 5,1";
    QTest::newRow("I horizontal, row 5") << 'I' << 'H' << "5,1 5,2 5,3 5,4 5,5";
    // The cells stay the same here, yet the test still expects five new squares, as it does for
    // every other row.
    QTest::newRow("I vertical, in place") << 'I' << 'V' << "1,1 1,2 1,3 1,4 1,5";
    QTest::newRow("X +90, centred on 2,4") << 'X' << 'R' << "1,4 2,3 2,4 2,5 3,4";
    QTest::newRow("X -90, centred on 4,2") << 'X' << 'L' << "3,2 4,1 4,2 4,3 5,2";
    QTest::newRow("X horizontal, centred on 4,2") << 'X' << 'H' << "3,2 4,1 4,2 4,3 5,2";
    QTest::newRow("X vertical, centred on 2,4") << 'X' << 'V' << "1,4 2,3 2,4 2,5 3,4";
}

void Turning::layoutAfterEachCommand() {
    QFETCH(char, piece);
    QFETCH(char, command);
    QFETCH(QString, expected);
    // The fetched variable hides the function of the same name, hence the leading colons.
    const Command& c = ::command(command);

    MainWindow w;
    // The speed button and the menu item run the same operation: each turns a fresh copy.
    for (bool fromMenu : {false, true}) {
        // On the second pass this replaces the piece turned on the first, which is why NbPieces is
        // 1 both times.
        take(w, QString(QLatin1Char(piece)));
        const QList<QPointer<TTeskShape>> before = squaresOf(w, 1);
        const auto plateau = w->state().Plateau;
        const QString texts = w->StatusBar2->panelText(0) + w->StatusBar2->panelText(1);
        w.sound.played.clear();

        if (fromMenu)
            w.triggerItem(QLatin1String(c.item));
        else
            w.clickButton(QLatin1String(c.button));
        CHECK_INVARIANTS(*w);
        QCOMPARE(trayCells(*w), cellsFrom(expected));
        QVERIFY2(allGone(w, before), "the turned piece keeps some of its old squares");
        for (int n = 1; n <= 5; ++n) {
            QCOMPARE(w.square(n)->objectName(), QStringLiteral("TeskShape%1").arg(n));
            QCOMPARE(w.square(n)->ShapeColor(), pieceOfButton(buttonOf(piece)).colour);
        }
        QCOMPARE(w->state().NbPieces, 1);
        QVERIFY(!w->state().PiecePosee);
        QVERIFY(w->state().Plateau == plateau);
        QCOMPARE(w->StatusBar2->panelText(0) + w->StatusBar2->panelText(1), texts);
        QCOMPARE(w.sound.played, QStringList{rot});
        // Eight fits the table of commands: four operations, each with a button and a menu item,
        // still enabled because the piece still waits.
        QCOMPARE(turningEnabledCount(*w), 8);
    }
}

void Turning::sequencesThatRestoreTheLayout_data() {
    QTest::addColumn<QString>("sequence");
    QTest::newRow("four times +90") << "RRRR";
    QTest::newRow("four times -90") << "LLLL";
    QTest::newRow("+90 then -90") << "RL";
    QTest::newRow("-90 then +90") << "LR";
    QTest::newRow("horizontal twice") << "HH";
    QTest::newRow("vertical twice") << "VV";
    // The two mirrors together make a half turn, and two quarter turns make another, which cancels
    // it. A square at 1,2 goes to 5,2 by H, 5,4 by V, 4,1 by the first R and back to 1,2 by the
    // second.
    QTest::newRow("both symmetries, then +90 twice") << "HVRR";
}

void Turning::sequencesThatRestoreTheLayout() {
    QFETCH(QString, sequence);
    MainWindow w;
    for (const Piece& piece : pieces) {
        take(w, QString(QLatin1Char(piece.letter)));
        Cells start = trayCells(*w);
        std::sort(start.begin(), start.end());
        QList<QPointer<TTeskShape>> squares = squaresOf(w, 1);
        for (QChar key : sequence) {
            w.clickButton(QLatin1String(command(key.toLatin1()).button));
            CHECK_INVARIANTS(*w);
            QVERIFY2(allGone(w, squares), QByteArray(1, piece.letter).constData());
            // Takes the new set after each command, so the next turn is checked against the
            // squares it replaces and not against those of the start.
            squares = squaresOf(w, 1);
        }
        // Same cells, and numbered row by row whatever the creation order of the catalogue.
        QCOMPARE(trayCells(*w), start);
    }
}

void Turning::turnsOnlyThePieceInTheTray() {
    MainWindow w;
    QVERIFY(placePiece(w, 'U', cellsFrom("1,1 1,3 2,1 2,2 2,3")));
    take(w, QStringLiteral("F"));
    const QList<QPointer<TTeskShape>> placed = squaresOf(w, 1);
    QList<QPoint> placedAt;
    for (const auto& s : placed)
        placedAt << s->pos();
    const auto plateau = w->state().Plateau;

    w.clickButton(QStringLiteral("BtnRotationPlus90"));
    CHECK_INVARIANTS(*w);
    QCOMPARE(trayCells(*w), cellsFrom("1,4 1,5 2,3 2,4 3,4"));
    for (int n = 6; n <= 10; ++n)
        QCOMPARE(w.square(n)->objectName(), QStringLiteral("TeskShape%1").arg(n));
    // The list counts from 0 and the squares from 1. U must keep both its objects and their
    // positions while F, piece 2, is turned.
    for (int k = 0; k < 5; ++k) {
        QCOMPARE(w.square(k + 1), placed[k].data());
        QCOMPARE(placed[k]->pos(), placedAt[k]);
    }
    QCOMPARE(w->state().NbPieces, 2);
    QCOMPARE(w->state().NbMinos(), 10);
    QVERIFY(w->state().Plateau == plateau);
    QCOMPARE(w->state().BoutonsPris[2], buttonOf('F'));
}

void Turning::commandsEnabledExactlyWhileAPieceWaits() {
    MainWindow w;
    const auto check = [&w](int expected) {
        CHECK_INVARIANTS(*w);
        QCOMPARE(turningEnabledCount(*w), expected);
    };
    check(0);
    take(w, QStringLiteral("U"));
    check(8);
    take(w, QStringLiteral("I")); // replaces the waiting piece
    check(8);
    w.drag(w.square(1), w.cellCentre(1, 1));
    check(0);

    // A piece on the board cannot be turned: the disabled commands do nothing.
    const auto plateau = w->state().Plateau;
    w.clickButton(QStringLiteral("BtnRotationPlus90"));
    w.triggerItem(QStringLiteral("SymetrieH"));
    QVERIFY(w->state().Plateau == plateau);
    check(0);

    take(w, QStringLiteral("X"));
    check(8);
    w.drag(w.square(1), w.cellCentre(6, 1)); // moving an older piece
    check(8);
    takeBack(w.square(1)); // the waiting piece becomes piece 1 and stays in hand
    QCOMPARE(w->state().NbPieces, 1);
    check(8);
    w.clickButton(QStringLiteral("BtnRotationPlus90"));
    check(8);
    // The turn numbered the squares of X row by row: top, left, centre. Square 3 is therefore the
    // centre, and dropping it on 3,3 keeps the whole cross on the board.
    w.drag(w.square(3), w.cellCentre(3, 3));
    QVERIFY(w->state().PiecePosee);
    check(0);
    takeBack(w.square(1));
    QCOMPARE(w->state().NbPieces, 0);
    check(0);
    take(w, QStringLiteral("P"));
    check(8);
    // A new game also discards the piece in hand, so nothing is left to turn.
    w.triggerItem(QStringLiteral("Nouveau1"));
    check(0);
}

QTEST_MAIN(Turning)
#include "turning.moc"
