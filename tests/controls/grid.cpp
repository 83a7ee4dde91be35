/*
 * Drives a TTeskGrille through its public calls and checks its cell geometry, hit testing, cell
 * states, mouse events and painted pixels. Tests of bare geometry and state use a grid whose
 * parent is never shown, while tests of painting or the mouse use Host, which puts the grid in a
 * visible window. A board goes in through configure, sizes first and then holes, and comes back
 * through onScreen and readBoard as text. Where a test calls settle or refresh decides what it
 * proves: a read before them shows immediate drawing, a read after them shows a repaint. Each test
 * builds its own grid, so none depends on another.
 */
#include "controls/TeskGrille.h"
#include "tests/support/PaintCounter.h"
#include "tests/support/WindowMouse.h"

#include <QEvent>
#include <QScreen>
#include <QTest>
#include <QWidget>

using namespace tesk;
using namespace tesk::test;

namespace tesk {
// Failure messages show rectangles as Left, Top - Right, Bottom.
char* toString(const Rect& r) {
    // QCOMPARE finds this overload through the namespace of Rect and frees the result with
    // delete[], so it must return a fresh heap copy, which QTest::toString provides.
    return QTest::toString(
        QStringLiteral("(%1, %2)-(%3, %4)").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom));
}
} // namespace tesk

namespace {

// Counts of rows and columns, then pixel sizes: L goes to SetLargeurCase and E to
// SetEpaisseurLigne. Cells repeat every L + E pixels, after a first line of E pixels.
struct Board {
    int lignes;
    int colonnes;
    int L;
    int E;
};

using Setter = void (*)(TTeskGrille&, int);
using Getter = int (*)(const TTeskGrille&);

// Cells repeat every 37 pixels, so cell (r, c) starts at x = (c - 1) * 37 + 2 and y = (r - 1) * 37
// + 2. The control measures 372 x 224, which still fits in Host's 400 x 240 window at offset (4,
// 4).
constexpr Board board6x10{6, 10, 35, 2};

void configure(TTeskGrille& grid, const Board& b) {
    grid.SetLignes(b.lignes);
    grid.SetColonnes(b.colonnes);
    grid.SetLargeurCase(b.L);
    grid.SetEpaisseurLigne(b.E);
}

// A board written as text, one string per row: '.' a board cell, 'o' a hole.
Board configure(TTeskGrille& grid, const QStringList& rows, int L, int E) {
    // The first row sets the number of columns, so no later row may be shorter than it. An empty
    // list gives a board of 0 x 0, because value(0) then returns an empty string.
    const Board b{int(rows.size()), int(rows.value(0).size()), L, E};
    // Sizes must come before holes: SetLignes and SetColonnes turn every cell of the board back
    // into a board cell, which would wipe out holes made earlier.
    configure(grid, b);
    // The grid counts cells from 1, since index 0 belongs to the ring around the board, while the
    // text counts from 0.
    for (int r = 1; r <= b.lignes; ++r)
        for (int c = 1; c <= b.colonnes; ++c)
            if (rows[r - 1][c - 1] == QLatin1Char('o'))
                grid.SupprimeCase(r, c);
    return b;
}

// A grid on a teal window of its own, so that whatever the grid leaves unpainted shows teal.
struct Host {
    // Must stay declared before grid, whose constructor receives it as parent. The window owns the
    // grid, so nothing here deletes it.
    QWidget window;
    TTeskGrille* grid;
    static constexpr QPoint origin{4, 4};

    Host() : grid(new TTeskGrille(&window)) {
        window.setAutoFillBackground(true);
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, toQColor(colours::teal));
        window.setPalette(pal);
        window.resize(400, 240);
        grid->move(origin);
    }

    void show() {
        window.show();
        // onScreen reads real screen pixels, so the window has to be exposed before a test looks
        // at it.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        settle();
    }

    // Lets every pending paint (and the repaint that follows the grid sizing itself) happen.
    static void settle() {
        // Painting can itself post further events, as when the grid takes its size during its
        // first paint, hence several passes instead of one.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // What the window shows now, read from the screen without asking anything to paint.
    QImage onScreen() { return window.screen()->grabWindow(window.winId()).toImage(); }
};

char pixelChar(QRgb p) {
    // Colours are matched exactly, so a blended or unexpected shade becomes '?' and makes the
    // comparison with the expected picture fail.
    switch (fromQColor(QColor(p))) {
    case colours::black:
        return '#';
    case colours::gray:
        return '.';
    case colours::teal:
        return ' ';
    case colours::red:
        return 'r';
    case colours::blue:
        return 'b';
    default:
        return '?';
    }
}

// The board read back from the screen, one character per crossing, line segment and cell,
// each sampled in its middle: '#' black, '.' gray, ' ' the window's teal, 'r' red, 'b' blue.
QStringList readBoard(const QImage& shot, const Board& b) {
    const int P = b.L + b.E;
    // Even k is a line or crossing, odd k a cell, and the integer divisions turn k into its index.
    // With L = 5 and E = 2, P is 7 and k = 0, 1, 2, 3 gives pixels 1, 4, 8, 11.
    const auto middle = [&](int k) {
        return k % 2 == 0 ? k / 2 * P + b.E / 2 : (k - 1) / 2 * P + b.E + b.L / 2;
    };
    QStringList rows;
    // A board of n cells has n + 1 lines, so each axis has 2n + 1 samples: 6 x 10 gives 13 strings
    // of 21 characters. The points are shifted by Host::origin because the shot covers the window,
    // not the grid alone.
    for (int y = 0; y <= 2 * b.lignes; ++y) {
        QString row;
        for (int x = 0; x <= 2 * b.colonnes; ++x)
            row += QLatin1Char(pixelChar(shot.pixel(Host::origin + QPoint(middle(x), middle(y)))));
        rows << row;
    }
    return rows;
}

// The character of cell (r, c) in what readBoard returns.
QChar cellOf(const QStringList& picture, int r, int c) {
    // Cells sit at the odd positions: cell (2, 9) is character 17 of string 3.
    return picture[2 * r - 1][2 * c - 1];
}

} // namespace

// Needed before these types can be used as test data columns with addColumn and QFETCH. The macro
// has to stand at global scope, after the types are defined.
Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(Rect)
Q_DECLARE_METATYPE(Setter)
Q_DECLARE_METATYPE(Getter)

class Grid : public QObject {
    Q_OBJECT
private slots:
    // QTest calls a slot ending in _data first, then runs the test of the same name once for each
    // row it added. Renaming one of a pair without the other separates the test from its rows.
    void geometryAndHitTesting_data();
    void geometryAndHitTesting();
    void settersRepaintOnlyOnChange_data();
    void settersRepaintOnlyOnChange();
    void sameSizeStillResetsEveryCellWithoutRepainting();
    void sizesOutsideTheTableAreRefused_data();
    void sizesOutsideTheTableAreRefused();
    void largestBoardKeepsItsRing();
    void leftReleaseOnACellFiresCellClick_data();
    void leftReleaseOnACellFiresCellClick();
    void leftDoubleClickClicksOnce();
    void paintDrawsTheOutlineOfTheBoard_data();
    void paintDrawsTheOutlineOfTheBoard();
    void paintCoversExactPixelRanges();
    void marksShowAtOnceAndRepaintInTheLastColour();
    void markShowsAtOnceWhileARepaintIsPending();
    void effaceUnpaintsMarksAtOnce();
};

void Grid::geometryAndHitTesting_data() {
    // CaseSousPoint(point) must give (ligne, colonne); for a cell found, RectCase gives its
    // interior (right and bottom excluded).
    QTest::addColumn<Board>("board");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<Rect>("interior");

    const Board b = board6x10;
    QTest::newRow("first cell") << b << QPoint(20, 20) << 1 << 1 << Rect{2, 2, 37, 37};
    QTest::newRow("first cell, top-left pixel")
        << b << QPoint(2, 2) << 1 << 1 << Rect{2, 2, 37, 37};
    // The hit test includes the right and bottom edges that RectCase excludes: the interior of
    // cell (1, 1) ends at pixel 36, yet pixel 37 is still found as column 1.
    QTest::newRow("first pixel of a line counts for the cell before")
        << b << QPoint(37, 20) << 1 << 1 << Rect{2, 2, 37, 37};
    // Row and column are looked up separately, so a point can have a valid row and column 0. Both
    // must be above 0 before a cell has been found.
    QTest::newRow("rest of a line is no column") << b << QPoint(38, 20) << 1 << 0 << Rect{};
    QTest::newRow("crossing") << b << QPoint(38, 38) << 0 << 0 << Rect{};
    QTest::newRow("outer line") << b << QPoint(1, 1) << 0 << 0 << Rect{};
    QTest::newRow("right of the board") << b << QPoint(500, 100) << 3 << 0 << Rect{};
    QTest::newRow("below the board") << b << QPoint(20, 300) << 0 << 1 << Rect{};
    QTest::newRow("left of the board") << b << QPoint(-5, 20) << 1 << 0 << Rect{};
    // Left is 8 * 37 + 2 = 298 and top is 1 * 37 + 2 = 39; adding 35 gives 333 and 74.
    QTest::newRow("row 2 column 9") << b << QPoint(315, 56) << 2 << 9 << Rect{298, 39, 333, 74};
    QTest::newRow("last cell") << b << QPoint(335, 187) << 6 << 10 << Rect{335, 187, 370, 222};
    QTest::newRow("last cell, far corner")
        << b << QPoint(370, 222) << 6 << 10 << Rect{335, 187, 370, 222};
    QTest::newRow("outer line of the last cell") << b << QPoint(371, 223) << 0 << 0 << Rect{};

    // With lines of 0 pixels, the included far edge of one cell is the first pixel of the next.
    // Pixel 10 fits columns 1 and 2, and column 2 wins; pixel 30 has no higher neighbour, so it
    // stays in column 3.
    const Board noLines{3, 3, 10, 0};
    QTest::newRow("no lines: first cell")
        << noLines << QPoint(0, 0) << 1 << 1 << Rect{0, 0, 10, 10};
    QTest::newRow("no lines: a shared pixel goes to the higher index")
        << noLines << QPoint(10, 20) << 3 << 2 << Rect{10, 20, 20, 30};
    QTest::newRow("no lines: last pixel")
        << noLines << QPoint(30, 30) << 3 << 3 << Rect{20, 20, 30, 30};

    const Board largest{20, 30, 22, 2};
    // Cells repeat every 24 pixels, so the last one starts at 29 * 24 + 2 = 698 and 19 * 24 + 2 =
    // 458. Point (719, 479) is its last interior pixel.
    QTest::newRow("20 x 30: last cell")
        << largest << QPoint(719, 479) << 20 << 30 << Rect{698, 458, 720, 480};
    const Board thin{9, 16, 23, 1};
    QTest::newRow("9 x 16: middle")
        << thin << QPoint(200, 100) << 5 << 9 << Rect{193, 97, 216, 120};
}

void Grid::geometryAndHitTesting() {
    QFETCH(Board, board);
    QFETCH(QPoint, point);
    QFETCH(int, ligne);
    QFETCH(int, colonne);
    QFETCH(Rect, interior);

    QWidget parent;
    TTeskGrille grid(&parent);
    configure(grid, board);
    // Starting from -1 shows that CaseSousPoint really writes 0 when it finds nothing, and does
    // not leave the arguments as they were.
    int foundLigne = -1, foundColonne = -1;
    grid.CaseSousPoint(point.x(), point.y(), foundLigne, foundColonne);
    QCOMPARE(foundLigne, ligne);
    QCOMPARE(foundColonne, colonne);
    // The rows without a cell carry an empty Rect only to fill the column; it is never compared.
    if (ligne > 0 && colonne > 0)
        QCOMPARE(grid.RectCase(ligne, colonne), interior);
}

void Grid::settersRepaintOnlyOnChange_data() {
    QTest::addColumn<Setter>("set");
    QTest::addColumn<Getter>("get");
    // Must equal what the grid holds after the test's Board{3, 3, 5, 2}. The two colours are not
    // set there, so gray and black have to match the control's defaults. Colours travel as int so
    // that one Setter and one Getter type serve all rows.
    QTest::addColumn<int>("same");
    QTest::addColumn<int>("changed");

    // clang-format off
    QTest::newRow("ColorCell")
        << Setter([](TTeskGrille& g, int v) { g.SetColorCell(Colour(v)); })
        << Getter([](const TTeskGrille& g) { return int(g.ColorCell()); })
        << int(colours::gray) << int(colours::red);
    QTest::newRow("ColorContour")
        << Setter([](TTeskGrille& g, int v) { g.SetColorContour(Colour(v)); })
        << Getter([](const TTeskGrille& g) { return int(g.ColorContour()); })
        << int(colours::black) << int(colours::blue);
    QTest::newRow("LargeurCase")
        << Setter([](TTeskGrille& g, int v) { g.SetLargeurCase(v); })
        << Getter([](const TTeskGrille& g) { return g.LargeurCase(); }) << 5 << 6;
    QTest::newRow("EpaisseurLigne")
        << Setter([](TTeskGrille& g, int v) { g.SetEpaisseurLigne(v); })
        << Getter([](const TTeskGrille& g) { return g.EpaisseurLigne(); }) << 2 << 3;
    QTest::newRow("Lignes")
        << Setter([](TTeskGrille& g, int v) { g.SetLignes(v); })
        << Getter([](const TTeskGrille& g) { return g.Lignes(); }) << 3 << 4;
    QTest::newRow("Colonnes")
        << Setter([](TTeskGrille& g, int v) { g.SetColonnes(v); })
        << Getter([](const TTeskGrille& g) { return g.Colonnes(); }) << 3 << 4;
    // clang-format on
}

void Grid::settersRepaintOnlyOnChange() {
    QFETCH(Setter, set);
    QFETCH(Getter, get);
    QFETCH(int, same);
    QFETCH(int, changed);

    Host h;
    configure(*h.grid, Board{3, 3, 5, 2});
    h.show();
    // The counter goes in after show has settled, so the paints of the first display are not
    // counted.
    PaintCounter counter;
    h.grid->installEventFilter(&counter);

    set(*h.grid, same);
    Host::settle();
    // Checked before the changed value is set, since the counter is not reset in between.
    QCOMPARE(counter.paints, 0);
    QCOMPARE(get(*h.grid), same);

    set(*h.grid, changed);
    Host::settle();
    // Only asks for at least one paint, because the number of paints events are merged into is not
    // part of the rule.
    QVERIFY(counter.paints > 0);
    QCOMPARE(get(*h.grid), changed);
}

void Grid::sameSizeStillResetsEveryCellWithoutRepainting() {
    Host h;
    const Board b = configure(*h.grid, {"...", "...", "..."}, 5, 2);
    h.show();
    // The mark gives the reset something to clear both in the state and on screen; the hole
    // changes the state only.
    h.grid->MarqueCase(1, 1, colours::red);
    h.grid->SupprimeCase(2, 2);
    // A hole is not painted until the next repaint.
    QCOMPARE(cellOf(readBoard(h.onScreen(), b), 2, 2), QLatin1Char('.'));

    PaintCounter counter;
    h.grid->installEventFilter(&counter);
    // Both values equal the current ones. The setters still reset the cells, but ask for no
    // repaint.
    h.grid->SetLignes(3);
    h.grid->SetColonnes(3);
    Host::settle();
    QCOMPARE(counter.paints, 0);
    // Runs from 0 to 4 on a 3 x 3 board to include the ring, one cell wide on every side, whose
    // cells must stay holes after the reset.
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 4; ++c) {
            const bool ring = r == 0 || r == 4 || c == 0 || c == 4;
            QCOMPARE(h.grid->cellState(r, c), ring ? TTeskGrille::Hole : TTeskGrille::BoardCell);
        }
    // The screen keeps the old mark until something repaints the grid.
    QCOMPARE(cellOf(readBoard(h.onScreen(), b), 1, 1), QLatin1Char('r'));
    // refresh paints before it returns: the screen is read right after it, with no events
    // processed in between.
    h.grid->refresh();
    QCOMPARE(cellOf(readBoard(h.onScreen(), b), 1, 1), QLatin1Char('.'));
}

void Grid::sizesOutsideTheTableAreRefused_data() {
    QTest::addColumn<Setter>("set");
    QTest::addColumn<int>("value");

    const Setter lignes = [](TTeskGrille& g, int v) { g.SetLignes(v); };
    const Setter colonnes = [](TTeskGrille& g, int v) { g.SetColonnes(v); };
    // These values lie just outside the accepted range or far beyond it; 99 is still accepted, as
    // largestBoardKeepsItsRing checks.
    QTest::newRow("Lignes -1") << lignes << -1;
    QTest::newRow("Lignes 100") << lignes << 100;
    QTest::newRow("Lignes 1000") << lignes << 1000;
    QTest::newRow("Colonnes -1") << colonnes << -1;
    QTest::newRow("Colonnes 100") << colonnes << 100;
}

void Grid::sizesOutsideTheTableAreRefused() {
    QFETCH(Setter, set);
    QFETCH(int, value);

    QWidget parent;
    TTeskGrille grid(&parent);
    configure(grid, Board{4, 5, 5, 2});
    // The hole serves as a witness: a setter that reset the cells before refusing the value would
    // turn it back into a board cell.
    grid.SupprimeCase(2, 2);
    set(grid, value);
    QCOMPARE(grid.Lignes(), 4);
    QCOMPARE(grid.Colonnes(), 5);
    // Nothing was reset either.
    QCOMPARE(grid.cellState(2, 2), TTeskGrille::Hole);
}

void Grid::largestBoardKeepsItsRing() {
    QWidget parent;
    TTeskGrille grid(&parent);
    // With 99 rows and columns the ring lies at index 100, so the cell table must reach that far.
    configure(grid, Board{99, 99, 5, 2});
    QCOMPARE(grid.Lignes(), 99);
    QCOMPARE(grid.Colonnes(), 99);
    QCOMPARE(grid.cellState(99, 99), TTeskGrille::BoardCell);
    QCOMPARE(grid.cellState(100, 99), TTeskGrille::Hole);
    QCOMPARE(grid.cellState(99, 100), TTeskGrille::Hole);
    QCOMPARE(grid.cellState(0, 0), TTeskGrille::Hole);
    // Rendered before it was ever shown, the control comes out at the size of its board.
    const QImage surface = grid.renderedSurface();
    // 100 lines of 2 pixels and 99 cells of 5 make 695 pixels each way. renderedSurface has to be
    // called first, since it is what gives the control this size.
    QCOMPARE(grid.size(), QSize(100 * 2 + 99 * 5, 100 * 2 + 99 * 5));
    QCOMPARE(surface.size(), grid.size());
    // Pixel 694 is the second pixel of the last outer line, so it is black.
    QCOMPARE(surface.pixel(grid.width() - 1, grid.height() - 1), qRgb(0, 0, 0));
    // Pixel 692 is the last one of cell (99, 99), just before that line, so it has the cell
    // colour.
    QCOMPARE(surface.pixel(grid.width() - 3, grid.height() - 3), qRgb(128, 128, 128));
}

void Grid::leftReleaseOnACellFiresCellClick_data() {
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("stateOf2x9");
    QTest::addColumn<QStringList>("fired");

    // The order counts as well as the names: OnCellClick comes last, after the general click and
    // release events.
    const QStringList cell2x9{"OnClick", "OnMouseUp", "OnCellClick 2 9"};
    const QStringList noCell{"OnClick", "OnMouseUp"};
    const QPoint at2x9(315, 56);
    const Qt::MouseButton left = Qt::LeftButton;
    const int board = TTeskGrille::BoardCell;

    QTest::newRow("row 2 column 9") << at2x9 << at2x9 << left << board << cell2x9;
    QTest::newRow("a hole fires like any cell")
        << at2x9 << at2x9 << left << TTeskGrille::Hole << cell2x9;
    QTest::newRow("a marked cell fires like any cell")
        << at2x9 << at2x9 << left << TTeskGrille::Marked << cell2x9;
    QTest::newRow("top-left interior pixel")
        << QPoint(2, 2) << QPoint(2, 2) << left << board
        << QStringList{"OnClick", "OnMouseUp", "OnCellClick 1 1"};
    QTest::newRow("bottom-right interior pixel")
        << QPoint(36, 36) << QPoint(36, 36) << left << board
        << QStringList{"OnClick", "OnMouseUp", "OnCellClick 1 1"};
    QTest::newRow("last cell") << QPoint(369, 221) << QPoint(369, 221) << left << board
                               << QStringList{"OnClick", "OnMouseUp", "OnCellClick 6 10"};
    // The click is stricter than CaseSousPoint, which still gives cell (1, 1) for this pixel. Only
    // interior pixels, here 2 to 36, fire OnCellClick.
    QTest::newRow("first pixel of a line")
        << QPoint(37, 20) << QPoint(37, 20) << left << board << noCell;
    QTest::newRow("grid line") << QPoint(38, 20) << QPoint(38, 20) << left << board << noCell;
    QTest::newRow("outer corner") << QPoint(0, 0) << QPoint(0, 0) << left << board << noCell;
    QTest::newRow("the release decides the cell")
        << QPoint(20, 20) << at2x9 << left << board << cell2x9;
    // The grid is 372 pixels wide, so x = 380 lies beyond it. The release is still reported, but
    // it makes no click and no cell click.
    QTest::newRow("release outside the control")
        << QPoint(20, 20) << QPoint(380, 20) << left << board << QStringList{"OnMouseUp"};
    QTest::newRow("right button") << at2x9 << at2x9 << Qt::RightButton << board
                                  << QStringList{"OnMouseUp"};
}

void Grid::leftReleaseOnACellFiresCellClick() {
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, stateOf2x9);
    QFETCH(QStringList, fired);

    Host h;
    configure(*h.grid, board6x10);
    if (stateOf2x9 == TTeskGrille::Hole)
        h.grid->SupprimeCase(2, 9);
    h.show();
    if (stateOf2x9 == TTeskGrille::Marked)
        h.grid->MarqueCase(2, 9, colours::red);
    // Confirms that the setup produced the wanted state, so a row about a hole or a mark cannot
    // pass on an ordinary cell.
    QCOMPARE(h.grid->cellState(2, 9), stateOf2x9);

    QStringList log;
    h.grid->OnClick = [&](WindowlessControl*) { log << QStringLiteral("OnClick"); };
    h.grid->OnMouseUp = [&](WindowlessControl*, Qt::MouseButton, Qt::KeyboardModifiers, bool, int,
                            int) { log << QStringLiteral("OnMouseUp"); };
    // The three handlers write to one log, so a single comparison checks which events fired, how
    // often and in what order.
    h.grid->OnCellClick = [&](int Ligne, int Colonne) {
        log << QStringLiteral("OnCellClick %1 %2").arg(Ligne).arg(Colonne);
    };
    QTest::mousePress(h.grid, button, {}, press);
    QTest::mouseRelease(h.grid, button, {}, release);
    QCOMPARE(log, fired);
}

// Only the first press of a double-click makes a click; each release still clicks its cell.
void Grid::leftDoubleClickClicksOnce() {
    Host h;
    configure(*h.grid, board6x10);
    h.show();
    QStringList log;
    h.grid->OnClick = [&](WindowlessControl*) { log << QStringLiteral("OnClick"); };
    h.grid->OnDblClick = [&](WindowlessControl*) { log << QStringLiteral("OnDblClick"); };
    h.grid->OnCellClick = [&](int Ligne, int Colonne) {
        log << QStringLiteral("OnCellClick %1 %2").arg(Ligne).arg(Colonne);
    };
    WindowMouse(h.grid).doubleClick(QPoint(315, 56), Qt::LeftButton);
    // The four entries follow press and release, then second press and release. OnMouseUp has no
    // handler here, so it leaves no entry. The extra parentheses keep the macro from splitting the
    // list at its commas.
    QCOMPARE(log, (QStringList{"OnClick", "OnCellClick 2 9", "OnDblClick", "OnCellClick 2 9"}));
}

void Grid::paintDrawsTheOutlineOfTheBoard_data() {
    // The board as text ('.' a cell, 'o' a hole; none: a control nobody configured), and what
    // the screen shows: one character per crossing, segment and cell, '#' a line, '.' a cell,
    // ' ' the window behind.
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<int>("L");
    QTest::addColumn<int>("E");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("picture");

    const QStringList full3x3{
        "#######", //
        "#.#.#.#", //
        "#######", //
        "#.#.#.#", //
        "#######", //
        "#.#.#.#", //
        "#######",
    };
    // The empty list leaves the grid unconfigured, so 30 and 3 must match its defaults: 4 * 3 + 3
    // * 30 = 102.
    QTest::newRow("untouched control: full 3 x 3 board")
        << QStringList{} << 30 << 3 << QSize(102, 102) << full3x3;
    QTest::newRow("6 x 10 sizes itself at its first paint")
        << QStringList(6, "..........") << 35 << 2 << QSize(372, 224)
        << QStringList{
               "#####################", "#.#.#.#.#.#.#.#.#.#.#", "#####################",
               "#.#.#.#.#.#.#.#.#.#.#", "#####################", "#.#.#.#.#.#.#.#.#.#.#",
               "#####################", "#.#.#.#.#.#.#.#.#.#.#", "#####################",
               "#.#.#.#.#.#.#.#.#.#.#", "#####################", "#.#.#.#.#.#.#.#.#.#.#",
               "#####################",
           };
    // A segment is drawn when at least one of the cells beside it is not a hole. All four
    // neighbours of this hole are board cells, so its frame is complete.
    QTest::newRow("inner hole framed by its neighbours' lines")
        << QStringList{"...", ".o.", "..."} << 5 << 2 << QSize(23, 23)
        << QStringList{
               "#######", //
               "#.#.#.#", //
               "#######", //
               "#.# #.#", //
               "#######", //
               "#.#.#.#", //
               "#######",
           };
    // Beyond the edge lies only the ring, which counts as holes, so the top segment has no board
    // cell on either side and stays open. The crossings at its ends still touch cells (1, 1) and
    // (1, 3) and are drawn.
    QTest::newRow("edge hole: a notch with no outer line")
        << QStringList{".o.", "...", "..."} << 5 << 2 << QSize(23, 23)
        << QStringList{
               "### ###", //
               "#.# #.#", //
               "#######", //
               "#.#.#.#", //
               "#######", //
               "#.#.#.#", //
               "#######",
           };
    // The segment between the two holes is open, while the lines above and below them belong to
    // the neighbouring rows.
    QTest::newRow("two adjacent holes: no segment between them")
        << QStringList{"....", ".oo.", "...."} << 5 << 2 << QSize(30, 23)
        << QStringList{
               "#########", //
               "#.#.#.#.#", //
               "#########", //
               "#.#   #.#", //
               "#########", //
               "#.#.#.#.#", //
               "#########",
           };
    QTest::newRow("shaped board: corners cut off")
        << QStringList{"o.o", "...", "o.o"} << 5 << 2 << QSize(23, 23)
        << QStringList{
               "  ###  ", //
               "  #.#  ", //
               "#######", //
               "#.#.#.#", //
               "#######", //
               "  #.#  ", //
               "  ###  ",
           };
    // Holes still count towards the size: 3 * 2 + 2 * 5 = 16 pixels each way, although the window
    // shows through everywhere.
    QTest::newRow("every cell a hole: nothing drawn")
        << QStringList{"oo", "oo"} << 5 << 2 << QSize(16, 16)
        << QStringList{"     ", "     ", "     ", "     ", "     "};
}

void Grid::paintDrawsTheOutlineOfTheBoard() {
    QFETCH(QStringList, board);
    QFETCH(int, L);
    QFETCH(int, E);
    QFETCH(QSize, size);
    QFETCH(QStringList, picture);

    Host h;
    // Describes the unconfigured grid for readBoard. configure is skipped for the empty list,
    // since it would set the board to 0 x 0.
    Board b{3, 3, L, E};
    if (!board.isEmpty())
        b = configure(*h.grid, board, L, E);
    h.show();
    QCOMPARE(h.grid->size(), size);
    QCOMPARE(readBoard(h.onScreen(), b), picture);
}

void Grid::paintCoversExactPixelRanges() {
    // Every pixel of a 1 x 2 board with cells of 3 and lines of 2 pixels, its right cell a hole.
    Host h;
    configure(*h.grid, {".o"}, 3, 2);
    h.show();
    const QStringList expected{
        "#######     ", //
        "#######     ", //
        "##...##     ", //
        "##...##     ", //
        "##...##     ", //
        "#######     ", //
        "#######     ",
    };
    // Two cells of 3 and three lines of 2 make 12 pixels across; one cell and two lines make 7
    // down.
    QCOMPARE(h.grid->size(), QSize(12, 7));
    const QImage shot = h.onScreen();
    QStringList seen;
    // readBoard samples only the middle of each part, so an edge off by one pixel could escape it.
    // Here the left cell must fill x = 2 to 4, its right line x = 5 and 6, and teal must start at
    // x = 7.
    for (int y = 0; y < 7; ++y) {
        QString row;
        for (int x = 0; x < 12; ++x)
            row += QLatin1Char(pixelChar(shot.pixel(Host::origin + QPoint(x, y))));
        seen << row;
    }
    QCOMPARE(seen, expected);
}

void Grid::marksShowAtOnceAndRepaintInTheLastColour() {
    Host h;
    configure(*h.grid, board6x10);
    h.show();

    // No event is processed between the calls and the reads: the marks are on screen at once.
    h.grid->MarqueCase(2, 9, colours::red);
    QCOMPARE(cellOf(readBoard(h.onScreen(), board6x10), 2, 9), QLatin1Char('r'));
    h.grid->MarqueCase(5, 3, colours::blue);
    QStringList seen = readBoard(h.onScreen(), board6x10);
    // Drawn without a full repaint, the first mark keeps its own colour for now.
    QCOMPARE(cellOf(seen, 2, 9), QLatin1Char('r'));
    QCOMPARE(cellOf(seen, 5, 3), QLatin1Char('b'));
    QCOMPARE(h.grid->cellState(2, 9), TTeskGrille::Marked);
    QCOMPARE(h.grid->cellState(5, 3), TTeskGrille::Marked);
    // The grid keeps a single mark colour, the last one given to MarqueCase. That is why the
    // refresh below turns the earlier red mark blue as well.
    QCOMPARE(h.grid->CouleurMarque(), colours::blue);

    h.grid->refresh();
    seen = readBoard(h.onScreen(), board6x10);
    QCOMPARE(cellOf(seen, 2, 9), QLatin1Char('b'));
    QCOMPARE(cellOf(seen, 5, 3), QLatin1Char('b'));
    QCOMPARE(cellOf(seen, 2, 10), QLatin1Char('.'));
    // String 3 is the cell row of row 2, and its character 17 is column 9. The rest of the row
    // shows that the repaint changed no other cell.
    QCOMPARE(seen[3], QStringLiteral("#.#.#.#.#.#.#.#.#b#.#"));
}

void Grid::markShowsAtOnceWhileARepaintIsPending() {
    Host h;
    configure(*h.grid, board6x10);
    h.show();
    h.grid->SetColorContour(colours::blue); // asks for a repaint that has not come yet
    h.grid->MarqueCase(2, 9, colours::red);
    QCOMPARE(cellOf(readBoard(h.onScreen(), board6x10), 2, 9), QLatin1Char('r'));

    // The repaint asked for still comes, and keeps the mark.
    Host::settle();
    const QStringList seen = readBoard(h.onScreen(), board6x10);
    // The b's here are contour lines in their new colour, and the r is the mark at column 9, which
    // the full repaint has drawn again.
    QCOMPARE(seen[3], QStringLiteral("b.b.b.b.b.b.b.b.brb.b"));
    // String 0 is the top outer line, which must have changed colour over its whole length.
    QCOMPARE(seen[0].count(QLatin1Char('b')), seen[0].size());
}

void Grid::effaceUnpaintsMarksAtOnce() {
    Host h;
    const Board b = configure(*h.grid, {"...", ".o.", "..."}, 5, 2);
    h.show();
    // Two marks of different colours, so that Efface has to unpaint more than the last one.
    h.grid->MarqueCase(1, 1, colours::red);
    h.grid->MarqueCase(3, 3, colours::blue);

    h.grid->Efface();
    // Read before any event is processed, so the gray cells come from Efface itself and not from a
    // later repaint.
    const QStringList atOnce = readBoard(h.onScreen(), b);
    QCOMPARE(cellOf(atOnce, 1, 1), QLatin1Char('.'));
    QCOMPARE(cellOf(atOnce, 3, 3), QLatin1Char('.'));
    // Efface asks for no repaint: the former hole stays open.
    Host::settle();
    const QStringList formerHoleStillOpen{
        "#######", //
        "#.#.#.#", //
        "#######", //
        "#.# #.#", //
        "#######", //
        "#.#.#.#", //
        "#######",
    };
    QCOMPARE(readBoard(h.onScreen(), b), formerHoleStillOpen);
    // The states are already reset, including the former hole at (2, 2), while the screen still
    // shows it open. State and picture agree again only after a repaint.
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 4; ++c) {
            const bool ring = r == 0 || r == 4 || c == 0 || c == 4;
            QCOMPARE(h.grid->cellState(r, c), ring ? TTeskGrille::Hole : TTeskGrille::BoardCell);
        }

    // The former hole is a board cell again from the next repaint on.
    h.grid->refresh();
    QCOMPARE(cellOf(readBoard(h.onScreen(), b), 2, 2), QLatin1Char('.'));
}

// Grid uses Q_OBJECT inside a .cpp file, so its moc output has to be included here, after the
// class is complete.
QTEST_MAIN(Grid)
#include "grid.moc"
