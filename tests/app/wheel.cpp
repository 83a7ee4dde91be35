// The wheel over the tray or the board turns the piece in the tray, as the turning commands
// do: a notch up a quarter turn plus 90 degrees, a notch down minus 90.
#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "play/TableGeometry.h"
#include "tests/support/GameSnapshot.h"
#include "tests/support/MainWindow.h"
#include "tests/support/Placing.h"

#include <QFrame>
#include <QTest>

using namespace tesk;
using namespace tesk::test;

namespace {

// The cue expected of a turn; counting it in sound.played counts the turns made.
const QString rot = QStringLiteral("C:\\Tesks\\Rot.wav");

QPoint overTray(MainWindow& w) {
    return trayBounds(w->Grille->LargeurCase()).center();
}

QPoint overBoard(MainWindow& w) {
    return w.cellCentre(3, 7);
}

} // namespace

class Wheel : public QObject {
    Q_OBJECT
private slots:
    void aNotchTurnsThePieceAsTheTurningCommandsDo_data();
    void aNotchTurnsThePieceAsTheTurningCommandsDo();
    void aFineWheelTurnsOncePerWholeNotch();
    void elsewhereOrWithNoPieceInTheTrayTheWheelDoesNothing();
};

void Wheel::aNotchTurnsThePieceAsTheTurningCommandsDo_data() {
    QTest::addColumn<bool>("onBoard");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("command");
    QTest::newRow("up over the tray") << false << 120 << "BtnRotationPlus90";
    QTest::newRow("down over the tray") << false << -120 << "BtnRotationMoins90";
    QTest::newRow("up over the board") << true << 120 << "BtnRotationPlus90";
    QTest::newRow("down over the board") << true << -120 << "BtnRotationMoins90";
    QTest::newRow("two notches up at once") << true << 240 << "BtnRotationPlus90 twice";
}

// Both windows get the same position; one is turned by the wheel, the other by the button the row
// names. Equal snapshots and equal cue lists then show that the two ways end in the same place
// with the same sounds.
void Wheel::aNotchTurnsThePieceAsTheTurningCommandsDo() {
    QFETCH(bool, onBoard);
    QFETCH(int, angle);
    QFETCH(QString, command);
    MainWindow turned, clicked;
    for (MainWindow* w : {&turned, &clicked}) {
        QVERIFY(placePiece(*w, 'I', cellsFrom(QStringLiteral("2,7 3,7 4,7 5,7 6,7"))));
        take(*w, QStringLiteral("L"));
    }
    turned.wheel(onBoard ? overBoard(turned) : overTray(turned), angle);
    // A plain name splits into one word and gives one click. "BtnRotationPlus90 twice" splits into
    // two words and gives two, to match 240 = 2 x 120.
    const QStringList words = command.split(QLatin1Char(' '));
    for (int i = 0; i < (words.size() > 1 ? 2 : 1); ++i)
        clicked.clickButton(words.front());
    QCOMPARE(gameSnapshotOfPlaces(*turned), gameSnapshotOfPlaces(*clicked));
    QCOMPARE(turned.sound.played, clicked.sound.played);
    QCOMPARE(turned.sound.played.last(), rot);
}

void Wheel::aFineWheelTurnsOncePerWholeNotch() {
    MainWindow w;
    take(w, QStringLiteral("N"));
    const Cells start = trayCells(*w);
    // 40 + 40 = 80 falls short of a notch of 120, so nothing turns yet. The third 40 completes it,
    // which works only if the part notch is kept while the pointer goes from board to tray and
    // back.
    w.wheel(overBoard(w), 40);
    w.wheel(overTray(w), 40);
    QCOMPARE(trayCells(*w), start);
    w.wheel(overBoard(w), 40);
    const Cells once = trayCells(*w);
    QVERIFY(once != start);
    // Half a notch up, then half a notch down: the way back starts a notch of its own.
    w.wheel(overBoard(w), 60);
    w.wheel(overBoard(w), -60);
    // Down steps of 60 + 59 = 119 are still one short, and the last 1 makes 120. Were the earlier
    // 60 up still counted, the sum would end at -60 and the piece would not turn back.
    w.wheel(overBoard(w), -59);
    QCOMPARE(trayCells(*w), once);
    w.wheel(overBoard(w), -1);
    QCOMPARE(trayCells(*w), start);
    QCOMPARE(w.sound.played.count(rot), 2);
}

void Wheel::elsewhereOrWithNoPieceInTheTrayTheWheelDoesNothing() {
    MainWindow w;
    w.wheel(overBoard(w), 120);
    // With an empty tray even a whole notch must leave the list empty, so no cue of refusal is
    // allowed either.
    QCOMPARE(w.sound.played, QStringList());
    take(w, QStringLiteral("W"));
    const QStringList taken = gameSnapshot(*w);
    const QStringList cues = w.sound.played;
    const QPoint elsewhere[] = {
        w->Panel1->geometry().center(),                                 // the palette
        QPoint(215, 200),                                               // between tray and board
        w->Grille->geometry().bottomRight() + QPoint(10, 10),           // beside the board
        QPoint(w->ClientArea->width() / 2, w->ClientArea->height() - 5) // the status bar
    };
    for (const QPoint at : elsewhere) {
        w.wheel(at, 120);
        QCOMPARE(gameSnapshot(*w), taken);
    }
    QCOMPARE(w.sound.played, cues);
    // Once on the board, the piece turns no more.
    w.drag(w.square(1), w.cellCentre(1, 1));
    const QStringList dropped = gameSnapshot(*w);
    // The pointer is over the same places that turned the piece before; only the empty tray makes
    // the difference.
    w.wheel(overBoard(w), 120);
    w.wheel(overTray(w), -120);
    QCOMPARE(gameSnapshot(*w), dropped);
}

QTEST_MAIN(Wheel)
#include "wheel.moc"
