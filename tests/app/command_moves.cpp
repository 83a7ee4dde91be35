// Every way the player gives a move, through real events to the window: each must play exactly
// the move it stands for. Measured by its effect: from the position before, the rules playing
// that move alone must reach the very position the window shows after; a command the rules
// refuse leaves the position as it was.
#include "controls/TeskShape.h"
#include "model/Pieces.h"
#include "model/Rules.h"
#include "play/TableGeometry.h"
#include "tests/support/Invariants.h"
#include "tests/support/MainWindow.h"
#include "tests/support/WindowMouse.h"

#include <QTest>
#include <functional>

using namespace tesk;
using namespace tesk::test;

namespace {

// The games the commands start from. U placed is piece 1 on (1, 1) and the cells right and
// below, squares 1..5; L in the tray is the newest piece. A new game after play opens the choice
// of puzzle again.
enum class Setup { Fresh, TrayL, PlacedU, PlacedUTrayL, NewGameAfterPlay };

void setUp(MainWindow& w, Setup setup) {
    if (setup == Setup::PlacedU || setup == Setup::PlacedUTrayL || setup == Setup::NewGameAfterPlay)
        QVERIFY(w->play(Move::place(buttonOf('U'), 0, {1, 1})));
    if (setup == Setup::TrayL || setup == Setup::PlacedUTrayL)
        QVERIFY(w->play(Move::take(buttonOf('L'))));
    if (setup == Setup::NewGameAfterPlay)
        QVERIFY(w->play(Move::newGame()));
}

void press(MainWindow& w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(w->windowHandle(), key, modifiers);
    QTest::qWait(0);
}

// A wheel turn over the tray.
void wheel(MainWindow& w, int angle) {
    w.wheel(trayBounds(w->Grille->LargeurCase()).center(), angle);
}

using Command = std::function<void(MainWindow&)>;

Command button(const char* name) {
    return [name](MainWindow& w) { w.clickButton(QLatin1String(name)); };
}
Command item(const char* name) {
    return [name](MainWindow& w) { w.triggerItem(QLatin1String(name)); };
}
Command keys(std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys) {
    return [keys](MainWindow& w) {
        for (const auto& [key, modifiers] : keys)
            press(w, key, modifiers);
    };
}
Command dragTo(int square, Cell cell) {
    return [=](MainWindow& w) { w.drag(w.square(square), w.cellCentre(cell.row, cell.column)); };
}
Command rightDoubleClick(int square) {
    return [square](MainWindow& w) {
        WindowMouse(w->ClientArea)
            .doubleClick(w.square(square)->geometry().center(), Qt::RightButton);
    };
}

// The move a command stands for, from the rules before it.
using Expected = std::function<Move(const Rules&)>;
Expected is(Move move) {
    return [move](const Rules&) { return move; };
}
// The piece's lead square, on the first cell where it fits: where the keys' cursor starts.
Expected dropAtFirstFit(int piece) {
    return [piece](const Rules& rules) {
        const int lead = rules.leadSquare(piece);
        return rules.dropOf(lead, rules.firstFit(lead).value_or(Cell{}));
    };
}
Expected dropMovedBy(int piece, Cell step) {
    return [=](const Rules& rules) {
        const int lead = rules.leadSquare(piece);
        return rules.dropOf(lead, rules.position().squares[std::size_t(lead)] + step);
    };
}

constexpr int U = buttonOf('U'), L = buttonOf('L');
constexpr Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier;

struct Row {
    const char* name;
    Setup setup;
    Command command;
    Expected move;
    bool refused = false;
};

const Row rows[] = {
    // The palette.
    {"palette button", Setup::Fresh, button("Bouton4"), is(Move::take(4))},
    {"palette button over the tray piece", Setup::PlacedUTrayL, button("Bouton9"),
     is(Move::take(9))},
    {"palette button of a placed piece", Setup::PlacedU, button("Bouton1"), is(Move::take(1)),
     true},
    // Turning: the menu items, their icon-bar twins, the wheel and the keys.
    {"RotationPlus90 item", Setup::TrayL, item("RotationPlus90"),
     is(Move::turn(Transform::RotationPlus90))},
    {"RotationMoins90 item", Setup::TrayL, item("RotationMoins90"),
     is(Move::turn(Transform::RotationMoins90))},
    {"SymetrieH item", Setup::TrayL, item("SymetrieH"), is(Move::turn(Transform::SymetrieH))},
    {"SymetrieV item", Setup::TrayL, item("SymetrieV"), is(Move::turn(Transform::SymetrieV))},
    {"BtnRotationPlus90", Setup::TrayL, button("BtnRotationPlus90"),
     is(Move::turn(Transform::RotationPlus90))},
    {"BtnRotationMoins90", Setup::TrayL, button("BtnRotationMoins90"),
     is(Move::turn(Transform::RotationMoins90))},
    {"BtnSymetrieH", Setup::TrayL, button("BtnSymetrieH"), is(Move::turn(Transform::SymetrieH))},
    {"BtnSymetrieV", Setup::TrayL, button("BtnSymetrieV"), is(Move::turn(Transform::SymetrieV))},
    {"turning item with nothing in the tray", Setup::PlacedU, item("RotationPlus90"),
     is(Move::turn(Transform::RotationPlus90)), true},
    {"turning button with nothing in the tray", Setup::Fresh, button("BtnSymetrieV"),
     is(Move::turn(Transform::SymetrieV)), true},
    {"wheel up", Setup::TrayL, [](MainWindow& w) { wheel(w, 120); },
     is(Move::turn(Transform::RotationPlus90))},
    {"wheel down", Setup::PlacedUTrayL, [](MainWindow& w) { wheel(w, -120); },
     is(Move::turn(Transform::RotationMoins90))},
    // A new game.
    {"Nouveau1 item", Setup::PlacedUTrayL, item("Nouveau1"), is(Move::newGame())},
    {"BtnNouveau", Setup::PlacedUTrayL, button("BtnNouveau"), is(Move::newGame())},
    {"Ctrl+N", Setup::PlacedU, keys({{Qt::Key_N, Qt::ControlModifier}}), is(Move::newGame())},
    // The puzzles.
    {"puzzle item", Setup::Fresh, item("N5x12"), is(Move::select(puzzleIndex("N5x12")))},
    {"puzzle item after a new game", Setup::NewGameAfterPlay, item("Cross2"),
     is(Move::select(puzzleIndex("Cross2")))},
    {"puzzle item while locked", Setup::TrayL, item("N5x12"),
     is(Move::select(puzzleIndex("N5x12"))), true},
    // The mouse on the table.
    {"drag from the tray", Setup::TrayL, dragTo(3, {3, 5}), is(Move::drop(L, 3, {3, 5}))},
    {"drag from the tray beside a piece", Setup::PlacedUTrayL, dragTo(8, {4, 6}),
     is(Move::drop(L, 3, {4, 6}))},
    {"drag of a placed piece", Setup::PlacedU, dragTo(2, {4, 4}), is(Move::drop(U, 2, {4, 4}))},
    {"drag of a placed piece onto itself", Setup::PlacedUTrayL, dragTo(1, {1, 2}),
     is(Move::drop(U, 1, {1, 2}))},
    {"drag off the board's edge", Setup::TrayL, dragTo(1, {6, 9}), is(Move::drop(L, 1, {6, 9})),
     true},
    {"drag onto a placed piece", Setup::PlacedUTrayL, dragTo(6, {2, 2}),
     is(Move::drop(L, 1, {2, 2})), true},
    {"right double-click on a placed piece", Setup::PlacedUTrayL, rightDoubleClick(3),
     is(Move::takeBack(U))},
    {"right double-click on the tray piece", Setup::PlacedUTrayL, rightDoubleClick(7),
     is(Move::takeBack(L)), true},
    // The keys.
    {"letter key", Setup::PlacedU, keys({{Qt::Key_L, none}}), is(Move::take(4))},
    {"letter key of a placed piece", Setup::PlacedUTrayL, keys({{Qt::Key_U, none}}),
     is(Move::take(1)), true},
    {"R", Setup::TrayL, keys({{Qt::Key_R, none}}), is(Move::turn(Transform::RotationPlus90))},
    {"Shift+R", Setup::TrayL, keys({{Qt::Key_R, shift}}),
     is(Move::turn(Transform::RotationMoins90))},
    {"M", Setup::TrayL, keys({{Qt::Key_M, none}}), is(Move::turn(Transform::SymetrieV))},
    {"Shift+M", Setup::TrayL, keys({{Qt::Key_M, shift}}), is(Move::turn(Transform::SymetrieH))},
    {"Enter, Enter", Setup::PlacedUTrayL, keys({{Qt::Key_Return, none}, {Qt::Key_Return, none}}),
     dropAtFirstFit(2)},
    {"Tab, Right, Enter", Setup::PlacedU,
     keys({{Qt::Key_Tab, none}, {Qt::Key_Right, none}, {Qt::Key_Return, none}}),
     dropMovedBy(1, {0, 1})},
    {"Tab, Down, Space", Setup::PlacedUTrayL,
     keys({{Qt::Key_Tab, none}, {Qt::Key_Down, none}, {Qt::Key_Space, none}}),
     dropMovedBy(1, {1, 0})},
    {"Tab, Delete", Setup::PlacedUTrayL, keys({{Qt::Key_Tab, none}, {Qt::Key_Delete, none}}),
     is(Move::takeBack(U))},
    {"Delete with nothing picked up", Setup::PlacedUTrayL, keys({{Qt::Key_Delete, none}}),
     is(Move::takeBack(L)), true},
};

} // namespace

class CommandMoves : public QObject {
    Q_OBJECT
private slots:
    void eachCommandPlaysItsMove_data();
    void eachCommandPlaysItsMove();
};

void CommandMoves::eachCommandPlaysItsMove_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(rows)); ++i)
        QTest::newRow(rows[i].name) << i;
}

void CommandMoves::eachCommandPlaysItsMove() {
    QFETCH(int, row);
    const Row& r = rows[row];
    MainWindow w;
    setUp(w, r.setup);
    const Position before = w->state();
    const Move move = r.move(w->game().rules());
    const Refusal why = w->game().rules().canPlay(move);

    r.command(w);
    QTest::qWait(0); // the squares given up are deleted
    CHECK_INVARIANTS(*w);
    QVERIFY2((why == Refusal::None) != r.refused, reasonOf(why));
    const Position alone = after(before, move).value_or(before);
    QVERIFY2(w->state() == alone, qPrintable(QStringLiteral("the window:\n%1the move alone:\n%2")
                                                 .arg(QString::fromStdString(w->state().text()),
                                                      QString::fromStdString(alone.text()))));
    // A command taken changed the game: the row tells one move from another.
    QCOMPARE(w->state() == before, r.refused);
}

QTEST_MAIN(CommandMoves)
#include "command_moves.moc"
