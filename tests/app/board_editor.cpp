// The board editor in the real window: it opens on the current board, a drag blocks cells, the
// count follows every edit on a worker thread, Play is enabled only when the free cells are
// five per chosen piece and lays the board in the window, and the whole editor works from the
// keyboard with every control named.
#include "app/BoardEditor.h"
#include "app/EditorGrid.h"
#include "controls/TeskGrille.h"
#include "model/Pieces.h"
#include "tests/support/MainWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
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
}

QTEST_MAIN(BoardEditorTest)
#include "board_editor.moc"
