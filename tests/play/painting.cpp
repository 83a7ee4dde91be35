#include "controls/TeskGrille.h"
#include "looks/PuzzleLooks.h"
#include "model/Puzzles.h"
#include "platform/Colour.h"
#include "platform/StatusBar.h"
#include "tests/support/MainWindow.h"

#include <QFrame>
#include <QRegion>
#include <QScreen>
#include <QTest>

using namespace tesk;
using namespace tesk::test;

namespace {

constexpr QRgb teal = qRgb(0, 128, 128); // the window's background
constexpr QRgb gray = qRgb(128, 128, 128);
constexpr QRgb black = qRgb(0, 0, 0);
// Never pixels of the screen, which is opaque.
constexpr QRgb mixed = qRgba(0, 0, 0, 0);
constexpr QRgb hidden = qRgba(255, 255, 255, 0);

const char* colourName(QRgb c) {
    switch (c) {
    case teal:
        return "teal";
    case gray:
        return "gray";
    case black:
        return "black";
    case mixed:
        return "mixed colours";
    default:
        return "another colour";
    }
}

// What the screen shows of the grid, as the platform last drew it, in the grid's own pixels.
// The panels stay above the grid (the U and P outlines reach under the palette with their
// empty top row), so the points they cover are left out.
struct Screen {
    QImage image;
    QPoint origin; // the grid's top-left corner in the image
    QRegion covered;

    explicit Screen(MainWindow& w) {
        const QPoint client = w->ClientArea->mapTo(w.main.get(), QPoint(0, 0));
        image = w->screen()->grabWindow(w->winId()).toImage();
        origin = client + w->Grille->pos();
        for (const QWidget* panel :
             std::initializer_list<const QWidget*>{w->Panel1, w->Panel2, w->StatusBar2})
            if (panel->isVisible())
                covered += panel->geometry().translated(-w->Grille->pos());
    }
    QRgb at(int x, int y) const {
        if (covered.contains(QPoint(x, y)))
            return hidden;
        return image.pixel(origin + QPoint(x, y)) | ~RGB_MASK;
    }
    // The colour that fills the whole visible interior of a cell; mixed when it is not one
    // colour.
    QRgb cell(const TTeskGrille& g, int r, int c) const {
        const Rect R = g.RectCase(r, c);
        QRgb shown = hidden;
        for (int y = R.Top; y < R.Bottom; ++y)
            for (int x = R.Left; x < R.Right; ++x) {
                const QRgb p = at(x, y);
                if (shown == hidden)
                    shown = p;
                else if (p != hidden && p != shown)
                    return mixed;
            }
        return shown;
    }
};

QByteArray where(const char* what, int r, int c) {
    return QStringLiteral("%1 (%2, %3)").arg(QLatin1String(what)).arg(r).arg(c).toLatin1();
}

// Every cell of the board shows its state (a hole the background, a board cell gray, a mark
// black), and a grid line or crossing is drawn exactly where it touches a cell that is not a
// hole.
void checkDrawing(MainWindow& w) {
    const Screen screen(w);
    const TTeskGrille& g = *w->Grille;
    const int P = g.LargeurCase() + g.EpaisseurLigne();
    const int middle = g.EpaisseurLigne() + g.LargeurCase() / 2;
    const auto open = [&g](int r, int c) { return g.cellState(r, c) != TTeskGrille::Hole; };
    const auto line = [&](QPoint p, bool drawn) {
        const QRgb shown = screen.at(p.x(), p.y());
        return shown == hidden || shown == (drawn ? black : teal);
    };

    for (int r = 1; r <= g.Lignes(); ++r)
        for (int c = 1; c <= g.Colonnes(); ++c) {
            const int state = g.cellState(r, c);
            const QRgb expected = state == TTeskGrille::Hole     ? teal
                                  : state == TTeskGrille::Marked ? black
                                                                 : gray;
            const QRgb shown = screen.cell(g, r, c);
            QVERIFY2(shown == expected || shown == hidden,
                     where(colourName(shown), r, c).prepend("cell shows ").constData());
        }
    for (int r = 1; r <= g.Lignes(); ++r)
        for (int i = 0; i <= g.Colonnes(); ++i)
            QVERIFY2(line({i * P, (r - 1) * P + middle}, open(r, i) || open(r, i + 1)),
                     where("vertical line left of", r, i + 1).constData());
    for (int c = 1; c <= g.Colonnes(); ++c)
        for (int a = 0; a <= g.Lignes(); ++a)
            QVERIFY2(line({(c - 1) * P + middle, a * P}, open(a, c) || open(a + 1, c)),
                     where("horizontal line above", a + 1, c).constData());
    for (int a = 0; a <= g.Lignes(); ++a)
        for (int i = 0; i <= g.Colonnes(); ++i)
            QVERIFY2(line({i * P, a * P},
                          open(a, i) || open(a, i + 1) || open(a + 1, i) || open(a + 1, i + 1)),
                     where("crossing above and left of", a + 1, i + 1).constData());
}

// The middle of the line segment on the given side of a cell, in grid pixels.
QPoint side(const TTeskGrille& g, int r, int c, char which) {
    const Rect R = g.RectCase(r, c);
    const int midX = (R.Left + R.Right) / 2, midY = (R.Top + R.Bottom) / 2;
    switch (which) {
    case 'L':
        return {R.Left - 1, midY};
    case 'R':
        return {R.Right, midY};
    case 'T':
        return {midX, R.Top - 1};
    default:
        return {midX, R.Bottom};
    }
}

// Lets the platform paint what is due. A board of another size takes two passes: the grid sizes
// itself as it paints, and the new size paints once more.
void paintPasses(int passes) {
    for (int i = 0; i < passes; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class Painting : public QObject {
    Q_OBJECT
private slots:
    void boardsAreDrawnCellByCell_data();
    void boardsAreDrawnCellByCell();
    void holesShowTheBackgroundFramedByTheirNeighbours();
    void anOuterNotchHasNoLineAlongItsOuterSide();
    void theNewBoardShowsAtOnceAfterAnother_data();
    void theNewBoardShowsAtOnceAfterAnother();
    void shapedBoardsShowAtOnce_data();
    void shapedBoardsShowAtOnce();
};

void Painting::boardsAreDrawnCellByCell_data() {
    QTest::addColumn<QString>("item");
    for (const char* item :
         {"N6x10",       "N5x6",        "N8x8",        "N8x82",       "N8x83",
          "N8x84",       "UPentamino1", "LPentamino1", "NPentamino1", "IPentamino1",
          "Xpentamino1", "WPentamino1", "Carre1",      "N7x11",       "Ellipse1",
          "Circle1",     "Cross1",      "Cross2",      "Cross3",      "Triangle1"})
        QTest::newRow(item) << QString::fromLatin1(item);
}

void Painting::boardsAreDrawnCellByCell() {
    QFETCH(QString, item);
    MainWindow w;
    w.triggerItem(item);
    paintPasses(2);
    checkDrawing(w);
}

void Painting::holesShowTheBackgroundFramedByTheirNeighbours() {
    MainWindow w;
    w.triggerItem(QStringLiteral("Cross2"));
    paintPasses(2);
    {
        const Screen screen(w);
        const TTeskGrille& g = *w->Grille;
        QCOMPARE(screen.cell(g, 6, 6), teal);
        QCOMPARE(screen.cell(g, 6, 5), gray);
        for (const char* s : {"L", "R", "T", "B"})
            QVERIFY2(screen.at(side(g, 6, 6, *s).x(), side(g, 6, 6, *s).y()) == black, s);
    }

    // The triangle's 2 x 2 hole: no line between its four cells, nor at its centre crossing.
    w.triggerItem(QStringLiteral("Triangle1"));
    paintPasses(2);
    const Screen screen(w);
    const TTeskGrille& g = *w->Grille;
    for (auto [r, c] : {std::pair(6, 8), std::pair(6, 9), std::pair(7, 8), std::pair(7, 9)})
        QCOMPARE(screen.cell(g, r, c), teal);
    QCOMPARE(screen.at(side(g, 6, 8, 'R').x(), side(g, 6, 8, 'R').y()), teal);
    QCOMPARE(screen.at(side(g, 6, 8, 'B').x(), side(g, 6, 8, 'B').y()), teal);
    const Rect corner = g.RectCase(6, 8);
    QCOMPARE(screen.at(corner.Right, corner.Bottom), teal);
    QCOMPARE(screen.at(side(g, 6, 8, 'T').x(), side(g, 6, 8, 'T').y()), black);
    QCOMPARE(screen.at(side(g, 7, 9, 'B').x(), side(g, 7, 9, 'B').y()), black);
}

void Painting::anOuterNotchHasNoLineAlongItsOuterSide() {
    // "Cross (3)": (4,1) and (4,2) are cut out of the left edge of the cross's arm, (5,1) is not.
    MainWindow w;
    w.triggerItem(QStringLiteral("Cross3"));
    paintPasses(2);
    const Screen screen(w);
    const TTeskGrille& g = *w->Grille;
    const auto pixel = [&](int r, int c, char s) {
        const QPoint p = side(g, r, c, s);
        return screen.at(p.x(), p.y());
    };
    QCOMPARE(pixel(4, 1, 'L'), teal);
    QCOMPARE(pixel(4, 1, 'T'), teal);
    QCOMPARE(pixel(4, 1, 'R'), teal);
    QCOMPARE(pixel(4, 2, 'R'), black);
    QCOMPARE(pixel(4, 1, 'B'), black);
    QCOMPARE(pixel(5, 1, 'L'), black);
    QCOMPARE(screen.cell(g, 4, 1), teal);
}

void Painting::theNewBoardShowsAtOnceAfterAnother_data() {
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("passes");
    // "Square" and the 8 x 8 boards share size and place: nothing about the grid changes but
    // its cells, and the centre holes must turn gray at the first paint.
    // clang-format off
    QTest::newRow("Square, then 8 x 8 (1)")    << "Carre1"    << "N8x8"   << 1;
    QTest::newRow("8 x 8 (3), then Square")    << "N8x83"     << "Carre1" << 1;
    QTest::newRow("Cross (3), then 5 x 6 (1)") << "Cross3"    << "N5x6"   << 2;
    QTest::newRow("Triangle, then 8 x 8 (3)")  << "Triangle1" << "N8x83"  << 2;
    // The shaped boards repaint at once, at their new size: no pass at all.
    QTest::newRow("Square, then Cross (2)")    << "Carre1"    << "Cross2" << 0;
    // clang-format on
}

void Painting::theNewBoardShowsAtOnceAfterAnother() {
    QFETCH(QString, previous);
    QFETCH(QString, item);
    QFETCH(int, passes);
    MainWindow w;
    w.triggerItem(previous);
    paintPasses(2);
    const QRect before = w->Grille->geometry();
    w.triggerItem(item);
    paintPasses(passes);
    checkDrawing(w);
    if (QTest::currentTestFailed())
        return;

    // What the previous board covered beyond the new one shows the background again.
    const QImage image = w->screen()->grabWindow(w->winId()).toImage();
    const QPoint client = w->ClientArea->mapTo(w.main.get(), QPoint(0, 0));
    const QRect now = w->Grille->geometry();
    for (int y = before.top(); y <= before.bottom(); ++y)
        for (int x = before.left(); x <= before.right(); ++x)
            if (!now.contains(x, y))
                QVERIFY2((image.pixel(client + QPoint(x, y)) | ~RGB_MASK) == teal,
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
}

// Every board of the Triplication and Miscellaneous menus is drawn in full before the
// command returns, over the board the window starts with.
void Painting::shapedBoardsShowAtOnce_data() {
    QTest::addColumn<QString>("item");
    for (int i = 0; i < int(puzzleCatalogue.size()); ++i)
        if (puzzleLooks[std::size_t(i)].menu != PuzzlesMenu)
            QTest::newRow(startCaption(i))
                << QString::fromLatin1(puzzleCatalogue[std::size_t(i)].item);
}

void Painting::shapedBoardsShowAtOnce() {
    QFETCH(QString, item);
    MainWindow w;
    paintPasses(2);
    w.triggerItem(item);
    checkDrawing(w);
}

QTEST_MAIN(Painting)
#include "painting.moc"
