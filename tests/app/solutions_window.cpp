// The solutions window: every distinct tiling of the board, numbered as tesk-solve numbers them,
// laid from the position as one step, the player's own found among them.

#include "app/SolutionsModel.h"
#include "app/SolutionsWindow.h"
#include "model/GameFile.h"
#include "platform/StatusBar.h"
#include "solver/PuzzleCounts.h"
#include "solver/SolutionNames.h"
#include "solver/Solver.h"
#include "support/MainWindow.h"
#include "support/Placing.h"
#include "support/Solutions.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <set>

using namespace tesk;
using namespace tesk::test;

namespace {

// In milliseconds, the longest listedAll waits. The wait ends as soon as the listing does, so only
// a listing that hangs takes the whole of it.
constexpr int listedMs = 20000;

// The puzzle's item is triggered only when the game is on another puzzle, so pieces laid before
// the call stay on the board. Tests that place a piece first and then open the window rely on
// this.
SolutionsWindow& open(MainWindow& w, const char* puzzle = "N6x10") {
    if (w->state().puzzle != puzzleIndex(puzzle))
        w.triggerItem(QLatin1String(puzzle));
    w.triggerItem("Solutions1");
    SolutionsWindow* window = w->parts().tools.solutionsWindow();
    // QVERIFY leaves its function by a plain return, which a function returning a reference cannot
    // have. The lambda gives it a void function to return from.
    [&] { QVERIFY(window && window->isVisible()); }();
    return *window;
}

// Events run while it waits, so the listing can go on. False means the time ran out. Counts and
// rows are final only after this returns true, so tests that need the whole list call it first.
bool listedAll(SolutionsWindow& window) {
    return QTest::qWaitFor([&] { return !window.listing(); }, listedMs);
}

// The letters of the row's packed name, one for each square in reading order: on a 6 x 10, the
// square at row r and column c, both from 0, is letter r * 10 + c. Where a test needs the image as
// the filter shows it, it asks the model's own textAt instead.
std::string textAt(const SolutionsWindow& window, int row) {
    return window.model().names()->text(window.model().nameAt(row));
}

// The label is found by its object name and must exist, since the result is used without a check.
QString label(const SolutionsWindow& window, const char* name) {
    return window.findChild<QLabel*>(QLatin1String(name))->text();
}

// The classes of the board's completions that extend the position, found from all of its
// completions one by one.
std::size_t classesExtending(const Position& position) {
    const solver::SolutionNames names(boardOf(position));
    // The solver hands over only the pieces it adds, so those already on the board go in front of
    // them to make the whole tiling that pack is given.
    const solver::Solution placed = piecesOf(position);
    std::set<std::vector<std::uint8_t>> classes;
    solver::enumerate(solver::Problem::of(position), [&](const solver::Solution& added) {
        solver::Solution whole = placed;
        whole.insert(whole.end(), added.begin(), added.end());
        // Completions that pack to the same bytes fall together in the set, so its size counts
        // classes and not completions.
        classes.insert(names.pack(whole));
        return true;
    });
    return classes.size();
}

} // namespace

// Each test builds its own MainWindow, so no board or window passes from one to the next. QTest
// runs the private slots, and a slot ending in _data supplies the rows for the test of the same
// name.
class SolutionsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void listsEveryDistinctTilingInTheOrderOfTheirNames_data();
    void listsEveryDistinctTilingInTheOrderOfTheirNames();
    void showsTheCountInThePlayersLanguage();
    void layingASolutionIsOneStepThatTakesBackWhatItDoesNotUse();
    void theKeysMoveThroughThePicturesAndEnterLaysOne();
    void aBoardCompletedByHandIsFoundInTheList();
    void onlyThoseThatExtendTheBoard();
    void filteredTheyShowTheImageThatExtendsTheBoardAndSayHowMany();
    void closingOrChangingTheBoardStopsTheListing();
    void listsTheSolutionsOfABoardOfOnesOwn();
    void picturesShowThePartOfTheBoardTheGameShowsLettered_data();
    void picturesShowThePartOfTheBoardTheGameShowsLettered();
    void picturesHaveAccessibleNames();
    void aPictureShowsThePiecesInTheirColoursAndADoubleClickLaysIt();
    void itsCloseButtonOrEscapeClosesIt();
};

// The second column is the text expected at row 0, the board's rows written one after another. For
// the 6 x 10, FFIIIIILZZ is the top row and VFFYLLLLZN the one below it.
void SolutionsWindowTest::listsEveryDistinctTilingInTheOrderOfTheirNames_data() {
    QTest::addColumn<QString>("puzzle");
    QTest::addColumn<QString>("first");
    QTest::newRow("6 x 10") << "N6x10"
                            << "FFIIIIILZZVFFYLLLLZNVFYYYYXZZNVVVTWXXXNNPPPTWWXUNUPPTTTWWUUU";
    QTest::newRow("3 x 20") << "N3x20"
                            << "UUXIIIIINNNFTWYYYYZVUXXXPPLNNFFFTWWYZZZVUUXPPPLLLLFTTTWWZVVV";
    QTest::newRow("8 x 8 (4), blocked cells") << "N8x84"
                                              << "";
    QTest::newRow("Cross (2)") << "Cross2"
                               << "";
}

void SolutionsWindowTest::listsEveryDistinctTilingInTheOrderOfTheirNames() {
    QFETCH(QString, puzzle);
    QFETCH(QString, first);
    MainWindow w;
    SolutionsWindow& window = open(w, puzzle.toLatin1().constData());
    QVERIFY(listedAll(window));
    const int index = puzzleIndex(puzzle.toStdString());
    // The expected number comes from the table of counts, which is indexed as the catalogue is,
    // and not from the window's own solver run.
    QCOMPARE(window.listed(), int(puzzleCounts[std::size_t(index)].distinct));
    QCOMPARE(window.model().rowCount(), window.listed());
    // The first text is compared only for rows that give one; the count, the order and the title
    // are checked for all of them.
    if (!first.isEmpty())
        QCOMPARE(QString::fromStdString(textAt(window, 0)), first);
    // The comparison is strict, so it proves two things at once: the names rise, and no tiling is
    // listed twice, since equal neighbours would fail.
    for (int row = 1; row < window.listed(); ++row)
        QVERIFY2(textAt(window, row - 1) < textAt(window, row), qPrintable(QString::number(row)));
    // The menu text may hold an ampersand marking its access key and uneven spaces. Both are taken
    // out of a copy before the title is searched for it.
    QVERIFY(window.windowTitle().contains(
        w->parts()
            .controls.item(QLatin1String(puzzleCatalogue[std::size_t(index)].item))
            ->text()
            .remove('&')
            .simplified()));
}

void SolutionsWindowTest::showsTheCountInThePlayersLanguage() {
    MainWindow w;
    SolutionsWindow& window = open(w);
    QVERIFY(listedAll(window));
    QCOMPARE(label(window, "SolutionsProgress"), QString("2,339 of 2,339"));
    w.triggerItem("Franais1");
    // French groups thousands with a no-break space, narrow (U+202F) or ordinary (U+00A0)
    // depending on the locale data. Both are removed, so 2339 compares equal with either.
    QCOMPARE(label(window, "SolutionsProgress").remove(QChar(0x202f)).remove(QChar(0xa0)),
             QString("2339 sur 2339"));
    QCOMPARE(window.windowTitle(), QString("Solutions : 6 x 10"));
}

// Row 0 does not use the X as it lies, so laying it must take the X back as well as lay twelve
// pieces. One Undo then has to bring back the position with the X, which shows that the takes and
// the lays form a single step.
void SolutionsWindowTest::layingASolutionIsOneStepThatTakesBackWhatItDoesNotUse() {
    MainWindow w;
    // An X that no image of solution 1 has where it lies.
    QVERIFY(placePiece(w, 'X', cellsFrom("1,2 2,1 2,2 2,3 3,2")));
    const Position before = w->state();
    SolutionsWindow& window = open(w);
    QVERIFY(listedAll(window));
    // nameAt gives a pointer to bytes() bytes. They are copied into a vector so that they can be
    // compared with what pack returns for the board once the solution is laid.
    const std::vector<std::uint8_t> first(
        window.model().nameAt(0), window.model().nameAt(0) + window.model().names()->bytes());
    QVERIFY(window.lay(0));
    QVERIFY(isComplete(w->state()));
    QCOMPARE(w->state().placed(), 12);
    QCOMPARE(window.model().names()->pack(piecesOf(w->state())), first);
    // Said where the keys' moves are said; laid by the window, it is none the player found.
    QCOMPARE(label(window, "SolutionsFound"), QString("Solution 1 of 2,339 laid"));
    QCOMPARE(w->StatusBar2->panelText(2), QString("Solution 1 of 2,339 laid"));
    QVERIFY(!window.model().data(window.model().index(0), SolutionsModel::FoundRole).toBool());
    QVERIFY(w->parts().tools.found().of(w->state().puzzle).empty());
    w.triggerItem("Undo1");
    QCOMPARE(w->state(), before);
    QCOMPARE(w->StatusBar2->panelText(2), QString("Undone: the laying of a solution"));
    // The board no longer shows it, and the window no longer says it.
    QCOMPARE(label(window, "SolutionsFound"), QString());
    w.triggerItem("Redo1");
    QCOMPARE(w->StatusBar2->panelText(2), QString("Redone: the laying of a solution"));
    // Redo completes the board again, and that must not enter the solution among those the player
    // found either.
    QVERIFY(w->parts().tools.found().of(w->state().puzzle).empty());
}

void SolutionsWindowTest::theKeysMoveThroughThePicturesAndEnterLaysOne() {
    MainWindow w;
    SolutionsWindow& window = open(w, "N3x20");
    QVERIFY(listedAll(window));
    QListView* list = window.list();
    // The list takes the focus and starts from row 0, so one press of Right must lead to row 1.
    list->setFocus();
    list->setCurrentIndex(window.model().index(0));
    QTest::keyClick(list, Qt::Key_Right);
    QCOMPARE(list->currentIndex().row(), 1);
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(isComplete(w->state()));
    // The board has to pack to the name of row 1: Enter lays the picture the keys moved to, not
    // the one they started from.
    QCOMPARE(window.model().names()->pack(piecesOf(w->state())),
             std::vector<std::uint8_t>(window.model().nameAt(1),
                                       window.model().nameAt(1) + window.model().names()->bytes()));
}

// The window is open and fully listed before the first piece is placed, so it has to notice the
// completion by following the board. Opening it first also puts the game on the 5 x 6, where the
// pieces then go.
void SolutionsWindowTest::aBoardCompletedByHandIsFoundInTheList() {
    MainWindow w;
    SolutionsWindow& window = open(w, "N5x6");
    QVERIFY(listedAll(window));
    const SolvedBoard& solved = solvedBoards[1];
    const solver::Problem tiling = solver::Problem::fromGrid(solved.grid);
    // The pieces are placed one by one as a player places them, not through lay, because a
    // solution laid by the window does not count as found.
    for (const Move& piece : tiling.placed()) {
        const PieceCells cells = piece.cells();
        QVERIFY(
            placePiece(w, pieceOfButton(piece.button).letter, Cells(cells.begin(), cells.end())));
    }
    QVERIFY(isComplete(w->state()));
    // Numbers start at 1 and rows at 0, so solution 2 is the current item at row 1.
    const int number = window.model().numberOf(window.model().names()->pack(piecesOf(w->state())));
    QVERIFY(number >= 1);
    QVERIFY(label(window, "SolutionsFound")
                .startsWith(QString("You found solution %1 of 2").arg(number)));
    QCOMPARE(window.list()->currentIndex().row(), number - 1);
}

// The filter changes rowCount while listed keeps the total. A row also keeps its number from the
// full list: if the filter numbered its rows afresh, the last of 5 would be number 5, so a number
// above the row count shows that it does not.
void SolutionsWindowTest::onlyThoseThatExtendTheBoard() {
    MainWindow w;
    SolutionsWindow& window = open(w);
    QVERIFY(listedAll(window));
    auto* extend = window.findChild<QCheckBox*>("SolutionsExtend");
    extend->setChecked(true);
    QCOMPARE(window.model().rowCount(), window.listed()); // nothing placed yet
    QVERIFY(placePiece(w, 'I', cellsFrom("1,1 1,2 1,3 1,4 1,5")));
    QVERIFY(placePiece(w, 'L', cellsFrom("2,1 2,2 2,3 2,4 3,1")));
    const int shown = window.model().rowCount();
    QVERIFY(shown > 0 && shown < window.listed());
    // classesExtending reaches the number by another way, solving from the position and packing
    // each completion, so an error in the filter cannot hide in the expected value.
    QCOMPARE(std::size_t(shown), classesExtending(w->state()));
    // As many as the solver counts from there, since no two completions here are images of
    // each other.
    QCOMPARE(std::uint64_t(shown), solver::count(solver::Problem::of(w->state())).all);
    // Numbered among all of them still.
    QVERIFY(window.model().numberAt(shown - 1) > shown);
    // Clearing the box brings all the rows back at once, with no wait for a new listing.
    extend->setChecked(false);
    QCOMPARE(window.model().rowCount(), window.listed());
}

// The row's name may stand for another image of the tiling than the one that fits the board. So
// the X is checked where it lies three times: in the model's text, in the pixels of the pictures,
// and on the board once the solution is laid.
void SolutionsWindowTest::filteredTheyShowTheImageThatExtendsTheBoardAndSayHowMany() {
    MainWindow w;
    const Cells x = cellsFrom("1,3 2,2 2,3 2,4 3,3");
    QVERIFY(placePiece(w, 'X', x));
    SolutionsWindow& window = open(w);
    QVERIFY(listedAll(window));
    QCOMPARE(label(window, "SolutionsProgress"), QString("2,339 of 2,339"));
    window.findChild<QCheckBox*>("SolutionsExtend")->setChecked(true);
    const int shown = window.model().rowCount();
    QVERIFY(shown > 1);
    QCOMPARE(std::size_t(shown), classesExtending(w->state()));
    QCOMPARE(
        label(window, "SolutionsProgress"),
        QString("%1 of 2,339 extend the board").arg(QLocale(QLocale::English).toString(shown)));
    w.triggerItem("Franais1");
    QCOMPARE(label(window, "SolutionsProgress").remove(QChar(0x202f)).remove(QChar(0xa0)),
             QString("%1 sur 2339 prolongent le plateau").arg(shown));
    // Each as the board shows it: the X where it lies.
    for (int row = 0; row < shown; ++row)
        for (const Cell& c : x)
            QCOMPARE(window.model().textAt(row)[std::size_t((c.row - 1) * 10 + c.column - 1)], 'X');
    QListView* list = window.list();
    // The last picture has a valid rectangle only when the list has laid out its items. Grabbing
    // the viewport sooner could miss pictures.
    QTRY_VERIFY(list->visualRect(window.model().index(shown - 1)).isValid());
    QTest::qWait(20);
    const QImage pictures = list->viewport()->grab().toImage();
    // A cell is 120 / 10 = 12 pixels wide, and the picture 10 * 12 + 1 = 121, one pixel more than
    // its cells.
    const int cell = 120 / 10, width = 10 * cell + 1;
    int seen = 0;
    for (int row = 0; row < shown; ++row) {
        const QRect item = list->visualRect(window.model().index(row));
        // A picture partly or wholly scrolled out of view is not complete in the grabbed image, so
        // it is passed over. The check on seen after the loop makes sure that at least one was
        // compared.
        if (!list->viewport()->rect().contains(item))
            continue;
        ++seen;
        const QPoint at(item.x() + (item.width() - width) / 2, item.y() + 4);
        const auto pixel = [&](Cell c) {
            // For column 3 the centre lies 2 * 12 + 6 + 1 = 31 pixels from the picture's left
            // edge.
            const QPoint centre = at + QPoint((c.column - 1) * cell + cell / 2 + 1,
                                              (c.row - 1) * cell + cell / 2 + 1);
            // Positions are in logical pixels and the grabbed image in device pixels, hence the
            // ratio. The mask drops the alpha byte, which the piece colours do not carry.
            return pictures.pixelColor(centre * pictures.devicePixelRatio()).rgb() & 0xffffff;
        };
        for (const Cell& c : x)
            QCOMPARE(pixel(c), QRgb(pieceOfButton(buttonOf('X')).colour));
        const std::string text = window.model().textAt(row);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 10; ++c)
                QCOMPARE(pixel({r + 1, c + 1}),
                         QRgb(pieceOfButton(buttonOf(text[std::size_t(r * 10 + c)])).colour));
    }
    QVERIFY(seen > 0);
    // Laid, it is on the board as shown.
    QVERIFY(window.lay(shown - 1));
    const Position& laid = w->state();
    QCOMPARE(laid.placed(), 12);
    // Built square by square in the order textAt uses, so cell 2,3 goes to index 12. A square left
    // uncovered keeps its dot and fails the comparison.
    std::string board(60, '.');
    for (int k = 1; k <= laid.placed(); ++k)
        for (const Cell& c : laid.cellsOf(k))
            board[std::size_t((c.row - 1) * 10 + c.column - 1)] =
                pieceOfButton(laid.BoutonsPris[std::size_t(k)]).letter;
    QCOMPARE(board, window.model().textAt(shown - 1));
}

// The reference from the first open is used after the window is closed and opened again, so
// closing must hide the window and not destroy it.
void SolutionsWindowTest::closingOrChangingTheBoardStopsTheListing() {
    MainWindow w;
    SolutionsWindow& window = open(w, "PPentamino1");
    // The listing must still be running here, or closing would have nothing to stop. The puzzle
    // therefore has to be one whose listing does not finish at once.
    QVERIFY(window.listing());
    window.close();
    QVERIFY(!window.listing());
    const int listed = window.listed();
    // Events run during the wait, so solutions still on their way would arrive now and change the
    // count.
    QTest::qWait(100);
    QCOMPARE(window.listed(), listed);
    // Open again, and another board while it lists: the new board's solutions only.
    open(w, "PPentamino1");
    QVERIFY(window.listing());
    w.triggerItem("N3x20");
    QVERIFY(listedAll(window));
    // The 3 x 20 has just two solutions, so even one left over from the board before would show in
    // the count.
    QCOMPARE(window.listed(), 2);
    QVERIFY(window.windowTitle().endsWith("3 x 20"));
}

void SolutionsWindowTest::listsTheSolutionsOfABoardOfOnesOwn() {
    MainWindow w;
    // A 4 x 6 with a 2 x 2 hole in its middle, for the four pieces that tile it.
    const auto bit = [](char letter) { return std::uint16_t(1u << (buttonOf(letter) - 1)); };
    // Each piece in play is one bit of the mask, button n being bit n - 1.
    const std::optional<Position> board = newGameOn(4, 6, {{2, 3}, {2, 4}, {3, 3}, {3, 4}},
                                                    bit('L') | bit('V') | bit('P') | bit('Y'));
    QVERIFY(board);
    w->play(*board);
    // open is not used here, since it would choose a puzzle and so replace this board.
    w.triggerItem("Solutions1");
    SolutionsWindow& window = *w->parts().tools.solutionsWindow();
    QVERIFY(listedAll(window));
    // A board of one's own has no entry in the table of counts, so the solver counts its distinct
    // tilings. The check after it rules out that both numbers are 0.
    QCOMPARE(std::uint64_t(window.listed()), solver::count(boardOf(w->state())).distinct);
    QVERIFY(window.listed() > 0);
    QCOMPARE(window.windowTitle(), QString("Solutions: your own 4 x 6"));
    QVERIFY(window.lay(0));
    QVERIFY(isComplete(w->state()));
}

// The part is a QRect, so column and row come first, then width and height, counted from 1: (11,
// 8, 10, 6) is columns 11 to 20 and rows 8 to 13. Cells of 12 for ten columns and of 8 for fifteen
// both make 120 pixels across. The squares are those that pieces cover: 45 is nine pieces of five.
void SolutionsWindowTest::picturesShowThePartOfTheBoardTheGameShowsLettered_data() {
    QTest::addColumn<QString>("puzzle"); // empty for a board of one's own
    QTest::addColumn<int>("cell");
    QTest::addColumn<QRect>("part");
    QTest::addColumn<int>("squares");
    QTest::newRow("your own 6 x 10 in a 20 x 30") << "" << 12 << QRect(11, 8, 10, 6) << 60;
    QTest::newRow("Triangle") << "Triangle1" << 8 << QRect(1, 1, 15, 7) << 45;
}

void SolutionsWindowTest::picturesShowThePartOfTheBoardTheGameShowsLettered() {
    QFETCH(QString, puzzle);
    QFETCH(int, cell);
    QFETCH(QRect, part);
    QFETCH(int, squares);
    MainWindow w;
    if (puzzle.isEmpty()) {
        // QRect::contains takes x before y, so the column comes before the row, and it counts the
        // edges as inside. Of the 600 cells in the frame 60 stay free and 540 become holes.
        std::vector<Cell> holes;
        for (int r = 1; r <= 20; ++r)
            for (int c = 1; c <= 30; ++c)
                if (!part.contains(c, r))
                    holes.push_back({r, c});
        const std::optional<Position> board = newGameOn(20, 30, holes, 0x0fff);
        QVERIFY(board);
        w->play(*board);
    } else {
        w.triggerItem(puzzle);
    }
    // The letters are switched on before the window opens, since the search for ink below depends
    // on them.
    w.triggerItem("Lettersonpieces1");
    w.triggerItem("Solutions1");
    SolutionsWindow& window = *w->parts().tools.solutionsWindow();
    QVERIFY(listedAll(window));
    QListView* list = window.list();
    QTRY_VERIFY(list->visualRect(window.model().index(window.listed() - 1)).isValid());
    QTest::qWait(20);
    const QImage shown = list->viewport()->grab().toImage();
    const QRect item = list->visualRect(window.model().index(0));
    const int width = part.width() * cell + 1;
    const QPoint at(item.x() + (item.width() - width) / 2, item.y() + 4);
    const std::string text = window.model().textAt(0);
    const auto columns = std::size_t(window.model().names()->columns());
    // Every square of a piece in its colour, its letter inked on it.
    int pieced = 0, inked = 0;
    for (int r = 0; r < part.height(); ++r)
        for (int c = 0; c < part.width(); ++c) {
            // The text covers the whole frame while the picture shows only the part, so the part's
            // offset is added. With 30 columns, the top left square of the part at row 8 and
            // column 11 is letter 7 * 30 + 10 = 220.
            const char letter =
                text[std::size_t(part.y() - 1 + r) * columns + std::size_t(part.x() - 1 + c)];
            // A character that is no piece's letter has no button, and its square is left out of
            // both counts.
            if (!buttonOf(letter))
                continue;
            ++pieced;
            const QRgb colour = QRgb(pieceOfButton(buttonOf(letter)).colour);
            // One pixel in from the cell's edge, past the line and clear of the letter, so the
            // piece's plain colour is read here.
            const QPoint corner = at + QPoint(c * cell + 1, r * cell + 1);
            QCOMPARE(shown.pixelColor(corner * shown.devicePixelRatio()).rgb() & 0xffffff, colour);
            // One pixel that differs from the piece's colour is enough. With a cell of 8 the
            // offsets run from 1 to 6 past the corner, which itself lies 1 in, so the search ends
            // at pixel 7 and never reaches the next cell's line at 8.
            bool ink = false;
            for (int y = 1; y < cell - 1 && !ink; ++y)
                for (int x = 1; x < cell - 1 && !ink; ++x)
                    ink = (shown.pixelColor((corner + QPoint(x, y)) * shown.devicePixelRatio())
                               .rgb() &
                           0xffffff) != colour;
            inked += ink;
        }
    QCOMPARE(pieced, squares);
    QCOMPARE(inked, squares);
}

void SolutionsWindowTest::picturesHaveAccessibleNames() {
    MainWindow w;
    SolutionsWindow& window = open(w);
    QVERIFY(listedAll(window));
    // Rows count from 0, so row 11 is solution 12.
    const QModelIndex twelfth = window.model().index(11);
    QCOMPARE(twelfth.data(Qt::AccessibleTextRole).toString(), QString("Solution 12"));
    // The pieces of its first row, left to right, each once.
    const std::string row = textAt(window, 11).substr(0, 10);
    // A first row of FFIIIIILZZ would give "F I L Z": a letter is added when it is new, with a
    // space before all but the first.
    QString pieces;
    for (char c : row)
        if (!pieces.contains(QLatin1Char(c)))
            pieces += (pieces.isEmpty() ? "" : " ") + QString(QLatin1Char(c));
    QCOMPARE(twelfth.data(Qt::AccessibleDescriptionRole).toString(), pieces);
    QVERIFY(!window.list()->accessibleName().isEmpty());
    // As a screen reader finds them: the cells of the list, by those names.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window.list());
    QVERIFY(list && list->childCount() >= 12);
    QStringList named;
    for (int i = 0; i < list->childCount(); ++i)
        named << list->child(i)->text(QAccessible::Name);
    // When the name is not found, the message shows the first 14 names that were.
    QVERIFY2(named.contains("Solution 12"), qPrintable(named.mid(0, 14).join(", ")));
}

void SolutionsWindowTest::aPictureShowsThePiecesInTheirColoursAndADoubleClickLaysIt() {
    MainWindow w;
    SolutionsWindow& window = open(w);
    QVERIFY(listedAll(window));
    QListView* list = window.list();
    // The list lays its items out in batches, between events.
    QTRY_VERIFY(list->visualRect(window.model().index(window.listed() - 1)).isValid());
    QTest::qWait(20);
    const QRect item = list->visualRect(window.model().index(0));
    const QImage shown = list->viewport()->grab().toImage();
    // Each cell of the picture, centred in its item below a margin, in its piece's colour.
    const std::string text = textAt(window, 0);
    const int cell = 120 / 10, width = 10 * cell + 1;
    const QPoint at(item.x() + (item.width() - width) / 2, item.y() + 4);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 10; ++c) {
            const QPoint centre = at + QPoint(c * cell + cell / 2 + 1, r * cell + cell / 2 + 1);
            const Colour colour = pieceOfButton(buttonOf(text[std::size_t(r * 10 + c)])).colour;
            QCOMPARE(shown.pixelColor(centre * shown.devicePixelRatio()).rgb() & 0xffffff,
                     QRgb(colour));
        }
    // A double click as the desktop delivers it: a click, then the second press as a double
    // click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    // visualRect gives viewport coordinates, so the mouse events go to the viewport and not to the
    // list itself.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QVERIFY(isComplete(w->state()));
}

void SolutionsWindowTest::itsCloseButtonOrEscapeClosesIt() {
    MainWindow w;
    SolutionsWindow& window = open(w);
    auto* close = window.findChild<QPushButton*>("SolutionsClose");
    QCOMPARE(close->text(), QString("Close"));
    w.triggerItem("Franais1");
    QCOMPARE(close->text(), QString("Fermer"));
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QVERIFY(!window.listing());
    // Opening again must bring back the same window object, which the next check compares by
    // address. It retries because the desktop activates a window some time after it is shown.
    open(w);
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    // The key goes to the list, so Escape has to close the window even when pressed there.
    QTest::keyClick(window.list(), Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

// Builds the QApplication that the widgets need and runs the slots. The moc file is included after
// it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(SolutionsWindowTest)
#include "solutions_window.moc"
