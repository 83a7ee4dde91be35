// Undo and redo on the real window, from their shortcuts: each kind of move goes back to the
// window exactly as it was before it, and forth to the window after it.
#include "app/BoardEditor.h"
#include "controls/TeskShape.h"
#include "platform/StatusBar.h"
#include "tests/support/GameSnapshot.h"
#include "tests/support/Invariants.h"
#include "tests/support/MainWindow.h"
#include "tests/support/Placing.h"
#include "tests/support/Solutions.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>

using namespace tesk;
using namespace tesk::test;

namespace {

QStringList snapshot(MainWindow& w) {
    return gameSnapshotOfPlaces(*w);
}

const QString startTexts[] = {QStringLiteral("Pieces placées : 0 / 12"),
                              QStringLiteral("Pieces réstantes : 12 / 12")};
const QString progressAtStart[] = {QStringLiteral("Pièces placées : 0 / 12"),
                                   QStringLiteral("Pièces réstantes : 12 / 12")};

// The window at its start as undo brings it back: the start texts stand only until the first
// progress text, so the panels show the progress.
QStringList undoneToStart(QStringList start) {
    for (int i = 0; i < 2; ++i)
        std::replace(start.begin(), start.end(), startTexts[i], progressAtStart[i]);
    return start;
}

void press(MainWindow& w, int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(w.main.get(), Qt::Key(key), modifiers);
    QTest::qWait(0); // the squares given up are deleted
}

void placeTiling(MainWindow& w, int count) {
    const SolvedBoard& board = solvedBoards[0];
    const std::string letters = lettersOf(board);
    for (int i = 0; i < count; ++i)
        QVERIFY(placePiece(w, letters[std::size_t(i)], cellsOf(board, letters[std::size_t(i)])));
}

// What the status bar's last panel says.
QString lastPanel(MainWindow& w) {
    return w->StatusBar2->panelText(2);
}

bool enabled(MainWindow& w, const char* item) {
    return w->parts().controls.item(QLatin1String(item))->isEnabled();
}

struct Kind {
    const char* name;
    std::function<void(MainWindow&)> before;
    std::function<void(MainWindow&)> move;
    const char* said; // what undo and redo say of it
};

const Kind moves[] = {
    {"the first piece taken", [](MainWindow&) {},
     [](MainWindow& w) { w.clickButton(QStringLiteral("Bouton1")); }, "the taking of U"},
    {"the piece in the tray replaced", [](MainWindow& w) { take(w, QStringLiteral("UR")); },
     [](MainWindow& w) { w.clickButton(QStringLiteral("Bouton8")); }, "the taking of X"},
    {"a turn", [](MainWindow& w) { take(w, QStringLiteral("L")); },
     [](MainWindow& w) { w.clickButton(QStringLiteral("BtnRotationPlus90")); }, "the turn of L"},
    {"a mirror", [](MainWindow& w) { take(w, QStringLiteral("LR")); },
     [](MainWindow& w) { w.triggerItem(QStringLiteral("SymetrieH")); }, "the mirroring of L"},
    {"a drop", [](MainWindow& w) { placeTiling(w, 2), take(w, QStringLiteral("F")); },
     [](MainWindow& w) { w.drag(w.square(11), w.cellCentre(4, 5)); }, "the drop of F"},
    {"a placed piece moved", [](MainWindow& w) { placeTiling(w, 2); },
     [](MainWindow& w) { w.drag(w.square(1), w.cellCentre(4, 4)); }, "the move of P"},
    {"the first of three taken back", [](MainWindow& w) { placeTiling(w, 3); },
     [](MainWindow& w) {
         QTest::mouseDClick(w.square(2), Qt::RightButton);
         QTest::qWait(0);
     },
     "the taking back of P"},
    {"a take-back while a piece waits",
     [](MainWindow& w) { placeTiling(w, 3), take(w, QStringLiteral("ZR")); },
     [](MainWindow& w) {
         QTest::mouseDClick(w.square(7), Qt::RightButton);
         QTest::qWait(0);
     },
     "the taking back of Y"},
};

} // namespace

class Undo : public QObject {
    Q_OBJECT
private slots:
    void everyKindOfMoveGoesBackAndForthExactly();
    void undoAndRedoAreOnlyOnWithSomethingToDo();
    void aGameIsUndoneToItsStartAndRedoneToItsEnd();
    void undoDuringADragEndsTheDragFirst();
    void aTurnThatLeavesThePieceAsItWasIsNoStep();
    void undoneToTheStartThePanelsKeepTheProgressTexts();
    void aGameOpenedOrPlayedFromTheEditorIsOneStep();
};

void Undo::everyKindOfMoveGoesBackAndForthExactly() {
    for (const Kind& m : moves) {
        MainWindow w;
        m.before(w);
        const QStringList before = snapshot(w);
        m.move(w);
        const QStringList after = snapshot(w);
        QVERIFY2(after != before, m.name);
        const QStringList cues = w.sound.played;

        press(w, Qt::Key_Z);
        QVERIFY2(snapshot(w) == undoneToStart(before), m.name);
        QCOMPARE(lastPanel(w), QStringLiteral("Undone: %1").arg(QLatin1String(m.said)));
        CHECK_INVARIANTS(*w);
        QVERIFY2(enabled(w, "Redo1"), m.name);
        press(w, Qt::Key_Y);
        QVERIFY2(snapshot(w) == after, m.name);
        QCOMPARE(lastPanel(w), QStringLiteral("Redone: %1").arg(QLatin1String(m.said)));
        CHECK_INVARIANTS(*w);
        press(w, Qt::Key_Z);
        press(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY2(snapshot(w) == after, m.name);
        // Going back and forth is no move of the game: it sounds nothing.
        QVERIFY2(w.sound.played == cues, m.name);
    }
}

void Undo::undoAndRedoAreOnlyOnWithSomethingToDo() {
    MainWindow w;
    QVERIFY(!enabled(w, "Undo1") && !enabled(w, "Redo1"));
    take(w, QStringLiteral("T"));
    QVERIFY(enabled(w, "Undo1") && !enabled(w, "Redo1"));
    press(w, Qt::Key_Z);
    QVERIFY(!enabled(w, "Undo1") && enabled(w, "Redo1"));
    press(w, Qt::Key_Z); // nothing left to undo: nothing happens, and the status bar says so
    QCOMPARE(w->state().NbPieces, 0);
    QCOMPARE(lastPanel(w), QStringLiteral("Nothing to undo"));
    press(w, Qt::Key_Y);
    QVERIFY(enabled(w, "Undo1") && !enabled(w, "Redo1"));
    press(w, Qt::Key_Y);
    QCOMPARE(w->state().NbPieces, 1);
    QCOMPARE(lastPanel(w), QStringLiteral("Nothing to redo"));
    w.triggerItem(QStringLiteral("Franais1"));
    press(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(lastPanel(w), QString::fromUtf8("Rien à rétablir"));
    press(w, Qt::Key_Z);
    QCOMPARE(lastPanel(w), QString::fromUtf8("Annulé : la prise de T"));
    press(w, Qt::Key_Z);
    QCOMPARE(lastPanel(w), QString::fromUtf8("Rien à annuler"));
    press(w, Qt::Key_Y);
    QCOMPARE(lastPanel(w), QString::fromUtf8("Rétabli : la prise de T"));
    w.triggerItem(QStringLiteral("Anglais1"));

    // A new move forgets what was undone.
    w.clickButton(QStringLiteral("BtnRotationPlus90"));
    press(w, Qt::Key_Z);
    QVERIFY(enabled(w, "Redo1"));
    w.clickButton(QStringLiteral("BtnSymetrieV"));
    QVERIFY(enabled(w, "Undo1") && !enabled(w, "Redo1"));

    // A refused move is no move: what was undone can still be redone.
    press(w, Qt::Key_Z);
    w.drag(w.square(1), w.cellCentre(0, 0));
    QVERIFY(enabled(w, "Undo1") && enabled(w, "Redo1"));

    // A new game and a puzzle chosen start a new history.
    take(w, QStringLiteral("T"));
    w.triggerItem(QStringLiteral("Nouveau1"));
    QVERIFY(!enabled(w, "Undo1") && !enabled(w, "Redo1"));
    w.triggerItem(QStringLiteral("N5x12"));
    QVERIFY(!enabled(w, "Undo1") && !enabled(w, "Redo1"));
    take(w, QStringLiteral("I"));
    press(w, Qt::Key_Z);
    QVERIFY(enabled(w, "Redo1"));
    w.triggerItem(QStringLiteral("N4x15"));
    QVERIFY(!enabled(w, "Undo1") && !enabled(w, "Redo1"));
}

void Undo::aGameIsUndoneToItsStartAndRedoneToItsEnd() {
    MainWindow w;
    const QStringList start = snapshot(w);
    placeTiling(w, 12);
    QCOMPARE(w->state().placed(), 12);
    const QStringList end = snapshot(w);
    int undone = 0;
    while (enabled(w, "Undo1")) {
        press(w, Qt::Key_Z);
        ++undone;
    }
    QCOMPARE(snapshot(w), undoneToStart(start));
    CHECK_INVARIANTS(*w);
    // Back at the start, the puzzles can be chosen again.
    QVERIFY(enabled(w, "N5x12"));
    for (int i = 0; i < undone; ++i)
        press(w, Qt::Key_Y);
    QCOMPARE(snapshot(w), end);
    CHECK_INVARIANTS(*w);
}

void Undo::undoDuringADragEndsTheDragFirst() {
    MainWindow w;
    take(w, QStringLiteral("U"));
    const QStringList taken = snapshot(w);
    w.drag(w.square(1), w.cellCentre(2, 2));
    HeldDrag drag(w, w.square(1));
    drag.moveTo(w.cellCentre(4, 4));
    press(w, Qt::Key_Z);
    QCOMPARE(snapshot(w), taken);
    // The release that follows drops nothing: the drag ended with the undo.
    drag.release(w.cellCentre(4, 4));
    QCOMPARE(snapshot(w), taken);
    CHECK_INVARIANTS(*w);
}

void Undo::aTurnThatLeavesThePieceAsItWasIsNoStep() {
    // Turned onto itself, the piece only moves in the tray: undo goes back past the turn to the
    // step before, and the keys still say the turn.
    const struct {
        char letter;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* heard;
    } turns[] = {
        {'X', Qt::Key_R, Qt::NoModifier, "Piece X now as in the palette."},
        {'I', Qt::Key_M, Qt::ShiftModifier, "Piece I now as in the palette."},
        {'T', Qt::Key_M, Qt::ShiftModifier, "Piece T now as in the palette."},
    };
    for (const auto& t : turns) {
        MainWindow w;
        placeTiling(w, 1);
        const QStringList placed = snapshot(w);
        press(w, Qt::Key_A + (t.letter - 'A'), Qt::NoModifier);
        const QStringList taken = snapshot(w);
        press(w, t.key, t.modifiers);
        QVERIFY2(snapshot(w) != taken, &t.letter); // it has moved in the tray
        QVERIFY2(w->StatusBar2->panelText(2).startsWith(QLatin1String(t.heard)),
                 qPrintable(w->StatusBar2->panelText(2)));
        press(w, Qt::Key_Z);
        QVERIFY2(snapshot(w) == placed, &t.letter);
        press(w, Qt::Key_Y);
        QVERIFY2(snapshot(w) != taken && w->state().trayPiece() == 2, &t.letter);
        CHECK_INVARIANTS(*w);
    }
}

void Undo::undoneToTheStartThePanelsKeepTheProgressTexts() {
    MainWindow w;
    const auto panels = [&] {
        return QStringList{w->StatusBar2->panelText(0), w->StatusBar2->panelText(1)};
    };
    const QStringList progress{progressAtStart[0], progressAtStart[1]};
    QCOMPARE(panels(), (QStringList{startTexts[0], startTexts[1]}));
    w.clickButton(QStringLiteral("Bouton1"));
    press(w, Qt::Key_Z);
    QCOMPARE(panels(), progress);
    press(w, Qt::Key_Y);
    press(w, Qt::Key_Z);
    QCOMPARE(panels(), progress);
}

// A game opened from a file, or a board of the editor played, takes the place of a game in
// progress as one step: undo brings that game back as it was, with its own steps behind it, and
// redo opens again.
void Undo::aGameOpenedOrPlayedFromTheEditorIsOneStep() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.tesk"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("IIIII.......\n").append(QByteArray("............\n").repeated(4)));
    }
    const struct {
        const char* name;
        std::function<void(MainWindow&)> open;
        int placed; // the pieces placed once opened
    } ways[] = {
        {"a game file opened",
         [&](MainWindow& w) {
             press(w, Qt::Key_O);
             auto* dialog = w->findChild<QFileDialog*>(QStringLiteral("GameFileDialog"));
             QVERIFY(dialog && dialog->isVisible());
             // The path typed into the name box, and Enter.
             auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
             QVERIFY(name);
             QTest::keyClicks(name, path);
             QTest::keyClick(name, Qt::Key_Return);
             QTRY_COMPARE(w->state().puzzle, puzzleIndex("N5x12"));
         },
         1},
        {"the editor's board played",
         [](MainWindow& w) {
             press(w, Qt::Key_E);
             auto* editor = w->findChild<BoardEditor*>(QStringLiteral("BoardEditor"));
             QVERIFY(editor && QTest::qWaitForWindowExposed(editor));
             QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("EditorPlay")),
                               Qt::LeftButton);
             QTRY_VERIFY(!w->findChild<BoardEditor*>());
         },
         0},
    };
    for (const auto& way : ways) {
        MainWindow w;
        placeTiling(w, 3);
        const QStringList before = snapshot(w);
        way.open(w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the dialog
        QCOMPARE(w->state().placed(), way.placed);
        const QStringList opened = snapshot(w);
        QVERIFY2(opened != before, way.name);
        // The desktop gives the window back its keys when the dialog goes; here the test does.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.main.get()));

        press(w, Qt::Key_Z);
        QVERIFY2(snapshot(w) == before, way.name);
        QCOMPARE(lastPanel(w), QStringLiteral("Undone: the opening of the game"));
        CHECK_INVARIANTS(*w);
        // The game brought back keeps its own steps.
        press(w, Qt::Key_Z);
        QCOMPARE(w->state().placed(), 2);
        press(w, Qt::Key_Y);
        press(w, Qt::Key_Y);
        QVERIFY2(snapshot(w) == opened, way.name);
        QCOMPARE(lastPanel(w), QStringLiteral("Redone: the opening of the game"));
        CHECK_INVARIANTS(*w);
        QVERIFY(!enabled(w, "Redo1"));
        w.triggerItem(QStringLiteral("Franais1"));
        press(w, Qt::Key_Z);
        QCOMPARE(lastPanel(w), QString::fromUtf8("Annulé : l'ouverture de la partie"));
    }
}

QTEST_MAIN(Undo)
#include "undo.moc"
