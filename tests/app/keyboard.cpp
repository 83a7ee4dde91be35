// Playing with the keyboard alone, through real key events to the window: the keys make the
// very moves of the palette, the turning commands and the mouse, with a placement cursor on the
// board whose outline shows where the piece would go.
#include "app/PlayInput.h"
#include "app/SolutionsWindow.h"
#include "app/ToolWindows.h"
#include "app/WindowDescription.h"
#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "platform/AutoDrag.h"
#include "platform/StatusBar.h"
#include "play/PlacementCursor.h"
#include "tests/support/GameSnapshot.h"
#include "tests/support/Invariants.h"
#include "tests/support/MainWindow.h"
#include "tests/support/Placing.h"
#include "tests/support/Solutions.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>

using namespace tesk;
using namespace tesk::test;

namespace {

const QString click1 = QStringLiteral("C:\\Tesks\\Click1.wav");

void press(MainWindow& w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(w->windowHandle(), Qt::Key(key), modifiers);
    QTest::qWait(0); // the squares given up are deleted
}

int keyOf(char letter) {
    return Qt::Key_A + (letter - 'A');
}

const PlacementCursor& cursorOf(MainWindow& w) {
    return w->parts().input.cursor();
}

// What the status bar's last panel says, as a screen reader hears it.
QString heard(MainWindow& w) {
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(w->StatusBar2);
    const QString name = bar->child(2)->text(QAccessible::Name);
    return name == w->StatusBar2->panelText(2) ? name : QStringLiteral("(not as shown)");
}

// Takes `letter` with its key, turns it with R and M until it has the shape of `cells`, walks
// the cursor onto their first cell with the arrows and drops it with Enter.
bool placeByKeys(MainWindow& w, char letter, const Cells& cells) {
    press(w, keyOf(letter));
    const std::pair<int, Qt::KeyboardModifiers> turns[] = {
        {Qt::Key_R, Qt::NoModifier}, {Qt::Key_R, Qt::NoModifier}, {Qt::Key_R, Qt::NoModifier},
        {Qt::Key_M, Qt::NoModifier}, {Qt::Key_R, Qt::NoModifier}, {Qt::Key_R, Qt::NoModifier},
        {Qt::Key_R, Qt::NoModifier}};
    std::size_t turn = 0;
    while (shapeOf(trayCells(*w)) != shapeOf(cells)) {
        if (turn == std::size(turns))
            return false;
        press(w, turns[turn].first, turns[turn].second);
        ++turn;
    }
    const Cell target = *std::min_element(cells.begin(), cells.end());
    for (int steps = 0; cursorOf(w).cell() != target; ++steps) {
        const Cell at = cursorOf(w).cell();
        if (steps > 40)
            return false;
        press(w, at.row < target.row         ? Qt::Key_Down
                 : at.row > target.row       ? Qt::Key_Up
                 : at.column < target.column ? Qt::Key_Right
                                             : Qt::Key_Left);
    }
    press(w, Qt::Key_Return);
    Cells placed = boardCells(*w, w->state().NbPieces), expected = cells;
    std::sort(placed.begin(), placed.end());
    std::sort(expected.begin(), expected.end());
    return placed == expected && w->state().PiecePosee;
}

// The colour of a pixel of the client area as drawn.
Colour pixel(MainWindow& w, QPoint at) {
    return fromQColor(w->ClientArea->grab().toImage().pixelColor(at));
}

// A point in the outline's band over cell (r, c): three pixels in from the square's edge.
QPoint band(MainWindow& w, Cell c) {
    return w.cellCentre(c.row, c.column) - QPoint(0, w->Grille->LargeurCase() / 2);
}

// The same pieces of the 6 x 10 tiling placed with the mouse in two windows: one to go on
// with the keys, one with the mouse.
void placeInBoth(MainWindow& keys, MainWindow& mouse, const std::string& letters) {
    const SolvedBoard& board = solvedBoards[0];
    for (char letter : letters) {
        QVERIFY(placePiece(keys, letter, cellsOf(board, letter)));
        QVERIFY(placePiece(mouse, letter, cellsOf(board, letter)));
    }
}

// A key as the desktop sends it: to the window, which hands it to the widget with the focus.
void pressFocused(MainWindow& w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : w.main.get(), Qt::Key(key), modifiers);
    QTest::qWait(0);
}

// Opens a menu of the menu bar with a click on its title, as the mouse does, and closes it
// with Escape.
void openAndEscapeMenu(MainWindow& w, const QString& name) {
    QMenuBar* bar = w->menuBar();
    QMenu* menu = w->parts().controls.menu(name);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    // An X window manager gives the window its focus back once the menu's grab has gone.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(w.main.get());
}

} // namespace

class Keyboard : public QObject {
    Q_OBJECT
private slots:
    void aSixByTenSolvedWithTheKeysAloneIsTheGameTheMouseMakes();
    void theCursorStartsWhereThePieceFirstFitsAndStaysOnTheBoard();
    void theOutlineShowsWhichCellsThePieceMayCover();
    void aRefusedDropChangesNothing();
    void tabPicksThePlacedPiecesInReadingOrder();
    void deleteTakesThePickedPieceBackAsTheMouseDoes();
    void escapeEndsTheCursorWithoutAChange();
    void wrongKeysDoNothing();
    void aScreenReaderHearsEachMoveInTheWindowsLanguage();
    void theMouseEndsTheCursorAndWhatWasSaid();
    void theKeysStillPlayAfterAMenuClosedWithEscape();
    void aTurnMovesTheCursorToTheNearestCellWhereThePieceFits();
    void keysThatCannotActSayWhy();
    void aMousePressHidesTheOutlineUntilTheNextKey();
    void aBoardFinishedByKeysSaysWhichSolutionItIs();
};

void Keyboard::aSixByTenSolvedWithTheKeysAloneIsTheGameTheMouseMakes() {
    const SolvedBoard& board = solvedBoards[0];
    MainWindow keys, mouse;
    for (char letter : lettersOf(board)) {
        const Cells cells = cellsOf(board, letter);
        QVERIFY2(placeByKeys(keys, letter, cells), &letter);
        QVERIFY(placePiece(mouse, letter, cells));
        CHECK_INVARIANTS(*keys);
        QCOMPARE(gameSnapshotOfPlaces(*keys), gameSnapshotOfPlaces(*mouse));
    }
    QCOMPARE(keys->StatusBar2->panelText(0), QStringLiteral("Pièces placées : 12 / 12"));
    QCOMPARE(QString::fromStdString(keys->state().text()).remove(QLatin1Char('\n')),
             QStringLiteral("puzzle N6x10 locked") +
                 QString::fromLatin1(board.grid).remove(QLatin1Char('\n')));
    // The same cues, but for the mouse's grabbing of a square before each drag.
    QStringList mouseCues = mouse.sound.played;
    mouseCues.removeAll(click1);
    QCOMPARE(keys.sound.played, mouseCues);
}

void Keyboard::theCursorStartsWhereThePieceFirstFitsAndStaysOnTheBoard() {
    MainWindow w;
    QVERIFY(placePiece(w, 'I', cellsFrom(QStringLiteral("1,1 1,2 1,3 1,4 1,5"))));
    press(w, Qt::Key_U);
    // The U as taken, its opening up: the first cell of row 1 that takes its left arm.
    QVERIFY(cursorOf(w).active());
    QCOMPARE(cursorOf(w).cell(), (Cell{1, 6}));
    QVERIFY(cursorOf(w).fits());
    for (int i = 0; i < 10; ++i)
        press(w, Qt::Key_Right);
    QCOMPARE(cursorOf(w).cell(), (Cell{1, 8})); // the U is three columns wide
    for (int i = 0; i < 10; ++i)
        press(w, Qt::Key_Down);
    QCOMPARE(cursorOf(w).cell(), (Cell{5, 8}));
    // Turned upright at the board's edge, it is kept on the board.
    press(w, Qt::Key_R);
    QCOMPARE(cursorOf(w).cell(), (Cell{4, 8}));
    press(w, Qt::Key_Return);
    Cells placed = boardCells(*w, 2);
    std::sort(placed.begin(), placed.end());
    QCOMPARE(placed, cellsFrom(QStringLiteral("4,8 4,9 5,8 6,8 6,9")));
    QVERIFY(!cursorOf(w).active());

    // Where the piece fits nowhere, the cursor starts at the first cell that keeps it on the
    // board; a piece longer than the board sticks out below.
    w.triggerItem(QStringLiteral("Nouveau1"));
    w.triggerItem(QStringLiteral("N3x20"));
    press(w, Qt::Key_I);
    press(w, Qt::Key_R);
    press(w, Qt::Key_Down);
    QCOMPARE(cursorOf(w).cell(), (Cell{1, 1}));
    QVERIFY(!cursorOf(w).fits());
    press(w, Qt::Key_Down);
    QCOMPARE(cursorOf(w).cell(), (Cell{1, 1}));
    press(w, Qt::Key_Right);
    QCOMPARE(cursorOf(w).cell(), (Cell{1, 2}));
}

void Keyboard::theOutlineShowsWhichCellsThePieceMayCover() {
    MainWindow w;
    QVERIFY(placePiece(w, 'I', cellsFrom(QStringLiteral("1,1 1,2 1,3 1,4 1,5"))));
    const Colour fit = PlacementCursor::fitColour, clash = PlacementCursor::clashColour;
    const Colour silver = pieceOfButton(buttonOf('I')).colour;

    press(w, Qt::Key_U);
    for (const Cell c : cellsFrom(QStringLiteral("1,6 2,6 2,7 2,8 1,8")))
        QCOMPARE(pixel(w, band(w, c)), fit);
    QCOMPARE(pixel(w, band(w, {1, 7})), colours::gray); // the U's opening
    QCOMPARE(pixel(w, w.cellCentre(2, 7)), colours::gray);

    // One to the left, the U's arm comes down on the I: that cell says so, by its colour and
    // by a block in its middle.
    press(w, Qt::Key_Left);
    QCOMPARE(pixel(w, band(w, {1, 5})), clash);
    QCOMPARE(pixel(w, w.cellCentre(1, 5)), clash);
    for (const Cell c : cellsFrom(QStringLiteral("2,5 2,6 2,7 1,7")))
        QCOMPARE(pixel(w, band(w, c)), fit);
    QCOMPARE(pixel(w, band(w, {1, 6})), colours::gray);
    QCOMPARE(pixel(w, band(w, {1, 8})), colours::gray);
    QCOMPARE(pixel(w, band(w, {1, 4})), silver);

    // The mouse goes through the outline: a drag of the tray piece onto it still drops.
    w.drag(w.square(6), w.cellCentre(2, 6));
    QCOMPARE(w->state().placed(), 2);
    QCOMPARE(pixel(w, band(w, {1, 5})), silver);
}

void Keyboard::aRefusedDropChangesNothing() {
    MainWindow w;
    QVERIFY(placePiece(w, 'I', cellsFrom(QStringLiteral("3,1 3,2 3,3 3,4 3,5"))));
    press(w, Qt::Key_L);
    press(w, Qt::Key_Down);
    press(w, Qt::Key_Down);
    QVERIFY(!cursorOf(w).fits());
    const QStringList before = gameSnapshot(*w);
    const QStringList cues = w.sound.played;
    press(w, Qt::Key_Return);
    press(w, Qt::Key_Space);
    QCOMPARE(gameSnapshot(*w), before);
    QCOMPARE(w.sound.played, cues);
    QVERIFY(cursorOf(w).active());
    QCOMPARE(heard(w), QStringLiteral("Piece L does not fit at row 3, column 1."));
    // Where it fits, Space drops it as Enter does.
    press(w, Qt::Key_Up);
    press(w, Qt::Key_Up);
    press(w, Qt::Key_Space);
    QCOMPARE(w->state().placed(), 2);
    QCOMPARE(w.sound.played.last(), QStringLiteral("C:\\Tesks\\Click2.wav"));
}

void Keyboard::tabPicksThePlacedPiecesInReadingOrder() {
    MainWindow keys, mouse;
    placeInBoth(keys, mouse, "XPY");
    // P leads from (1, 1), Y from (1, 2), X from (1, 6): so the order, whatever the taking.
    const char* picks[][2] = {{"P", "1"}, {"Y", "2"}, {"X", "6"}, {"P", "1"}};
    for (const auto& [letter, column] : picks) {
        press(keys, Qt::Key_Tab);
        QCOMPARE(heard(keys), QStringLiteral("Piece %1 picked up at row 1, column %2.")
                                  .arg(QLatin1String(letter), QLatin1String(column)));
        QCOMPARE(keys.sound.played.last(), click1);
    }
    press(keys, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(heard(keys), QStringLiteral("Piece X picked up at row 1, column 6."));

    // Moved with the cursor and dropped, X lands as a drag of its lead square puts it.
    press(keys, Qt::Key_Down);
    press(keys, Qt::Key_Down);
    press(keys, Qt::Key_Right);
    press(keys, Qt::Key_Return);
    const int x = 1; // X was taken first
    mouse.drag(mouse.square(mouse->game().rules().leadSquare(x)), mouse.cellCentre(3, 7));
    QCOMPARE(gameSnapshotOfPlaces(*keys), gameSnapshotOfPlaces(*mouse));
    QCOMPARE(heard(keys), QStringLiteral("Piece X dropped at row 3, column 7."));
    QVERIFY(!cursorOf(keys).active());
    CHECK_INVARIANTS(*keys);
}

void Keyboard::deleteTakesThePickedPieceBackAsTheMouseDoes() {
    MainWindow keys, mouse;
    placeInBoth(keys, mouse, "PYX");
    take(keys, QStringLiteral("F"));
    take(mouse, QStringLiteral("F"));
    press(keys, Qt::Key_Tab);
    press(keys, Qt::Key_Tab);
    press(keys, Qt::Key_Delete);
    QTest::mouseDClick(mouse.square(6), Qt::RightButton); // the Y's first square
    QTest::qWait(0);
    QCOMPARE(gameSnapshotOfPlaces(*keys), gameSnapshotOfPlaces(*mouse));
    QCOMPARE(heard(keys), QStringLiteral("Piece Y taken back."));
    QCOMPARE(keys.sound.played.last(), mouse.sound.played.last());
    CHECK_INVARIANTS(*keys);
    // Backspace does it too; the piece in the tray is never picked up.
    for (int i = 0; i < 3; ++i) {
        press(keys, Qt::Key_Tab);
        QVERIFY(cursorOf(keys).piece() != keys->state().trayPiece());
    }
    press(keys, Qt::Key_Backspace);
    QCOMPARE(keys->state().placed(), 1);
    QCOMPARE(keys->state().trayPiece(), 2);
}

void Keyboard::escapeEndsTheCursorWithoutAChange() {
    MainWindow keys, mouse;
    placeInBoth(keys, mouse, "P");
    take(keys, QStringLiteral("W"));
    take(mouse, QStringLiteral("W"));
    const QImage shown = mouse->ClientArea->grab().toImage();
    QCOMPARE(keys->ClientArea->grab().toImage(), shown);
    press(keys, Qt::Key_Right);
    QVERIFY(cursorOf(keys).active());
    QVERIFY(keys->ClientArea->grab().toImage() != shown);
    press(keys, Qt::Key_Escape);
    QVERIFY(!cursorOf(keys).active());
    QCOMPARE(heard(keys), QStringLiteral("Piece W left in the tray."));
    QCOMPARE(gameSnapshotOfPlaces(*keys), gameSnapshotOfPlaces(*mouse));

    // A picked-up piece moved, then Escape: it stays where it was, and so do the pixels.
    press(keys, Qt::Key_Tab);
    press(keys, Qt::Key_Down);
    press(keys, Qt::Key_Escape);
    QCOMPARE(heard(keys), QStringLiteral("Piece P left where it was."));
    QCOMPARE(gameSnapshotOfPlaces(*keys), gameSnapshotOfPlaces(*mouse));
    keys->parts().status.announce({});
    QCOMPARE(keys->ClientArea->grab().toImage(), shown);
}

void Keyboard::wrongKeysDoNothing() {
    MainWindow w;
    w.triggerItem(QStringLiteral("N5x6")); // T, I, L, Y, W and Z off
    const QStringList start = gameSnapshot(*w);
    const std::pair<int, Qt::KeyboardModifiers> wrong[] = {
        {Qt::Key_T, Qt::NoModifier},        {Qt::Key_R, Qt::NoModifier},
        {Qt::Key_M, Qt::ShiftModifier},     {Qt::Key_Down, Qt::NoModifier},
        {Qt::Key_Return, Qt::NoModifier},   {Qt::Key_Tab, Qt::NoModifier},
        {Qt::Key_Delete, Qt::NoModifier},   {Qt::Key_Escape, Qt::NoModifier},
        {Qt::Key_U, Qt::ShiftModifier},     {Qt::Key_U, Qt::ControlModifier},
        {Qt::Key_U, Qt::AltModifier},       {Qt::Key_Q, Qt::NoModifier},
        {Qt::Key_Down, Qt::ControlModifier}};
    for (const auto& [key, modifiers] : wrong) {
        press(w, key, modifiers);
        QCOMPARE(gameSnapshot(*w), start);
        // A turn or a mirror with nothing to turn says why; every other wrong key says nothing.
        QCOMPARE(heard(w), key == Qt::Key_R || key == Qt::Key_M
                               ? QStringLiteral("No piece in the tray to turn")
                               : QString());
        w->parts().status.announce({});
    }
    QCOMPARE(w.sound.played, QStringList());

    // While the mouse drags a piece, the keys leave the table to it.
    press(w, Qt::Key_U);
    press(w, Qt::Key_Escape);
    const QStringList taken = gameSnapshot(*w);
    HeldDrag drag(w, w.square(1));
    drag.moveTo(w.cellCentre(2, 2));
    for (int key : {int(Qt::Key_R), int(Qt::Key_Right), int(Qt::Key_Return), int(Qt::Key_X)})
        press(w, key);
    QCOMPARE(gameSnapshot(*w), taken);
    QVERIFY(!cursorOf(w).active());
    press(w, Qt::Key_Escape); // ends the drag, as it always has
    QVERIFY(!AutoDrag::instance().active());
    drag.release();
    QCOMPARE(gameSnapshot(*w), taken);
}

void Keyboard::aScreenReaderHearsEachMoveInTheWindowsLanguage() {
    MainWindow w;
    const StatusBar& bar = *w->StatusBar2;
    QCOMPARE(bar.panelWidth(2), 50);
    const std::pair<std::pair<int, Qt::KeyboardModifiers>, const char*> english[] = {
        {{Qt::Key_N, {}}, "Piece N taken, as in the palette. Row 1, column 1: fits."},
        // Upright, the N reaches a column left of its lead square, kept on the board.
        {{Qt::Key_R, {}}, "Piece N now turned a quarter turn clockwise. Row 1, column 2: fits."},
        // Turned, then flipped top to bottom: mirrored, then turned the same way.
        {{Qt::Key_M, Qt::ShiftModifier},
         "Piece N now mirrored and turned a quarter turn clockwise. Row 1, column 2: fits."},
        {{Qt::Key_Right, {}}, "Row 1, column 3: fits."},
        {{Qt::Key_Return, {}}, "Piece N dropped at row 1, column 3."},
        {{Qt::Key_Tab, {}}, "Piece N picked up at row 1, column 3."},
        {{Qt::Key_Delete, {}}, "Piece N taken back."},
    };
    for (const auto& [key, text] : english) {
        press(w, key.first, key.second);
        QCOMPARE(heard(w), QString::fromUtf8(text));
    }
    // A text reaches the bar's end; no text, the panel has its own width again.
    QCOMPARE(bar.panelWidth(2), bar.width() - 300);
    w.triggerItem(QStringLiteral("Franais1"));
    QCOMPARE(heard(w), QString());
    QCOMPARE(bar.panelWidth(2), 50);

    const std::pair<int, const char*> french[] = {
        {Qt::Key_V, "Pièce V prise, comme dans la palette. Ligne 1, colonne 1 : elle y tient."},
        {Qt::Key_Escape, "Pièce V laissée dans la réserve."},
        {Qt::Key_Down, "Ligne 1, colonne 1 : elle y tient."},
        {Qt::Key_Return, "Pièce V posée ligne 1, colonne 1."},
        {Qt::Key_X, "Pièce X prise, comme dans la palette. Ligne 1, colonne 4 : elle y tient."},
        {Qt::Key_Left, "Ligne 1, colonne 3 : elle n'y tient pas."},
        {Qt::Key_Return, "Pièce X : elle ne tient pas ligne 1, colonne 3."},
        {Qt::Key_Tab, "Pièce V prise sur le plateau ligne 1, colonne 1."},
        {Qt::Key_Escape, "Pièce V laissée à sa place."},
        {Qt::Key_Tab, "Pièce V prise sur le plateau ligne 1, colonne 1."},
        {Qt::Key_Backspace, "Pièce V retirée du plateau."},
    };
    for (const auto& [key, text] : french) {
        press(w, key);
        QCOMPARE(heard(w), QString::fromUtf8(text));
    }
}

void Keyboard::theMouseEndsTheCursorAndWhatWasSaid() {
    MainWindow w;
    press(w, Qt::Key_Z);
    QVERIFY(cursorOf(w).active());
    // A turn from anywhere keeps the cursor, on the turned piece, and is said as R says it.
    w.clickButton(QStringLiteral("BtnRotationPlus90"));
    QVERIFY(cursorOf(w).active());
    QCOMPARE(heard(w), QStringLiteral("Piece Z now turned a quarter turn clockwise. Row 1, "
                                      "column 2: fits."));
    // Any other move ends it, and the status bar says nothing of it any more.
    w.clickButton(QStringLiteral("Bouton1"));
    QVERIFY(!cursorOf(w).active());
    QCOMPARE(heard(w), QString());
    press(w, Qt::Key_Down);
    QVERIFY(cursorOf(w).active());
    press(w, Qt::Key_Z, Qt::ControlModifier); // Undo
    QVERIFY(!cursorOf(w).active());
    QCOMPARE(w->state().trayPiece(), 1);
    QCOMPARE(pixel(w, band(w, {1, 1})), colours::gray);
}

void Keyboard::theKeysStillPlayAfterAMenuClosedWithEscape() {
    MainWindow w;
    QApplication::setActiveWindow(w.main.get());
    QVERIFY(placePiece(w, 'P', cellsOf(solvedBoards[0], 'P')));
    for (const char* menu : {"Tools1", "Partie1"}) {
        // Closed with Escape, the menu leaves its title lit for the keys; Escape again puts the
        // menu bar away, and the keys play.
        openAndEscapeMenu(w, QLatin1String(menu));
        pressFocused(w, Qt::Key_Escape);
        pressFocused(w, Qt::Key_U);
        QVERIFY(cursorOf(w).active());
        pressFocused(w, Qt::Key_Escape);
        QCOMPARE(heard(w), QStringLiteral("Piece U left in the tray."));
        // A click on the board gives the keys back to the table, for good.
        openAndEscapeMenu(w, QLatin1String(menu));
        QTest::mouseClick(w->Grille, Qt::LeftButton, {}, QPoint(5, 5));
        for (int round = 0; round < 2; ++round) {
            pressFocused(w, Qt::Key_U);
            QVERIFY(cursorOf(w).active());
            pressFocused(w, Qt::Key_Escape);
            QCOMPARE(heard(w), QStringLiteral("Piece U left in the tray."));
            pressFocused(w, Qt::Key_Tab);
            QVERIFY(cursorOf(w).holdsPlacedPiece());
            pressFocused(w, Qt::Key_Escape);
            QCOMPARE(heard(w), QStringLiteral("Piece P left where it was."));
        }
    }
}

void Keyboard::aTurnMovesTheCursorToTheNearestCellWhereThePieceFits() {
    MainWindow w;
    QVERIFY(placePiece(w, 'I', cellsFrom(QStringLiteral("2,1 2,2 2,3 2,4 2,5"))));
    press(w, Qt::Key_P);
    QCOMPARE(cursorOf(w).cell(), (Cell{1, 6}));
    for (int i = 0; i < 5; ++i)
        press(w, Qt::Key_Left);
    QCOMPARE(heard(w), QStringLiteral("Row 1, column 1: does not fit."));
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } turns[] = {{Qt::Key_R, Qt::NoModifier},
                 {Qt::Key_M, Qt::NoModifier},
                 {Qt::Key_R, Qt::ShiftModifier},
                 {Qt::Key_M, Qt::ShiftModifier}};
    for (const auto& turn : turns) {
        QVERIFY(!cursorOf(w).fits());
        const Cell before = cursorOf(w).cell();
        press(w, turn.key, turn.modifiers);
        // It fits where the cursor is now, and at no cell nearer to where it was.
        const Cell at = cursorOf(w).cell();
        QVERIFY(cursorOf(w).fits());
        QVERIFY2(heard(w).endsWith(
                     QStringLiteral("Row %1, column %2: fits.").arg(at.row).arg(at.column)),
                 qPrintable(heard(w)));
        const auto distance = [](Cell a, Cell b) {
            return (a.row - b.row) * (a.row - b.row) +
                   (a.column - b.column) * (a.column - b.column);
        };
        const int lead = w->game().rules().leadSquare(cursorOf(w).piece());
        for (int r = 1; r <= 6; ++r)
            for (int c = 1; c <= 10; ++c)
                if (distance({r, c}, before) < distance(at, before))
                    QVERIFY(!w->game().rules().fits(lead, {r, c}));
        // Back to the top left, where it does not fit, for the next turn.
        for (int i = 0; i < 10; ++i)
            press(w, i < 6 ? Qt::Key_Up : Qt::Key_Left);
        for (int i = 0; i < 10; ++i)
            press(w, Qt::Key_Left);
        QVERIFY(!cursorOf(w).fits());
    }
    // Where it fits, a turn that still fits keeps the cursor's cell.
    press(w, Qt::Key_Down);
    press(w, Qt::Key_Down);
    press(w, Qt::Key_Down);
    const Cell fitting = cursorOf(w).cell();
    QVERIFY(cursorOf(w).fits());
    press(w, Qt::Key_M);
    press(w, Qt::Key_M);
    QCOMPARE(cursorOf(w).cell(), fitting);
}

void Keyboard::keysThatCannotActSayWhy() {
    MainWindow w;
    QVERIFY(placePiece(w, 'U', cellsOf(solvedBoards[0], 'U')));
    const QStringList placed = gameSnapshot(*w);
    const qsizetype cues = w.sound.played.size();
    // The letter of a piece on the board, and a turn of a piece picked up from it: nothing
    // moves, and the status bar says why.
    press(w, Qt::Key_U);
    QCOMPARE(heard(w), QStringLiteral("U is on the board: Tab picks it up"));
    QVERIFY(!cursorOf(w).active());
    press(w, Qt::Key_Tab);
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_R, Qt::NoModifier}, std::pair{Qt::Key_M, Qt::ShiftModifier}}) {
        press(w, key, modifiers);
        QCOMPARE(heard(w), QStringLiteral("U is on the board: only the piece in the tray turns"));
        QVERIFY(cursorOf(w).holdsPlacedPiece());
    }
    QCOMPARE(gameSnapshot(*w), placed);
    QCOMPARE(w.sound.played.size(), cues + 1); // the pick-up's
    w.triggerItem(QStringLiteral("Franais1"));
    press(w, Qt::Key_Tab);
    press(w, Qt::Key_R);
    QCOMPARE(heard(w),
             QString::fromUtf8("U est sur le plateau : seule la pièce de la réserve se tourne"));
    press(w, Qt::Key_Escape);
    press(w, Qt::Key_U);
    QCOMPARE(heard(w), QString::fromUtf8("U est sur le plateau : Tab la prend"));
}

void Keyboard::aMousePressHidesTheOutlineUntilTheNextKey() {
    MainWindow w;
    const Colour fit = PlacementCursor::fitColour;
    press(w, Qt::Key_U);
    QCOMPARE(pixel(w, band(w, {1, 1})), fit);
    // While the mouse drags the piece, its drag alone shows where the piece would go.
    {
        HeldDrag drag(w, w.square(1));
        QCOMPARE(pixel(w, band(w, {1, 1})), colours::gray);
        drag.moveTo(w.cellCentre(4, 5));
        QCOMPARE(pixel(w, band(w, {1, 1})), colours::gray);
        drag.release(QPoint(5, 300)); // off the board: nothing dropped
    }
    QCOMPARE(w->state().placed(), 0);
    QVERIFY(cursorOf(w).active());
    QCOMPARE(pixel(w, band(w, {1, 1})), colours::gray);
    // A click on the board or a turn by the mouse keeps it hidden; the next key shows it again.
    QTest::mouseClick(w->Grille, Qt::LeftButton, {}, QPoint(5, 5));
    w.clickButton(QStringLiteral("BtnRotationPlus90"));
    w.clickButton(QStringLiteral("BtnRotationMoins90"));
    QCOMPARE(pixel(w, band(w, {1, 1})), colours::gray);
    press(w, Qt::Key_Right);
    QCOMPARE(cursorOf(w).cell(), (Cell{1, 2}));
    QCOMPARE(pixel(w, band(w, {1, 2})), fit);
    QCOMPARE(pixel(w, band(w, {1, 1})), colours::gray);
}

QTEST_MAIN(Keyboard)
// The solutions window names the solution a finish makes: after the drop's own words when the
// last piece is dropped with Enter, as when the mouse drops it.
void Keyboard::aBoardFinishedByKeysSaysWhichSolutionItIs() {
    MainWindow w;
    w.triggerItem(QStringLiteral("N5x6"));
    w.triggerItem(QStringLiteral("Solutions1"));
    SolutionsWindow* window = w->parts().tools.solutionsWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitFor([&] { return !window->listing(); }, 20000));
    const SolvedBoard& board = solvedBoards[1];
    for (char letter : std::string("UXVFP"))
        QVERIFY(placePiece(w, letter, cellsOf(board, letter)));
    w->activateWindow();
    QVERIFY(placeByKeys(w, 'N', cellsOf(board, 'N')));
    QVERIFY(isComplete(w->state()));
    const QString said = heard(w);
    QVERIFY2(
        said.startsWith(QStringLiteral("Piece N dropped at row 4, column 3. You found solution ")),
        qPrintable(said));
    QVERIFY2(said.endsWith(QStringLiteral(" of 2")), qPrintable(said));
}

#include "keyboard.moc"
