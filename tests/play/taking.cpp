/*
 * Checks what happens when a palette button is clicked: the piece appears in the tray, replaces
 * one that is still waiting, or follows one already dropped on the board. Expected positions come
 * from the layouts and pixel formulas kept here, and are compared with the squares' geometry, the
 * position, the controls, the status bar and the sounds. The last test turns the tables on the
 * invariant check: it damages a sound game in one way at a time and expects the check to notice.
 */
#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "platform/ComponentNames.h"
#include "platform/StatusBar.h"
#include "play/Table.h"
#include "tests/support/Invariants.h"
#include "tests/support/MainWindow.h"

#include <QAction>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <functional>

using namespace tesk;
using namespace tesk::test;

namespace {

const QString pose = QStringLiteral("C:\\Tesks\\Pose.wav");

// Taking a piece must switch all of these off, as a puzzle can only be chosen before the first
// piece of a game.
const char* const puzzleItems[] = {
    "N6x10",       "N5x12",       "N4x15",       "N3x20",       "N5x6",        "N5x62",
    "N8x8",        "N8x82",       "N8x83",       "N8x84",       "Xpentamino1", "UPentamino1",
    "VPentamino1", "TPentamino1", "PPentamino1", "WPentamino1", "FPentamino1", "ZPentamino1",
    "LPentamino1", "YPentamino1", "NPentamino1", "IPentamino1", "Carre1",      "N7x11",
    "Ellipse1",    "Circle1",     "Cross1",      "Cross2",      "Cross3",      "Triangle1"};

// Each palette button's piece in the tray: digit k marks the tray cell of the piece's k-th
// square, rows from the top separated by '/'.
struct PieceRow {
    int button;
    const char* layout;
    QRgb colour;
};
// Kept in button order, because the tests find button k at index k - 1.
const PieceRow pieceRows[] = {
    {1, "1.5/234", qRgb(0, 0, 255)},        {2, "145/2../3..", qRgb(255, 0, 255)},
    {3, "..4/123/..5", qRgb(0, 255, 255)},  {4, "1234/5...", qRgb(0, 255, 0)},
    {5, "1234/..5.", qRgb(255, 255, 0)},    {6, "12../.345", qRgb(255, 0, 0)},
    {7, "12345", qRgb(192, 192, 192)},      {8, ".1./234/.5.", qRgb(255, 255, 255)},
    {9, "123/45.", qRgb(0, 128, 0)},        {10, "12./.34/..5", qRgb(128, 0, 0)},
    {11, "1../234/.5.", qRgb(128, 0, 128)}, {12, "1../234/..5", qRgb(128, 128, 0)},
};

// The tray cells of squares 1..5 of a layout.
QList<Cell> layoutCells(const char* layout) {
    // Digits may come in any order, so the list starts at full length and each one fills its own
    // place.
    QList<Cell> cells(5);
    int row = 1, column = 1;
    for (const char* p = layout; *p; ++p) {
        if (*p == '/') {
            ++row;
            column = 1;
            continue;
        }
        // A dot only moves on one column. In "1.5/234" square 1 is at (1, 1), 5 at (1, 3), and 2,
        // 3 and 4 fill (2, 1) to (2, 3).
        if (*p >= '1' && *p <= '5')
            cells[*p - '1'] = Cell{row, column};
        ++column;
    }
    return cells;
}

QRect trayRect(Cell cell, int L) {
    // Squares are 2 pixels wider than their spacing, so neighbours overlap along their outlines.
    // For cells of 35, cell (1, 1) gives x = 37 - 10 = 27, y = 37 + 115 = 152 and a side of 39.
    return QRect(cell.column * (L + 2) - 10, cell.row * (L + 2) + 115, L + 4, L + 4);
}

// The geometries of squares first..first+4.
QList<QRect> pieceGeometry(const MainWindow& w, int first) {
    QList<QRect> g;
    for (int n = first; n < first + 5; ++n)
        g << (w.square(n) ? w.square(n)->geometry() : QRect());
    return g;
}

QList<QRect> catalogueGeometry(int k, int L) {
    QList<QRect> g;
    for (const Cell cell : layoutCells(pieceRows[k - 1].layout))
        g << trayRect(cell, L);
    return g;
}

} // namespace

class Taking : public QObject {
    Q_OBJECT
private slots:
    void takingPutsThePieceInTheTray_data();
    void takingPutsThePieceInTheTray();
    void anotherTakeReplacesTheWaitingPiece();
    void takingTheSameButtonAgainUndoesATurn();
    void afterADropTheNextPieceGetsTheNextNumbers();
    void invariantCheckCatchesABrokenGame_data();
    void invariantCheckCatchesABrokenGame();
};

void Taking::takingPutsThePieceInTheTray_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<QRect>("trayOrigin"); // where a square at tray (1, 1) stands
    QTest::addColumn<int>("pitch");
    // The origins are written out as numbers and not taken from trayRect, which gives this test a
    // source of its own.
    const struct {
        int L;
        QRect origin;
        int pitch;
    } boards[] = {
        {35, {27, 152, 39, 39}, 37}, // the default 6 x 10 board
        {22, {14, 139, 26, 26}, 24}, // 3 x 20
        {37, {29, 154, 41, 41}, 39}, // the 5 x 6 boards
    };
    for (const auto& b : boards)
        for (const PieceRow& p : pieceRows)
            QTest::addRow("Bouton%d, cells of %d", p.button, b.L)
                << p.button << b.L << b.origin << b.pitch;
}

void Taking::takingPutsThePieceInTheTray() {
    QFETCH(int, button);
    QFETCH(int, cellWidth);
    QFETCH(QRect, trayOrigin);
    QFETCH(int, pitch);
    const PieceRow& piece = pieceRows[button - 1];
    const QList<Cell> cells = layoutCells(piece.layout);
    const int L = cellWidth;

    // Declared before the window so that it is in place while the window is being built and
    // outlives it.
    ClashRecorder names;
    MainWindow w;
    // Only the cell width changes; no puzzle is chosen. The board keeps its 12 pieces and the
    // whole palette, so every button can be tried at each size and the status bar texts below hold
    // for all rows.
    if (L != w->Grille->LargeurCase())
        w->Grille->SetLargeurCase(L);
    w.clickButton(paletteButtonName(button));
    CHECK_INVARIANTS(*w);

    const Position& s = w->state();
    // The waiting piece already counts in NbPieces; PiecePosee being false is what tells it from a
    // placed one.
    QCOMPARE(s.NbPieces, 1);
    QCOMPARE(s.NbMinos(), 5);
    QVERIFY(!s.PiecePosee);
    QCOMPARE(s.BoutonsPris[1], button);
    QCOMPARE(clashes, QStringList{});

    const QImage screen = w->ClientArea->grab().toImage();
    for (int k = 1; k <= 5; ++k) {
        const TTeskShape* sq = w.square(k);
        QVERIFY(sq);
        QCOMPARE(sq->objectName(), QStringLiteral("TeskShape%1").arg(k));
        // With an origin of (27, 152) and a pitch of 37, a square at row 2, column 3 is expected
        // at x = 27 + 2 * 37 = 101 and y = 152 + 37 = 189.
        QCOMPARE(
            sq->geometry(),
            trayOrigin.translated(QPoint(cells[k - 1].column - 1, cells[k - 1].row - 1) * pitch));
        QCOMPARE(sq->parentWidget(), w->ClientArea);
        QCOMPARE(sq->LineWidth(), 2);
        QCOMPARE(sq->LineColor(), colours::black);
        QCOMPARE(sq->ShapeColor(), fromQColor(QColor(piece.colour)));
        QCOMPARE(sq->dragMode(), DragMode::Automatic);
        QVERIFY(sq->isVisible());
        QCOMPARE(s.Forme[std::size_t(cells[k - 1].row)][std::size_t(cells[k - 1].column)], 5);
        // On screen: the piece's colour inside, the black outline at the corner.
        QCOMPARE(QColor(screen.pixel(sq->geometry().center())), QColor(piece.colour));
        QCOMPARE(QColor(screen.pixel(sq->geometry().topLeft())), QColor(Qt::black));
    }
    int formeCells = 0;
    for (const auto& row : s.Forme)
        formeCells += int(std::count(row.begin(), row.end(), 5));
    // The loop above found a 5 in each of the piece's cells; a total of five shows that no other
    // cell of Forme holds one.
    QCOMPARE(formeCells, 5);

    // A piece in the tray is not placed yet, so the figures are those of an empty board.
    QCOMPARE(w->StatusBar2->panelText(0), QStringLiteral("Pièces placées : 0 / 12"));
    QCOMPARE(w->StatusBar2->panelText(1), QStringLiteral("Pièces réstantes : 12 / 12"));
    for (const char* name : turningControls)
        QVERIFY2(w->parts().controls.isEnabled(name), name);
    for (const char* name : puzzleItems)
        QVERIFY2(!w->parts().controls.item(QLatin1String(name))->isEnabled(), name);
    // The puzzle items are off one by one, but the menus that hold them stay on, as does the new
    // game.
    for (const char* name : {"Puzzles1", "Triplication1", "Divers1", "Nouveau1", "BtnNouveau"})
        QVERIFY2(w->parts().controls.isEnabled(name), name);
    // The button stays on while its piece waits, which is what lets a second click bring the piece
    // back as it first came.
    QVERIFY(w->parts().controls.button(paletteButtonName(button))->isEnabled());
    QCOMPARE(w.sound.played, QStringList{pose});
}

void Taking::anotherTakeReplacesTheWaitingPiece() {
    ClashRecorder names;
    MainWindow w;
    w.clickButton(paletteButtonName(1));
    // A QPointer turns null when its object is destroyed, so the discarded squares can still be
    // asked about after their deletion.
    QList<QPointer<TTeskShape>> discarded;
    for (int n = 1; n <= 5; ++n)
        discarded << w.square(n);

    w.clickButton(paletteButtonName(3));
    CHECK_INVARIANTS(*w);
    const Position& s = w->state();
    QCOMPARE(s.NbPieces, 1);
    QCOMPARE(s.BoutonsPris[1], 3);
    QCOMPARE(pieceGeometry(w, 1), catalogueGeometry(3, 35));
    for (int n = 1; n <= 5; ++n) {
        QCOMPARE(w.square(n)->ShapeColor(), colours::aqua);
        // The replacement must consist of new objects and not of the old squares moved and
        // recoloured.
        QVERIFY(!discarded.contains(w.square(n)));
    }
    // Both sets of squares use the numbers 1 to 5, so a clash would show up here if the old ones
    // still held their names.
    QCOMPARE(clashes, QStringList{});
    QVERIFY(w->parts().controls.button(paletteButtonName(1))->isEnabled());
    QCOMPARE(w->StatusBar2->panelText(0), QStringLiteral("Pièces placées : 0 / 12"));
    QCOMPARE(w->StatusBar2->panelText(1), QStringLiteral("Pièces réstantes : 12 / 12"));
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    QCOMPARE(w.sound.played, (QStringList{pose, pose}));

    // The discarded squares leave the window, not only the game.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<TTeskShape>& sq : discarded)
        QVERIFY(sq.isNull());
    QCOMPARE(w->ClientArea->findChildren<TTeskShape*>().size(), 5);
    CHECK_INVARIANTS(*w);
}

void Taking::takingTheSameButtonAgainUndoesATurn() {
    MainWindow w;
    w.clickButton(paletteButtonName(4));
    w.clickButton(QStringLiteral("BtnRotationPlus90"));
    CHECK_INVARIANTS(*w);
    // Makes sure that the turn changed something; otherwise the comparison after the second take
    // would prove nothing.
    QVERIFY(pieceGeometry(w, 1) != catalogueGeometry(4, 35));

    w.clickButton(paletteButtonName(4));
    CHECK_INVARIANTS(*w);
    QCOMPARE(w->state().NbPieces, 1);
    QCOMPARE(pieceGeometry(w, 1), catalogueGeometry(4, 35));
    QCOMPARE(w.sound.played.last(), pose);
}

void Taking::afterADropTheNextPieceGetsTheNextNumbers() {
    ClashRecorder names;
    MainWindow w;
    const Position& s = w->state();
    w.clickButton(paletteButtonName(1));
    // U covers rows 1-2, columns 1-3 with square 1 on (1, 1).
    w.drag(w.square(1), w.cellCentre(1, 1));
    CHECK_INVARIANTS(*w);
    QVERIFY(s.PiecePosee);
    QCOMPARE(s.Plateau[1][1], 1);
    // Remembers both the objects and their places, so that a square rebuilt in the same spot would
    // be noticed too.
    QList<QPointer<TTeskShape>> placed;
    QList<QRect> placedAt;
    for (int n = 1; n <= 5; ++n) {
        placed << w.square(n);
        placedAt << w.square(n)->geometry();
    }
    // Nothing waits in the tray after the drop, so there is nothing to turn.
    for (const char* name : turningControls)
        QVERIFY2(!w->parts().controls.isEnabled(name), name);
    w.sound.played.clear();

    w.clickButton(paletteButtonName(2));
    CHECK_INVARIANTS(*w);
    // The placed piece keeps squares 1 to 5 and the second one gets 6 to 10.
    QCOMPARE(s.NbPieces, 2);
    QCOMPARE(s.NbMinos(), 10);
    QCOMPARE(s.BoutonsPris[2], 2);
    for (int n = 6; n <= 10; ++n)
        QCOMPARE(w.square(n)->objectName(), QStringLiteral("TeskShape%1").arg(n));
    QCOMPARE(pieceGeometry(w, 6), catalogueGeometry(2, 35));
    // One piece is placed and 11 remain, the waiting one among them.
    QCOMPARE(w->StatusBar2->panelText(0), QStringLiteral("Pièces placées : 1 / 12"));
    QCOMPARE(w->StatusBar2->panelText(1), QStringLiteral("Pièces réstantes : 11 / 12"));
    for (const char* name : turningControls)
        QVERIFY2(w->parts().controls.isEnabled(name), name);
    // Once on the board, a piece can't be taken again, unlike one that only waits in the tray.
    QVERIFY(!w->parts().controls.button(paletteButtonName(1))->isEnabled());
    QCOMPARE(w.sound.played, QStringList{pose});

    // Replacing the new piece leaves the one on the board as it stands.
    w.clickButton(paletteButtonName(9));
    CHECK_INVARIANTS(*w);
    QCOMPARE(s.NbPieces, 2);
    QCOMPARE(s.BoutonsPris[1], 1);
    QCOMPARE(s.BoutonsPris[2], 9);
    QCOMPARE(pieceGeometry(w, 6), catalogueGeometry(9, 35));
    QCOMPARE(pieceGeometry(w, 1), placedAt);
    // Compares pointers: the placed squares must be the very same objects.
    for (int n = 1; n <= 5; ++n)
        QCOMPARE(w.square(n), placed[n - 1].data());
    QVERIFY(w->parts().controls.button(paletteButtonName(2))->isEnabled());
    QCOMPARE(clashes, QStringList{});
}

namespace {

// Faults that a broken move could leave behind, each on a game with piece 1 on the board and
// piece 2 in the tray.
// Changes the position behind the window's back.
void change(MainWindow& w, const std::function<void(Position&)>& edit) {
    // The edit works on a copy, which play then hands back as a whole.
    Position p = w->state();
    edit(p);
    w->play(p);
}

struct Fault {
    const char* name;
    std::function<void(MainWindow&)> apply;
};
// Squares 1 to 5 are on the board and 6 to 10 in the tray. A move of 37 pixels is exactly one cell
// on the default board, so that square still lines up with the grid but not with its own cell.
const Fault faults[] = {
    {"square renamed", [](MainWindow& w) { w.square(7)->setObjectName("TeskShape70"); }},
    {"tray square moved a pixel",
     [](MainWindow& w) { w.square(8)->move(w.square(8)->pos() + QPoint(1, 0)); }},
    {"placed square off its cell",
     [](MainWindow& w) { w.square(2)->move(w.square(2)->pos() + QPoint(0, 37)); }},
    {"square resized", [](MainWindow& w) { w.square(6)->resize(40, 39); }},
    {"square in another colour", [](MainWindow& w) { w.square(9)->SetShapeColor(colours::red); }},
    {"empty entry in Minos", [](MainWindow& w) { w->parts().table.Minos[10] = nullptr; }},
    {"tray square on Plateau",
     [](MainWindow& w) { change(w, [](Position& p) { p.Plateau[5][5] = 6; }); }},
    {"placed square lost from Plateau",
     [](MainWindow& w) { change(w, [](Position& p) { p.Plateau[1][1] = 0; }); }},
    {"tray layout differs from Forme",
     [](MainWindow& w) {
         // Piece 2 covers (1, 1) of the tray but not (5, 5), so the swap keeps the number of
         // filled cells and changes only the layout; a mere count would miss it.
         change(w, [](Position& p) { std::swap(p.Forme[1][1], p.Forme[5][5]); });
     }},
    {"placed piece's button enabled",
     [](MainWindow& w) {
         w->parts().controls.button(QStringLiteral("Bouton1"))->setEnabled(true);
     }},
    {"tray piece's button disabled",
     [](MainWindow& w) {
         w->parts().controls.button(QStringLiteral("Bouton2"))->setEnabled(false);
     }},
    {"stray square outside Minos",
     [](MainWindow& w) {
         // Placed on ClientArea but never entered in Minos, so only a search of the window itself
         // can find it.
         auto* stray = new TTeskShape(w->ClientArea);
         stray->show();
     }},
};

} // namespace

void Taking::invariantCheckCatchesABrokenGame_data() {
    QTest::addColumn<int>("fault");
    // The table carries the index and not the fault, as an int needs no registration with Qt's
    // type system.
    for (int i = 0; i < int(std::size(faults)); ++i)
        QTest::newRow(faults[i].name) << i;
}

void Taking::invariantCheckCatchesABrokenGame() {
    QFETCH(int, fault);
    MainWindow w;
    w.clickButton(paletteButtonName(1));
    w.drag(w.square(1), w.cellCentre(1, 1));
    w.clickButton(paletteButtonName(2));
    // The game has to pass before it is damaged; otherwise a violation found afterwards might not
    // come from the fault.
    CHECK_INVARIANTS(*w);

    faults[fault].apply(w);
    // Any violation will do; which one is reported is not checked.
    QVERIFY(!invariantViolations(*w).isEmpty());
}

QTEST_MAIN(Taking)
#include "taking.moc"
