/*
 * Checks what a freshly started main window shows, from its menu tree and tool buttons to the
 * drawn board and the About box. Each test builds its own MainWindow, so a change made in one test
 * cannot reach the next, and a test with data rows builds a new window per row. Structure and
 * state are read from the widgets' properties. Colours are mostly read from pixels, taken off the
 * screen by onScreen for the main window and rendered by grab() for the About box. The pixel
 * positions assume that one image pixel is one widget unit.
 */
#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "platform/StatusBar.h"
#include "tests/support/MainWindow.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

using namespace tesk;
using namespace tesk::test;

namespace {

// The menu tree as the player finds it, item by item in menu order: name, caption in brackets
// (blanks matter), then shortcut, tick, disabled and hidden where they apply.
QStringList describeMenu(const QList<QAction*>& actions, int depth) {
    // The walk is depth first: an item's own line goes in before the lines of its submenu, which a
    // recursive call returns indented two blanks deeper. Anglais1, inside Language1 inside
    // Options1, is at depth 2 and so starts with four blanks.
    QStringList lines;
    for (QAction* a : actions) {
        QString line = QString(2 * depth, QLatin1Char(' ')) + a->objectName();
        if (a->isSeparator())
            line += QStringLiteral(" -");
        else
            line += QStringLiteral(" [%1]").arg(a->text());
        // PortableText spells a shortcut the same way on any platform and in any language, so
        // "Ctrl+N" can be compared literally.
        if (!a->shortcut().isEmpty())
            line += QLatin1Char(' ') + a->shortcut().toString(QKeySequence::PortableText);
        // The state words follow both forms of line, because a separator can carry them too: N7
        // reads "- hidden".
        if (a->isChecked())
            line += QStringLiteral(" ticked");
        // A hidden item cannot be chosen anyway; Qt reports it disabled too.
        if (!a->isVisible())
            line += QStringLiteral(" hidden");
        else if (!a->isEnabled())
            line += QStringLiteral(" disabled");
        lines << line;
        if (a->menu())
            lines << describeMenu(a->menu()->actions(), depth + 1);
    }
    return lines;
}

// What the window shows now, read from the screen.
QImage onScreen(QWidget* w) {
    // The grab is made from the top-level window, so the widget's corner must first be turned into
    // that window's coordinates.
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    // Grabbing from the screen gives the pixels after siblings have been stacked over one another.
    // QWidget::grab() would draw only the widget and its children, and could not show what covers
    // it.
    return w->screen()
        ->grabWindow(w->window()->winId(), at.x(), at.y(), w->width(), w->height())
        .toImage();
}

// Turns the pixel into the program's own Colour, so that it compares exactly with the colours
// constants. There is no tolerance: a blended pixel matches none of them.
Colour colourAt(const QImage& image, int x, int y) {
    return fromQColor(image.pixelColor(x, y));
}

// Each comparison adds 0 or 1, so the result is the number of pixels of exactly this colour.
int countColour(const QImage& image, Colour colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += colourAt(image, x, y) == colour;
    return n;
}

// One pass is not enough to rely on, as handling an event can post others, for instance a repaint
// after a move. Call it after changing the window and before grabbing it from the screen.
void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data is not a test itself: it fills the table of rows for the slot of the same name without the
// ending.
class WindowStart : public QObject {
    Q_OBJECT
private slots:
    void windowIsTitledTeskAndMaximized();
    void menuTreeAtStart();
    void iconBar_data();
    void iconBar();
    void palette_data();
    void palette();
    void statusBarShowsTheStoredTexts();
    void componentsStandAtTheirBounds_data();
    void componentsStandAtTheirBounds();
    void boardIsDrawnOnTheTealClientArea();
    void windowlessControlsStayBelowThePanels();
    void aboutBoxComponents_data();
    void aboutBoxComponents();
    void aboutPanelBevels();
};

void WindowStart::windowIsTitledTeskAndMaximized() {
    MainWindow w;
    QCOMPARE(w->windowTitle(), QStringLiteral("Tesk"));
    QVERIFY(w->isMaximized());
    QVERIFY(w->isVisible());
    // The About box already exists at start and is merely hidden, so the tests further down can
    // inspect it without opening it.
    QVERIFY(!w.about->isVisible());
}

void WindowStart::menuTreeAtStart() {
    MainWindow w;
    const QStringList expected{
        "Partie1 [Game]",
        "  Nouveau1 [New] Ctrl+N",
        "  N10 -",
        "  Imprimer1 [Print] Ctrl+P",
        "  N3 -",
        "  Quitter1 [Quit] Ctrl+Q",
        "Action1 [Actions]",
        "  RotationPlus90 [Rotation + 90°] disabled",
        "  RotationMoins90 [Rotation - 90°] disabled",
        "  SymetrieH [Horizontal symmetry ] disabled",
        "  SymetrieV [Vertical simmetry] disabled",
        "Puzzles1 [Puzzles]",
        "  N5x6 [5 x 6  (1)]",
        "  N5x62 [5 x 6  (2)]",
        "  N8 -",
        "  N6x10 [6 x 10] ticked",
        "  N5x12 [5 x 12]",
        "  N4x15 [4 x 15]",
        "  N3x20 [3 x 20]",
        "  N9 -",
        "  N8x8 [8 x 8  (1)]",
        "  N8x82 [8 x 8  (2)]",
        "  N8x83 [8 x 8  (3)]",
        "  N8x84 [8 x 8  (4)]",
        "Triplication1 [Triplication]",
        "  UPentamino1 [U Pentamino]",
        "  VPentamino1 [V Pentamino]",
        "  TPentamino1 [T Pentamino]",
        "  LPentamino1 [L Pentamino]",
        "  YPentamino1 [Y Pentamino]",
        "  NPentamino1 [N Pentamino]",
        "  IPentamino1 [I Pentamino]",
        "  Xpentamino1 [X Pentamino]",
        "  PPentamino1 [P Pentamino]",
        "  WPentamino1 [W Pentamino]",
        "  FPentamino1 [F Pentamino]",
        "  ZPentamino1 [Z Pentamino]",
        "Divers1 [Miscellaneous]",
        "  Carre1 [Square]",
        "  N7x11 [7 x 11]",
        "  Ellipse1 [Ellipse]",
        "  Circle1 [Circle]",
        "  Cross1 [Cross]",
        "  Cross2 [Cross  (2)]",
        "  Cross3 [Cross  (3)]",
        "  Triangle1 [Triangle]",
        "Tools1 [Tools]",
        "  Hint1 [Hint] Ctrl+H",
        "  Solve1 [Solve] Ctrl+L",
        "  Countsolutions1 [Count solutions]",
        "  Solutions1 [Solutions\u2026] Ctrl+T",
        "  Showsolvability1 [Show solvability]",
        "  N12 -",
        "  Undo1 [Undo] Ctrl+Z disabled",
        "  Redo1 [Redo] Ctrl+Y disabled",
        "  N11 -",
        "  Lettersonpieces1 [Letters on pieces]",
        "  N13 -",
        "  Boardeditor1 [Board editor\u2026] Ctrl+E",
        "  Opengame1 [Open game\u2026] Ctrl+O",
        "  Savegame1 [Save game\u2026] Ctrl+S",
        "  Challenge1 [Challenge\u2026] Ctrl+G",
        "Options1 [Options]",
        "  Iconbar1 [Icon bar] ticked",
        "  Statusbar1 [Status bar] ticked",
        "  N5 -",
        "  Language1 [Language]",
        "    Anglais1 [English] ticked",
        "    Franais1 [French]",
        "  N6 -",
        "  Cadre1 [Frame] ticked hidden",
        "  N7 - hidden",
        "  Soundseffects1 [Sound effects] ticked",
        "Aide1 [Help]",
        "  Index1 [Index]",
        "  N2 -",
        "  Apropos1 [&About...]",
    };
    // Comparing the whole list at once also catches an added, missing or moved item, not just a
    // changed caption.
    QCOMPARE(describeMenu(w->menuBar()->actions(), 0), expected);
}

// The row's name is also the object name by which iconBar() finds the button, so renaming a row
// breaks the lookup. Neighbours stand 32 pixels apart within a group and 48 across a gap, as from
// 32 to 80 and from 176 to 224.
void WindowStart::iconBar_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("BtnNouveau") << 32 << "New game" << true;
    QTest::newRow("BtnSymetrieV") << 80 << "Vertical simmetry" << false;
    QTest::newRow("BtnRotationPlus90") << 112 << "Rotation + 90°" << false;
    QTest::newRow("BtnRotationMoins90") << 144 << "Rotation - 90°" << false;
    QTest::newRow("BtnSymetrieH") << 176 << "Horyzontal simmetry" << false;
    QTest::newRow("BtnImprimer") << 224 << "Print the form" << true;
    QTest::newRow("BtnFermer") << 256 << "Quit the game" << true;
    QTest::newRow("BtnAide") << 288 << "Help" << true;
}

void WindowStart::iconBar() {
    QFETCH(int, left);
    QFETCH(QString, hint);
    QFETCH(bool, enabled);

    MainWindow w;
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QToolButton* b = w->parts().controls.button(name);
    // Stops the test here when the name is unknown, before the pointer is used.
    QVERIFY(b);
    QCOMPARE(b->parentWidget(), w->Panel2);
    QCOMPARE(b->geometry(), QRect(left, 8, 25, 25));
    QCOMPARE(b->toolTip(), hint);
    QCOMPARE(b->isEnabled(), enabled);
    QVERIFY(b->isVisible());
    QVERIFY(!b->icon().isNull());

    // Nothing else stands in the icon bar: its buttons, left to right, are these eight.
    QList<QToolButton*> all = w->Panel2->findChildren<QToolButton*>();
    // findChildren() follows the object tree, not the places on screen, so the buttons are sorted
    // by x before their names are compared.
    std::sort(all.begin(), all.end(),
              [](QToolButton* a, QToolButton* b) { return a->x() < b->x(); });
    QStringList names;
    for (QToolButton* t : all)
        names << t->objectName();
    QCOMPARE(names,
             (QStringList{"BtnNouveau", "BtnSymetrieV", "BtnRotationPlus90", "BtnRotationMoins90",
                          "BtnSymetrieH", "BtnImprimer", "BtnFermer", "BtnAide"}));
}

// The number n gives the button's place in the row, and the row's name is again the object name
// used for the lookup. The colour comes twice: as a value to look for in the pixels and as the
// word expected in the accessible description.
void WindowStart::palette_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("pentomino");
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<QString>("colourName");

    QTest::newRow("Bouton1") << 1 << "U" << colours::blue << "blue";
    QTest::newRow("Bouton2") << 2 << "V" << colours::fuchsia << "fuchsia";
    QTest::newRow("Bouton3") << 3 << "T" << colours::aqua << "aqua";
    QTest::newRow("Bouton4") << 4 << "L" << colours::lime << "lime";
    QTest::newRow("Bouton5") << 5 << "Y" << colours::yellow << "yellow";
    QTest::newRow("Bouton6") << 6 << "N" << colours::red << "red";
    QTest::newRow("Bouton7") << 7 << "I" << colours::silver << "silver";
    QTest::newRow("Bouton8") << 8 << "X" << colours::white << "white";
    QTest::newRow("Bouton9") << 9 << "P" << colours::green << "green";
    QTest::newRow("Bouton10") << 10 << "W" << colours::maroon << "maroon";
    QTest::newRow("Bouton11") << 11 << "F" << colours::purple << "purple";
    QTest::newRow("Bouton12") << 12 << "Z" << colours::olive << "olive";
}

void WindowStart::palette() {
    QFETCH(int, n);
    QFETCH(QString, pentomino);
    QFETCH(Colour, colour);
    QFETCH(QString, colourName);

    MainWindow w;
    QToolButton* b = w->parts().controls.button(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(b);
    QCOMPARE(b->parentWidget(), w->Panel1);
    // Buttons are 41 wide at a step of 48, which leaves 7 pixels between them. Button 1 starts at
    // 32 and button 12 at 32 + 48 * 11 = 560, ending within the 639 pixels of Panel1.
    QCOMPARE(b->geometry(), QRect(32 + 48 * (n - 1), 8, 41, 41));
    QVERIFY(b->isEnabled());
    QVERIFY(b->isVisible());
    QCOMPARE(b->accessibleName(), pentomino + QStringLiteral(" pentomino"));
    QCOMPARE(b->accessibleDescription(), colourName);

    // The glyph shows five squares of the piece's colour, outlined in black.
    const QImage shot = onScreen(b);
    // Five squares of 25 inner pixels make 125. The check below takes this as a lower bound, since
    // pixels outside the squares may have the same colour.
    const int square = 5 * 5; // the inside of one square of the 33 x 33 glyph
    QVERIFY2(countColour(shot, colour) >= 5 * square, qPrintable(pentomino));
    // Five outlined squares, however they touch, leave at least 80 black pixels.
    QVERIFY2(countColour(shot, colours::black) >= 80, qPrintable(pentomino));
}

void WindowStart::statusBarShowsTheStoredTexts() {
    MainWindow w;
    StatusBar* bar = w->StatusBar2;
    QCOMPARE(bar->panelCount(), 3);
    QCOMPARE(bar->panelText(0), QStringLiteral("Pieces placées : 0 / 12"));
    QCOMPARE(bar->panelText(1), QStringLiteral("Pieces réstantes : 12 / 12"));
    // The third panel exists but starts empty.
    QCOMPARE(bar->panelText(2), QString());
    QCOMPARE(bar->panelWidth(0), 150);
    QCOMPARE(bar->panelWidth(1), 150);
    QCOMPARE(bar->panelWidth(2), 50);
    QVERIFY(bar->isVisible());
    const QWidget* client = w->ClientArea;
    // The bar's place is worked out from the client area because the window is maximized and its
    // size depends on the screen: full width, on the bottom 19 pixels.
    QCOMPARE(bar->geometry(), QRect(0, client->height() - 19, client->width(), 19));
}

void WindowStart::componentsStandAtTheirBounds_data() {
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<bool>("visible");

    // The size follows from the cells: 10 columns of 35 + 2 pixels plus a closing line of 2 make
    // 372, and 6 rows make 224.
    QTest::newRow("Grille") << QRect(224, 136, 372, 224) << true;
    QTest::newRow("Panel1") << QRect(1, 42, 639, 65) << true;
    QTest::newRow("Panel2") << QRect(1, 1, 639, 41) << true;
    // Shape1 is the board's rectangle widened by 2 pixels on each side: 224 - 2 = 222 and 372 + 4
    // = 376. A change of the board's bounds has to be carried over here.
    QTest::newRow("Shape1") << QRect(222, 134, 376, 228) << false;
    QTest::newRow("Shape2") << QRect(215, 127, 391, 242) << false;
}

void WindowStart::componentsStandAtTheirBounds() {
    QFETCH(QRect, bounds);
    QFETCH(bool, visible);

    MainWindow w;
    // Only direct children are searched, so the bounds compared below are in the client area's own
    // coordinates and a component moved into a panel is reported as not found.
    auto* c = w->ClientArea->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()),
                                                 Qt::FindDirectChildrenOnly);
    QVERIFY(c);
    QCOMPARE(c->geometry(), bounds);
    QCOMPARE(c->isVisible(), visible);
}

void WindowStart::boardIsDrawnOnTheTealClientArea() {
    MainWindow w;
    const TTeskGrille& grid = *w->Grille;
    QCOMPARE(grid.Lignes(), 6);
    QCOMPARE(grid.Colonnes(), 10);
    QCOMPARE(grid.LargeurCase(), 35);
    QCOMPARE(grid.EpaisseurLigne(), 2);
    QCOMPARE(grid.ColorCell(), colours::gray);
    QCOMPARE(grid.ColorContour(), colours::black);
    QVERIFY(!grid.OnCellClick);
    // The loop goes one cell beyond the 6 x 10 board on each side. That surrounding ring must hold
    // Hole cells, while rows 1 to 6 and columns 1 to 10 hold BoardCell.
    for (int r = 0; r <= 7; ++r)
        for (int c = 0; c <= 11; ++c) {
            const bool ring = r == 0 || r == 7 || c == 0 || c == 11;
            QCOMPARE(grid.cellState(r, c), ring ? TTeskGrille::Hole : TTeskGrille::BoardCell);
        }

    // Pending paint events have to run first, or the grab could show a window not yet fully drawn.
    settle();
    const QImage client = onScreen(w->ClientArea);
    const auto at = [&](int x, int y) { return colourAt(client, x, y); };
    QCOMPARE(at(224, 136), colours::black);            // the outer line's corner
    QCOMPARE(at(225, 137), colours::black);            // two pixels thick
    QCOMPARE(at(226, 138), colours::gray);             // first pixel of cell (1, 1)
    QCOMPARE(at(244, 156), colours::gray);             // inside cell (1, 1)
    // A cell and its line repeat every 35 + 2 = 37 pixels. Cell (1, 1) covers x 226 to 260, so the
    // next line starts at 224 + 37 = 261.
    QCOMPARE(at(224 + 37, 156), colours::black);       // the line right of cell (1, 1)
    // Cell (6, 10) starts 2 + 9 * 37 = 335 pixels right of the board's left edge and 2 + 5 * 37 =
    // 187 below its top, so the offsets 365 and 215 fall inside it.
    QCOMPARE(at(224 + 365, 136 + 215), colours::gray); // inside cell (6, 10)
    // The board's last pixel, at its width and height less one, still belongs to the outer line.
    QCOMPARE(at(224 + 371, 136 + 223), colours::black);
    QCOMPARE(at(224 + 372, 136 + 100), colours::teal); // just right of the board
    QCOMPARE(at(224 + 100, 136 + 224), colours::teal); // just below it
    // The tray and the space right of the panels show the window's teal.
    QCOMPARE(at(120, 300), colours::teal);
    // Measured from the right edge, because the width of a maximized window varies with the
    // screen.
    QCOMPARE(at(client.width() - 20, 300), colours::teal);
    // The palette is silver.
    QCOMPARE(at(10, 60), colours::silver);
}

void WindowStart::windowlessControlsStayBelowThePanels() {
    MainWindow w;
    // A red square across the palette's lower edge and the board's top-left corner, and a blue
    // one made after it, overlapping it.
    auto* red = new TTeskShape(w->ClientArea);
    red->SetShapeColor(colours::red);
    // Red covers x 200 to 249 and y 90 to 149. Panel1 ends at y 106 and the board starts at (224,
    // 136), so red reaches into both.
    red->setBounds(200, 90, 50, 60);
    red->show();
    auto* blue = new TTeskShape(w->ClientArea);
    blue->SetShapeColor(colours::blue);
    // Blue covers x 230 to 269 and y 120 to 159, so it shares x 230 to 249 and y 120 to 149 with
    // red and stays clear of Panel1.
    blue->setBounds(230, 120, 40, 40);
    blue->show();
    settle();
    QImage client = onScreen(w->ClientArea);
    QCOMPARE(colourAt(client, 210, 100), colours::silver); // the palette stays on top
    // Red alone covers this point: it lies below the panel and left of both the blue square and
    // the board.
    QCOMPARE(colourAt(client, 210, 120), colours::red);
    QCOMPARE(colourAt(client, 240, 140), colours::blue); // later over earlier, both over the board

    // Raising red must change its order against blue only. The same points are read again to show
    // that it passes blue but still not the palette.
    red->bringToFront();
    settle();
    // The image is a snapshot, so the new order shows only in a new grab.
    client = onScreen(w->ClientArea);
    QCOMPARE(colourAt(client, 240, 140), colours::red);
    QCOMPARE(colourAt(client, 210, 100), colours::silver);
    // This point is right of red's last column, 249, so blue stays visible here whichever of the
    // two is in front.
    QCOMPARE(colourAt(client, 260, 150), colours::blue);
}

void WindowStart::aboutBoxComponents_data() {
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Colour>("colour");

    QTest::newRow("ProductName") << QRect(69, 144, 190, 31) << "TESK" << colours::navy;
    QTest::newRow("Version") << QRect(104, 184, 110, 18) << "Version 1.0" << colours::silver;
    // The expected text is built from the Author constant, so a change of that constant needs no
    // change here.
    QTest::newRow("Label1") << QRect(56, 208, 209, 22)
                            << QStringLiteral("by ") + QLatin1String(TAboutBox::Author)
                            << colours::maroon;
}

void WindowStart::aboutBoxComponents() {
    QFETCH(QRect, bounds);
    QFETCH(QString, text);
    QFETCH(Colour, colour);

    MainWindow w;
    TAboutBox& box = *w.about;
    QCOMPARE(box.windowTitle(), QStringLiteral("About"));
    QCOMPARE(box.size(), QSize(360, 377));
    QCOMPARE(box.Panel1->geometry(), QRect(16, 8, 329, 321));
    // The icon's parent is checked first because the bounds that follow are relative to Panel1,
    // not to the dialog. The same holds for the labels.
    QCOMPARE(box.ProgramIcon->parentWidget(), box.Panel1);
    QCOMPARE(box.ProgramIcon->geometry(), QRect(48, 24, 241, 105));
    QVERIFY(!box.ProgramIcon->pixmap().isNull());
    QVERIFY(QLatin1String(TAboutBox::Author).size() > 0);

    auto* label = box.Panel1->findChild<QLabel*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(label);
    QCOMPARE(label->geometry(), bounds);
    QCOMPARE(label->text(), text);
    // The text colour is read from the label's palette, as counting pixels of drawn letters would
    // depend on the font and its smoothing.
    QCOMPARE(fromQColor(label->palette().color(QPalette::WindowText)), colour);

    QCOMPARE(box.BitBtn1->text(), QStringLiteral("OK"));
    QCOMPARE(box.BitBtn1->geometry(), QRect(136, 344, 75, 25));
    QVERIFY(box.BitBtn1->isDefault());
    QVERIFY(!box.BitBtn1->icon().isNull());
    // The dialog's gray shows around the panel.
    QCOMPARE(colourAt(box.grab().toImage(), 5, 5), colours::gray);
}

// The panel of the About box: an outer lowered bevel and an inner raised one, 3 pixels each,
// on the dialog's gray. Dark is the gray of shaded edges, light white.
void WindowStart::aboutPanelBevels() {
    MainWindow w;
    QFrame* panel = w.about->Panel1;
    // The box is not on the screen, so the panel is rendered with grab() instead of being read
    // through onScreen().
    const QImage image = panel->grab().toImage();
    const int W = panel->width(), H = panel->height();
    // Reads seven pixels along the line that the callable describes and returns them as letters,
    // so a failed comparison prints the whole band. The ground has the same gray as the shaded
    // edges, hence 'd' for both, and '?' stands for any other colour.
    const auto band = [&](auto at) {
        QString seen;
        for (int i = 0; i < 7; ++i) {
            const Colour c = at(i);
            seen += c == colours::white  ? QLatin1Char('L')
                    : c == colours::gray ? QLatin1Char('d')
                                         : QLatin1Char('?');
        }
        return seen;
    };
    // From the outer edge inward: three of the outer ring, three of the inner, then the ground.
    QCOMPARE(band([&](int i) { return colourAt(image, i, H / 2); }), QStringLiteral("dddLLLd"));
    QCOMPARE(band([&](int i) { return colourAt(image, W / 2, i); }), QStringLiteral("dddLLLd"));
    // On the right and bottom the light falls the other way round: the lowered outer ring ends in
    // white, the raised inner one in gray, and the ground adds a fourth 'd'.
    QCOMPARE(band([&](int i) { return colourAt(image, W - 1 - i, H / 2); }),
             QStringLiteral("LLLdddd"));
    QCOMPARE(band([&](int i) { return colourAt(image, W / 2, H - 1 - i); }),
             QStringLiteral("LLLdddd"));
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(WindowStart)
#include "window_start.moc"
