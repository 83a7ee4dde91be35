// The board editor in the real window: it opens on the current board as the game shows it, a
// drag blocks cells, the count follows every edit on a worker thread, Play is enabled only when
// the free cells are five per chosen piece and says why not, and lays the board in the window;
// edits are never lost without a question; the whole editor works from the keyboard with every
// control named.
#include "app/BoardEditor.h"
#include "app/EditorGrid.h"
#include "controls/TeskGrille.h"
#include "model/Pieces.h"
#include "platform/Colour.h"
#include "tests/support/MainWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace tesk;
using namespace tesk::test;

namespace {

constexpr int countMs = 20000;

BoardEditor* openEditor(MainWindow& w) {
    // An editor closed before is gone first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.triggerItem(QStringLiteral("Boardeditor1"));
    auto* editor = w->findChild<BoardEditor*>(QStringLiteral("BoardEditor"));
    if (editor && QTest::qWaitForWindowExposed(editor))
        return editor;
    return nullptr;
}

template <typename T>
T* child(BoardEditor* editor, const char* name) {
    return editor->findChild<T*>(QLatin1String(name));
}

QString solutions(BoardEditor* editor) {
    return child<QLabel>(editor, "EditorSolutions")->text();
}

QPushButton* piece(BoardEditor* editor, char letter) {
    return editor->findChild<QPushButton*>(QStringLiteral("EditorPiece") + QLatin1Char(letter));
}

QString playOff(BoardEditor* editor) {
    return child<QLabel>(editor, "EditorPlayOff")->text();
}

// The question the editor asks before edits are thrown away, once it shows.
QMessageBox* question(BoardEditor* editor) {
    QMessageBox* box = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            box = editor->findChild<QMessageBox*>(QStringLiteral("EditorDiscardQuestion"));
            return box && box->isVisible();
        },
        2000);
    return shown ? box : nullptr;
}

// Clicks one answer of the question; false when there is no such question or answer.
bool answer(BoardEditor* editor, const char* name) {
    QMessageBox* box = question(editor);
    QPushButton* button = box ? box->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
    if (!button)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

// A drag with real mouse events over the editor's grid, from one cell to another in a line.
void drag(EditorGrid& grid, Cell from, Cell to) {
    QTest::mousePress(&grid, Qt::LeftButton, {}, grid.centreOf(from));
    const int steps = std::max(std::abs(to.row - from.row), std::abs(to.column - from.column));
    for (int i = 1; i <= steps; ++i) {
        const Cell c{from.row + (to.row - from.row) * i / steps,
                     from.column + (to.column - from.column) * i / steps};
        QTest::mouseMove(&grid, grid.centreOf(c));
    }
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, grid.centreOf(to));
}

} // namespace

class BoardEditorTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheCurrentBoardWithItsCount();
    void dragBlocksCellsAndPlayFollowsTheNumbers();
    void playedBoardIsInTheWindow();
    void keyboardReachesAndNamesEveryControl();
    void savesAndOpensBoards();
    void enterConfirmsTheNumberTyped();
    void closingAsksBeforeEditsAreLost_data();
    void closingAsksBeforeEditsAreLost();
    void openAsksBeforeEditsAreLost();
    void triplicationBoardOpensAsTheGameShowsIt();
    void playOffSaysWhy();
    void pieceTogglesShowTheirShapesTickedClearly();
    void inFrench();
};

void BoardEditorTest::opensOnTheCurrentBoardWithItsCount() {
    MainWindow w;
    BoardEditor* editor = openEditor(w);
    QVERIFY(editor);
    QCOMPARE(child<QSpinBox>(editor, "EditorRows")->value(), 6);
    QCOMPARE(child<QSpinBox>(editor, "EditorColumns")->value(), 10);
    QCOMPARE(editor->pieces(), std::uint16_t(0x0fff));
    QCOMPARE(child<QLabel>(editor, "EditorFreeCells")->text(), QStringLiteral("Free cells: 60"));
    QCOMPARE(child<QLabel>(editor, "EditorCovered")->text(),
             QStringLiteral("Cells the chosen pieces cover: 60"));
    QTRY_COMPARE_WITH_TIMEOUT(solutions(editor),
                              QStringLiteral("Solutions: 9356 (2339 up to symmetry)"), countMs);
    QVERIFY(child<QPushButton>(editor, "EditorPlay")->isEnabled());

    // 3 x 20: the count starts again, "…" while it runs.
    child<QSpinBox>(editor, "EditorRows")->setValue(3);
    child<QSpinBox>(editor, "EditorColumns")->setValue(20);
    QTRY_COMPARE_WITH_TIMEOUT(solutions(editor), QStringLiteral("Solutions: 8 (2 up to symmetry)"),
                              countMs);

    // On a puzzle of five pieces the editor shows that puzzle's board and pieces.
    child<QPushButton>(editor, "EditorClose")->click();
    QVERIFY(answer(editor, "EditorDiscard"));
    w.triggerItem(QStringLiteral("N5x6"));
    editor = openEditor(w);
    QVERIFY(editor);
    QCOMPARE(child<QSpinBox>(editor, "EditorRows")->value(), 5);
    QCOMPARE(editor->pieces(), std::uint16_t(piecesInPlay(puzzleCatalogue[0])));
    QVERIFY(piece(editor, 'X')->isChecked());
    QVERIFY(!piece(editor, 'I')->isChecked());
}

void BoardEditorTest::dragBlocksCellsAndPlayFollowsTheNumbers() {
    MainWindow w;
    BoardEditor* editor = openEditor(w);
    QVERIFY(editor);
    EditorGrid& grid = editor->grid();
    QPushButton* play = child<QPushButton>(editor, "EditorPlay");
    // Four cells of the top row blocked by one drag: 56 free cells, no tiling, counted at once.
    drag(grid, {1, 1}, {1, 4});
    for (int c = 1; c <= 4; ++c)
        QVERIFY(grid.isBlocked({1, c}));
    QVERIFY(!grid.isBlocked({1, 5}));
    QCOMPARE(child<QLabel>(editor, "EditorFreeCells")->text(), QStringLiteral("Free cells: 56"));
    QVERIFY(!play->isEnabled());
    QCOMPARE(solutions(editor), QStringLiteral("Solutions: 0 (0 up to symmetry)"));
    // A click blocks one more: 55 cells are eleven pieces, not the twelve chosen.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.centreOf({1, 5}));
    QVERIFY(grid.isBlocked({1, 5}));
    QVERIFY(!play->isEnabled());
    // One piece fewer, and the numbers agree.
    piece(editor, 'X')->click();
    QVERIFY(play->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!solutions(editor).contains(QChar(0x2026)), countMs);
    // A drag that starts on a blocked cell frees the cells it passes.
    drag(grid, {1, 3}, {2, 3});
    QVERIFY(!grid.isBlocked({1, 3}) && !grid.isBlocked({2, 3}));
    QVERIFY(grid.isBlocked({1, 2}) && grid.isBlocked({1, 4}));
    QVERIFY(!play->isEnabled());
}

void BoardEditorTest::playedBoardIsInTheWindow() {
    MainWindow w;
    BoardEditor* editor = openEditor(w);
    QVERIFY(editor);
    child<QSpinBox>(editor, "EditorRows")->setValue(4);
    child<QSpinBox>(editor, "EditorColumns")->setValue(6);
    // A 2 x 2 hole in the middle: 20 cells for four pieces.
    drag(editor->grid(), {2, 3}, {2, 4});
    drag(editor->grid(), {3, 3}, {3, 4});
    for (char letter : std::string("UTNIXWFZ"))
        piece(editor, letter)->click();
    QCOMPARE(editor->pieces(), std::uint16_t(0x11a)); // V, L, Y and P
    QTRY_COMPARE_WITH_TIMEOUT(solutions(editor), QStringLiteral("Solutions: 4 (1 up to symmetry)"),
                              countMs);
    child<QPushButton>(editor, "EditorPlay")->click();
    QTRY_VERIFY(!w->findChild<BoardEditor*>());

    const Position& p = w->state();
    QVERIFY(isOwnBoard(p.puzzle));
    QCOMPARE(p.NbPiecesTotal, 4);
    QCOMPARE(w->Grille->Lignes(), 4);
    QCOMPARE(w->Grille->Colonnes(), 6);
    for (const PuzzleEntry& puzzle : puzzleCatalogue)
        QVERIFY(!w->parts().controls.item(QLatin1String(puzzle.item))->isChecked());
    QVERIFY(w->parts().controls.isEnabled("Bouton2") && !w->parts().controls.isEnabled("Bouton1"));
    // The board's holes on the screen: the client area's teal shows through them.
    QTest::qWait(50);
    const QImage image = w->screen()->grabWindow(w->winId()).toImage();
    const QPoint client = w->ClientArea->mapTo(w.main.get(), QPoint(0, 0));
    const auto shown = [&](int row, int column) {
        return image.pixel(client + w.cellCentre(row, column)) | ~RGB_MASK;
    };
    const QRgb teal = QColor(0, 128, 128).rgb();
    QCOMPARE(shown(2, 3), teal);
    QCOMPARE(shown(3, 4), teal);
    QVERIFY(shown(1, 1) != teal && shown(4, 6) != teal && shown(2, 2) != teal);
    // New game starts this board again.
    w->play(Move::take(2));
    w.triggerItem(QStringLiteral("Nouveau1"));
    QCOMPARE(w->state().puzzle, p.puzzle);
    QCOMPARE(w->state().NbPieces, 0);
}

void BoardEditorTest::keyboardReachesAndNamesEveryControl() {
    MainWindow w;
    QTest::keyClick(w.main.get(), Qt::Key_E, Qt::ControlModifier);
    auto* editor = w->findChild<BoardEditor*>(QStringLiteral("BoardEditor"));
    QVERIFY(editor && QTest::qWaitForWindowExposed(editor));
    QTRY_VERIFY(QApplication::focusWidget() == child<QSpinBox>(editor, "EditorRows"));
    // Tab goes round every control once; each has a name a screen reader says.
    QStringList visited;
    QWidget* first = QApplication::focusWidget();
    for (int i = 0; i < 40; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(focus);
        QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(), qPrintable(focus->objectName()));
        visited << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
        if (QApplication::focusWidget() == first)
            break;
    }
    for (const char* name :
         {"EditorRows", "EditorColumns", "EditorGrid", "EditorPieceU", "EditorPieceZ", "EditorPlay",
          "EditorOpen", "EditorSave", "EditorClose"})
        QVERIFY2(visited.contains(QLatin1String(name)), name);

    // The grid from the keyboard: the arrows move the cursor, Space blocks and frees.
    EditorGrid& grid = editor->grid();
    grid.setFocus();
    QTRY_VERIFY(grid.hasFocus());
    QTest::keyClick(&grid, Qt::Key_Right);
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Space);
    QVERIFY(grid.isBlocked({2, 2}));
    QCOMPARE(grid.accessibleDescription(), QStringLiteral("Row 2, column 2, blocked"));
    QCOMPARE(child<QLabel>(editor, "EditorFreeCells")->text(), QStringLiteral("Free cells: 59"));
    QTest::keyClick(&grid, Qt::Key_Space);
    QVERIFY(!grid.isBlocked({2, 2}));
    // A piece toggle and Play by Space, as any button.
    QPushButton* x = piece(editor, 'X');
    x->setFocus();
    QTest::keyClick(x, Qt::Key_Space);
    QVERIFY(!x->isChecked());
    QVERIFY(!child<QPushButton>(editor, "EditorPlay")->isEnabled());
    QTest::keyClick(x, Qt::Key_Space);
    QPushButton* play = child<QPushButton>(editor, "EditorPlay");
    play->setFocus();
    QTest::keyClick(play, Qt::Key_Space);
    QTRY_VERIFY(!w->findChild<BoardEditor*>());
    QCOMPARE(w->state().puzzle, puzzleIndex("N6x10")); // the editor's 6 x 10 is the puzzle
}

void BoardEditorTest::savesAndOpensBoards() {
    MainWindow w;
    QTemporaryDir dir;
    BoardEditor* editor = openEditor(w);
    QVERIFY(editor);
    drag(editor->grid(), {6, 6}, {6, 10});
    piece(editor, 'I')->click();
    const QString path = dir.filePath(QStringLiteral("board.tesk"));
    QVERIFY(editor->saveBoard(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("; A board of Tesk.\n") +
                                 QByteArray("..........\n").repeated(5) +
                                 ".....#####\npieces: UVTLYNXPWFZ\n");
    child<QPushButton>(editor, "EditorClose")->click();
    editor = openEditor(w);
    QVERIFY(editor);
    QVERIFY(!editor->grid().isBlocked({6, 6}));
    QVERIFY(editor->openBoard(path));
    QVERIFY(editor->grid().isBlocked({6, 6}) && editor->grid().isBlocked({6, 10}));
    QVERIFY(!piece(editor, 'I')->isChecked());
    QVERIFY(child<QPushButton>(editor, "EditorPlay")->isEnabled());
}

void BoardEditorTest::enterConfirmsTheNumberTyped() {
    MainWindow w;
    QTest::keyClick(w.main.get(), Qt::Key_E, Qt::ControlModifier);
    auto* editor = w->findChild<BoardEditor*>(QStringLiteral("BoardEditor"));
    QVERIFY(editor && QTest::qWaitForWindowExposed(editor));
    // No button is the default one, shown so by its frame, for Enter to press.
    for (const QPushButton* button : editor->findChildren<QPushButton*>())
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
    auto* rows = child<QSpinBox>(editor, "EditorRows");
    auto* columns = child<QSpinBox>(editor, "EditorColumns");
    QTRY_VERIFY(QApplication::focusWidget() == rows);
    QTest::keyClick(rows, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(rows, QStringLiteral("5"));
    QTest::keyClick(rows, Qt::Key_Return);
    QCOMPARE(rows->value(), 5);
    QCOMPARE(editor->grid().rows(), 5);
    QCOMPARE(editor->pieces(), std::uint16_t(0x0fff));
    QCOMPARE(child<QLabel>(editor, "EditorCovered")->text(),
             QStringLiteral("Cells the chosen pieces cover: 60"));
    // And in Columns, with the keypad's Enter, twice: the number stays, every piece ticked.
    QTest::keyClick(rows, Qt::Key_Tab);
    QTRY_VERIFY(QApplication::focusWidget() == columns);
    QTest::keyClick(columns, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(columns, QStringLiteral("12"));
    QTest::keyClick(columns, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(columns, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(editor->grid().columns(), 12);
    QCOMPARE(editor->pieces(), std::uint16_t(0x0fff));
    QVERIFY(editor->isVisible());
    QVERIFY(child<QPushButton>(editor, "EditorPlay")->isEnabled());
}

// Each way of closing the editor asks before edits go: keep editing leaves it open, keep for
// later closes it and the next opening shows the edits, discard throws them away.
void BoardEditorTest::closingAsksBeforeEditsAreLost_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("Escape") << 0;
    QTest::newRow("the close box") << 1;
    QTest::newRow("Close") << 2;
}

void BoardEditorTest::closingAsksBeforeEditsAreLost() {
    QFETCH(int, way);
    const auto close = [way](BoardEditor* editor) {
        if (way == 0)
            QTest::keyClick(editor, Qt::Key_Escape);
        else if (way == 1)
            editor->close(); // what the window manager's close box sends
        else
            QTest::mouseClick(child<QPushButton>(editor, "EditorClose"), Qt::LeftButton);
    };
    MainWindow w;
    QPointer<BoardEditor> editor = openEditor(w);
    QVERIFY(editor);
    // Nothing edited, nothing asked.
    close(editor);
    QVERIFY(!editor->isVisible());
    QVERIFY(!editor->findChild<QMessageBox*>());

    editor = openEditor(w);
    QVERIFY(editor);
    QTest::mouseClick(&editor->grid(), Qt::LeftButton, {}, editor->grid().centreOf({2, 3}));
    close(editor);
    QVERIFY(answer(editor, "EditorKeepEditing"));
    QVERIFY(editor->isVisible() && editor->grid().isBlocked({2, 3}));

    close(editor);
    QVERIFY(answer(editor, "EditorKeepForLater"));
    QTRY_VERIFY(!editor || !editor->isVisible());
    editor = openEditor(w);
    QVERIFY(editor);
    QVERIFY(editor->grid().isBlocked({2, 3}));
    QCOMPARE(child<QLabel>(editor, "EditorFreeCells")->text(), QStringLiteral("Free cells: 59"));

    close(editor);
    QVERIFY(answer(editor, "EditorDiscard"));
    QTRY_VERIFY(!editor || !editor->isVisible());
    editor = openEditor(w);
    QVERIFY(editor);
    QVERIFY(!editor->grid().isBlocked({2, 3}));
    QCOMPARE(w->state().puzzle, puzzleIndex("N6x10"));
}

void BoardEditorTest::openAsksBeforeEditsAreLost() {
    MainWindow w;
    BoardEditor* editor = openEditor(w);
    QVERIFY(editor);
    QPushButton* open = child<QPushButton>(editor, "EditorOpen");
    const auto fileDialog = [editor] {
        return editor->findChild<QFileDialog*>(QStringLiteral("BoardFileDialog"));
    };
    // Nothing edited: the file dialog at once.
    QTest::mouseClick(open, Qt::LeftButton);
    QVERIFY(fileDialog() && fileDialog()->isVisible());
    QVERIFY(!editor->findChild<QMessageBox*>());
    fileDialog()->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    piece(editor, 'X')->click();
    QTest::mouseClick(open, Qt::LeftButton);
    QVERIFY(question(editor));
    QVERIFY(!question(editor)->findChild<QPushButton*>(QStringLiteral("EditorKeepForLater")));
    QVERIFY(answer(editor, "EditorKeepEditing"));
    QVERIFY(!fileDialog());
    QVERIFY(!piece(editor, 'X')->isChecked());
    QTest::mouseClick(open, Qt::LeftButton);
    QVERIFY(answer(editor, "EditorDiscard"));
    QVERIFY(fileDialog() && fileDialog()->isVisible());
}

void BoardEditorTest::triplicationBoardOpensAsTheGameShowsIt() {
    MainWindow w;
    w.triggerItem(QStringLiteral("UPentamino1"));
    BoardEditor* editor = openEditor(w);
    QVERIFY(editor);
    // The U three times as large, 6 x 9: its notch blocked, no rows of blocks above it.
    QCOMPARE(editor->grid().rows(), 6);
    QCOMPARE(editor->grid().columns(), 9);
    std::vector<Cell> notch;
    for (int r = 1; r <= 3; ++r)
        for (int c = 4; c <= 6; ++c)
            notch.push_back({r, c});
    QVERIFY(editor->grid().blockedCells() == notch);
    QCOMPARE(child<QLabel>(editor, "EditorFreeCells")->text(), QStringLiteral("Free cells: 45"));
    // Twelve pieces for 45 cells: Play is off, and says why.
    QPushButton* play = child<QPushButton>(editor, "EditorPlay");
    QVERIFY(!play->isEnabled());
    const QString why = QStringLiteral("The pieces cover 60 cells; the board has 45 free");
    QCOMPARE(playOff(editor), why);
    QVERIFY(child<QLabel>(editor, "EditorPlayOff")->isVisible());
    QCOMPARE(play->accessibleDescription(), why);
    // Saved unchanged, it is the puzzle still: the file opens as U Pentamino, not a board of
    // one's own.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("u.tesk"));
    QVERIFY(editor->saveBoard(path));
    QVERIFY(w->parts().files.openGame(path));
    QCOMPARE(w->state().puzzle, puzzleIndex("UPentamino1"));
    for (char letter : std::string("UVT"))
        piece(editor, letter)->click();
    QVERIFY(play->isEnabled());
    QVERIFY(playOff(editor).isEmpty() && !child<QLabel>(editor, "EditorPlayOff")->isVisible());
    QTest::mouseClick(play, Qt::LeftButton);
    QTRY_VERIFY(!w->findChild<BoardEditor*>());
    QCOMPARE(w->Grille->Lignes(), 6);
    QCOMPARE(w->state().NbPiecesTotal, 9);
}

void BoardEditorTest::playOffSaysWhy() {
    const struct {
        const char* name;
        std::function<void(BoardEditor*)> edit;
        const char* said;
    } cases[] = {
        {"a piece fewer", [](BoardEditor* e) { piece(e, 'X')->click(); },
         "The pieces cover 55 cells; the board has 60 free"},
        {"one free cell",
         [](BoardEditor* e) {
             child<QSpinBox>(e, "EditorRows")->setValue(1);
             child<QSpinBox>(e, "EditorColumns")->setValue(1);
         },
         "The pieces cover 60 cells; the board has 1 free"},
        {"no piece",
         [](BoardEditor* e) {
             for (int k = 1; k <= PieceCount; ++k)
                 piece(e, pieceOfButton(k).letter)->click();
         },
         "No piece is chosen"},
        {"every cell blocked",
         [](BoardEditor* e) {
             child<QSpinBox>(e, "EditorRows")->setValue(1);
             child<QSpinBox>(e, "EditorColumns")->setValue(2);
             drag(e->grid(), {1, 1}, {1, 2});
         },
         "Every cell of the board is blocked"},
    };
    MainWindow w;
    for (const auto& c : cases) {
        BoardEditor* editor = openEditor(w);
        QVERIFY(editor);
        QVERIFY2(playOff(editor).isEmpty(), c.name);
        c.edit(editor);
        QVERIFY2(!child<QPushButton>(editor, "EditorPlay")->isEnabled(), c.name);
        QCOMPARE(playOff(editor), QLatin1String(c.said));
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(answer(editor, "EditorDiscard"));
    }
}

void BoardEditorTest::pieceTogglesShowTheirShapesTickedClearly() {
    MainWindow w;
    BoardEditor* editor = openEditor(w);
    QVERIFY(editor);
    for (int k : {1, 6, 12}) { // blue, red and olive, unlike the grounds and the frames
        const Piece& shown = pieceOfButton(k);
        QPushButton* toggle = piece(editor, shown.letter);
        const QRgb colour = toQColor(shown.colour).rgb();
        const QByteArray letter(1, shown.letter);
        const auto pixels = [toggle](const std::function<bool(QRgb)>& which) {
            const QImage image = toggle->grab().toImage().convertToFormat(QImage::Format_RGB32);
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += which(image.pixel(x, y) | ~RGB_MASK);
            return n;
        };
        const auto ofColour = [colour](QRgb p) { return p == colour; };
        const auto black = [](QRgb p) { return p == qRgb(0, 0, 0); };
        // Ticked: five squares of its colour in a strong frame.
        QVERIFY(toggle->isChecked());
        const int squares = pixels(ofColour), ticked = pixels(black);
        QVERIFY2(squares >= 5 * 9, letter.constData());
        // Unticked: faded, without the frame.
        toggle->click();
        QVERIFY(!toggle->isChecked());
        QCOMPARE(pixels(ofColour), 0);
        QVERIFY2(pixels(black) + 200 < ticked, letter.constData());
        toggle->click();
    }
}

void BoardEditorTest::inFrench() {
    MainWindow w;
    w.triggerItem(QStringLiteral("Franais1"));
    QCOMPARE(w->parts().controls.item(QStringLiteral("Boardeditor1"))->text(),
             QStringLiteral("\u00c9diteur de plateau\u2026"));
    BoardEditor* editor = openEditor(w);
    QVERIFY(editor);
    QCOMPARE(editor->windowTitle(), QStringLiteral("\u00c9diteur de plateau"));
    QTRY_COMPARE_WITH_TIMEOUT(
        solutions(editor), QStringLiteral("Solutions : 9356 (2339 aux sym\u00e9tries pr\u00e8s)"),
        countMs);
    child<QPushButton>(editor, "EditorClose")->click();
    w.triggerItem(QStringLiteral("UPentamino1"));
    editor = openEditor(w);
    QVERIFY(editor);
    QCOMPARE(playOff(editor),
             QStringLiteral("Les pi\u00e8ces couvrent 60 cases ; le plateau en a 45 libres"));
    QTest::mouseClick(&editor->grid(), Qt::LeftButton, {}, editor->grid().centreOf({1, 1}));
    QTest::keyClick(editor, Qt::Key_Escape);
    QMessageBox* box = question(editor);
    QVERIFY(box);
    QCOMPARE(box->text(),
             QStringLiteral("Le plateau a des modifications ni jou\u00e9es ni enregistr\u00e9es."));
    QCOMPARE(box->findChild<QPushButton*>(QStringLiteral("EditorKeepForLater"))->text(),
             QStringLiteral("&Garder pour plus tard"));
}

QTEST_MAIN(BoardEditorTest)
#include "board_editor.moc"
