// Challenges through the real window: the dialog ready for Return, the given pieces that stay
// (take-back, drag, undo), their mark, the words at the end, New game, and files.
#include "solver/Challenge.h"
#include "app/ChallengeCommands.h"
#include "app/ChallengeDialog.h"
#include "controls/TeskShape.h"
#include "model/GameFile.h"
#include "model/Pieces.h"
#include "platform/StatusBar.h"
#include "tests/support/MainWindow.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace tesk;
using namespace tesk::test;

namespace {

// Relies on the menu item returning while the dialog is still open, so the caller can work its
// widgets directly. The lookup is by object name among the window's children and gives null when
// no dialog came up.
ChallengeDialog* openDialog(MainWindow& w) {
    w.triggerItem(QStringLiteral("Challenge1"));
    return w->findChild<ChallengeDialog*>(QStringLiteral("ChallengeDialog"));
}

// Finds a widget by type and object name together, so either one changing in the dialog makes the
// result null. Callers use the pointer without testing it.
template <typename T>
T* part(ChallengeDialog* d, const char* name) {
    return d->findChild<T*>(QLatin1String(name));
}

// Closing alone may leave the dialog waiting for its deferred deletion. Running those deletions
// here keeps the next openDialog from finding the old dialog under the same name.
void cancel(ChallengeDialog* d) {
    QTest::mouseClick(part<QPushButton>(d, "ChallengeCancel"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Panels count from 0, so this is the third one, after the counts of placed and remaining pieces.
QString lastPanel(MainWindow& w) {
    return w->StatusBar2->panelText(2);
}

// Starts challenge 48213 of the 6 x 10, five pieces left: the file of tests/tools.
bool startFixture(MainWindow& w) {
    ChallengeDialog* d = openDialog(w);
    if (!d)
        return false;
    // Row 1 is Medium, five pieces to place, so 12 - 5 = 7 pieces are given on this board.
    part<QComboBox>(d, "ChallengeLevel")->setCurrentIndex(1);
    part<QSpinBox>(d, "ChallengeNumber")->setValue(48213);
    QTest::mouseClick(part<QPushButton>(d, "ChallengeStart"), Qt::LeftButton);
    // The challenge may arrive after the click has returned, so this waits up to five seconds for
    // given pieces to appear. On a timeout it returns false and the caller's QVERIFY ends the
    // test.
    return QTest::qWaitFor([&] { return w->state().given != 0; }, 5000);
}

// A file that can't be opened gives an empty array instead of stopping the test here.
QByteArray fixture() {
    QFile f(QStringLiteral(TESK_CHALLENGE_FIXTURE));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A square of a given piece, and one of the player's, once some are placed.
int squareWhere(MainWindow& w, bool given) {
    // Squares are numbered from 1, which leaves 0 free to mean that no such square exists.
    for (int n = 1; n <= w->state().NbMinos(); ++n)
        if (w->state().isGiven(pieceOfSquare(n)) == given)
            return n;
    return 0;
}

// The colour at the square's top left corner, inside its frame: where the mark is drawn.
QRgb cornerOf(TTeskShape* square) {
    // Grabbing paints the square itself, so the pixel is what the widget draws and not what its
    // properties claim. With a frame 1 pixel wide, the sample is taken at (4, 4).
    const QImage image = square->grab().toImage();
    return image.pixel(square->LineWidth() + 3, square->LineWidth() + 3);
}

} // namespace

// Each test builds its own MainWindow, so no game carries over from one to the next. The slot
// ending in _data fills the table that the test of the same name is run on, once per row.
class ChallengeTest : public QObject {
    Q_OBJECT
private slots:
    void dialogStartsOnReturn();
    void levelsTheBoardAllows();
    void givenPiecesStay();
    void solvedSaysItsTime();
    void savedAndOpenedKeepTheGivenPieces();
    void sameFileAsTeskSolve_data();
    void sameFileAsTeskSolve();
};

void ChallengeTest::dialogStartsOnReturn() {
    MainWindow w;
    ChallengeDialog* d = openDialog(w);
    QVERIFY(d);
    QCOMPARE(part<QComboBox>(d, "ChallengeBoard")->currentData().toInt(), startPuzzle);
    QCOMPARE(part<QComboBox>(d, "ChallengeLevel")->currentText(),
             QStringLiteral("Easy (3 pieces to place)"));
    // Read once, so the field, the solver's challenge and the status text are all compared with
    // the same number.
    const std::uint32_t today = ChallengeDialog::today();
    auto* number = part<QSpinBox>(d, "ChallengeNumber");
    QCOMPARE(number->value(), int(today));
    // Return where the focus is, the number's field, starts.
    QCOMPARE(d->focusWidget(), number);
    QTest::keyClick(d->focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(w->state().given != 0);
    // Asks the solver directly for the same board, three pieces left and the same number. Equal
    // texts show that the dialog passed its choices on unchanged.
    const solver::GameChallenge made = solver::makeChallenge(w->state(), 3, today);
    QCOMPARE(QString::fromStdString(w->state().text()), QString::fromStdString(made.start->text()));
    // Easy leaves 3 of the 12 pieces to place, hence 9.
    QCOMPARE(w->state().placed(), 9);
    QCOMPARE(lastPanel(w), QStringLiteral("Challenge %1").arg(today));
    QTRY_VERIFY(!w->findChild<ChallengeDialog*>());
    // The given pieces are the start of the game, not moves, so there is nothing to undo yet.
    QVERIFY(!w->game().canUndo());
}

void ChallengeTest::levelsTheBoardAllows() {
    MainWindow w;
    ChallengeDialog* d = openDialog(w);
    auto* board = part<QComboBox>(d, "ChallengeBoard");
    auto* level = part<QComboBox>(d, "ChallengeLevel");
    QCOMPARE(level->count(), 4);
    // The row is found by the puzzle's index stored as its data, so the order of the list doesn't
    // matter. The levels must be refilled at once, as the count is read without waiting.
    board->setCurrentIndex(board->findData(puzzleIndex("N5x6")));
    QCOMPARE(level->count(), 2);
    QCOMPARE(level->itemText(1), QStringLiteral("Medium (5 pieces to place)"));
    cancel(d);
    // An own board of four pieces that no tiling fills: Easy is allowed, and has no challenge.
    QVERIFY(w->play(*newGameOn(1, 20, {}, 0x4f)));
    d = openDialog(w);
    QTRY_VERIFY(d);
    // The widgets found earlier belonged to the cancelled dialog, so they are looked up again in
    // the new one.
    board = part<QComboBox>(d, "ChallengeBoard");
    QCOMPARE(board->currentText(), QStringLiteral("The board in play"));
    QCOMPARE(part<QComboBox>(d, "ChallengeLevel")->count(), 1);
    QTest::keyClick(d, Qt::Key_Return);
    auto* message = part<QLabel>(d, "ChallengeMessage");
    // The answer may come after the key press has returned, hence the retry. A failed search must
    // leave the dialog open and the game without given pieces, which the next two checks confirm.
    QTRY_VERIFY(message->text().startsWith(QStringLiteral("This board has no challenge")));
    QVERIFY(d->isVisible());
    QCOMPARE(w->state().given, std::uint16_t(0));
    cancel(d);
    // Two pieces: too small for any level.
    QVERIFY(w->play(*newGameOn(1, 10, {}, 0x48)));
    d = openDialog(w);
    QTRY_VERIFY(d);
    // Start is refused as soon as the dialog opens, without a search.
    QVERIFY(!part<QPushButton>(d, "ChallengeStart")->isEnabled());
    QCOMPARE(part<QLabel>(d, "ChallengeMessage")->text(),
             QStringLiteral("This board is too small for a challenge."));
}

void ChallengeTest::givenPiecesStay() {
    MainWindow w;
    QVERIFY(startFixture(w));
    // A copy, against which each refused or undone action below is compared as a whole.
    const Position start = w->state();
    const int given = squareWhere(w, true);
    TTeskShape* square = w.square(given);
    const char letter = pieceOfButton(start.BoutonsPris[std::size_t(pieceOfSquare(given))]).letter;
    // A right double-click takes nothing back, and says why.
    QTest::mouseDClick(square, Qt::RightButton);
    QTest::mouseRelease(square, Qt::RightButton);
    QTest::qWait(0);
    QVERIFY(w->state() == start);
    QVERIFY(lastPanel(w).endsWith(QStringLiteral("%1 is given by the challenge").arg(letter)));
    // A drag onto free cells drops nothing, and says why at once.
    w->parts().status.announce(QString());
    // The status text was cleared just before, so the message checked below can only come from
    // this drag, not from the double-click.
    w.drag(w.square(given), w.cellCentre(1, 2));
    QVERIFY(w->state() == start);
    QVERIFY(lastPanel(w).endsWith(QStringLiteral("%1 is given by the challenge").arg(letter)));
    // The given squares carry their mark; the player's do not.
    QVERIFY(square->Marked());
    QVERIFY(cornerOf(square) != QColor(toQColor(square->ShapeColor())).rgb());
    w.triggerItem(QStringLiteral("Hint1"));
    QTRY_COMPARE(w->state().placed(), start.placed() + 1);
    // The hint's piece is the only one on the board that was not given, so the search must land on
    // it.
    TTeskShape* own = w.square(squareWhere(w, false));
    QVERIFY(!own->Marked());
    QCOMPARE(cornerOf(own), QColor(toQColor(own->ShapeColor())).rgb());
    // Undo takes the hint back and stops at the challenge's start.
    w.triggerItem(QStringLiteral("Undo1"));
    QVERIFY(w->state() == start);
    QVERIFY(!w->game().canUndo());
    // A second Undo has no move left and must not start removing given pieces.
    w.triggerItem(QStringLiteral("Undo1"));
    QVERIFY(w->state() == start);
}

void ChallengeTest::solvedSaysItsTime() {
    MainWindow w;
    QVERIFY(startFixture(w));
    const Position start = w->state();
    // One hint and one undo are made on purpose, so that the closing words have both to count.
    w.triggerItem(QStringLiteral("Hint1"));
    QTRY_COMPARE(w->state().placed(), start.placed() + 1);
    w.triggerItem(QStringLiteral("Undo1"));
    // "Challenge 48213" is 15 characters long; only that much is compared, as more text may follow
    // it.
    QCOMPARE(lastPanel(w).left(15), QStringLiteral("Challenge 48213"));
    w.triggerItem(QStringLiteral("Solve1"));
    QTRY_COMPARE(w->state().placed(), 12);
    // The expected text is 45 characters long, and whatever follows is ignored. The count stays at
    // 1 hint, so the pieces placed by Solve must not be counted as hints.
    QTRY_COMPARE(lastPanel(w).left(45),
                 QStringLiteral("Challenge 48213 solved in 0 s, 1 hint, 1 undo"));
    // New game begins the challenge again, on a new clock; choosing a puzzle leaves it.
    w.triggerItem(QStringLiteral("Nouveau1"));
    QVERIFY(w->state() == start);
    // Compared in full this time: the words about the solved game must be gone.
    QCOMPARE(lastPanel(w), QStringLiteral("Challenge 48213"));
    QVERIFY(w.square(squareWhere(w, true))->Marked());
    // The puzzles can be chosen although given pieces already lie on the board, since the player
    // has not moved yet.
    QVERIFY(w->parts().controls.isEnabled("N5x6"));
    w.triggerItem(QStringLiteral("N5x6"));
    QCOMPARE(w->state().NbPieces, 0);
    QCOMPARE(w->state().given, std::uint16_t(0));
    QCOMPARE(lastPanel(w), QString());
}

void ChallengeTest::savedAndOpenedKeepTheGivenPieces() {
    MainWindow w;
    QVERIFY(startFixture(w));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("challenge.tesk"));
    QVERIFY(w->parts().files.saveGame(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The text tesk-solve --challenge prints for it.
    QCOMPARE(saved.readAll(), fixture());
    const Position start = w->state();
    // Leaves the challenge first, so the given pieces checked after opening can only come from the
    // file.
    w.triggerItem(QStringLiteral("N5x6"));
    QCOMPARE(w->state().given, std::uint16_t(0));
    QVERIFY(w->parts().files.openGame(path));
    QCOMPARE(w->state().given, start.given);
    const int given = squareWhere(w, true);
    QVERIFY(w.square(given)->Marked());
    // Opening must restore the rule as well as the mark: a given piece still can't be taken back.
    QTest::mouseDClick(w.square(given), Qt::RightButton);
    QTest::qWait(0);
    QCOMPARE(w->state().given, start.given);
    QCOMPARE(w->state().placed(), start.placed());
}

// Every puzzle, at a level and a number of its own: the game saves what tesk-solve prints.
void ChallengeTest::sameFileAsTeskSolve_data() {
    QTest::addColumn<int>("puzzle");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("number");
    for (int puzzle = 0; puzzle < CataloguedPuzzles; ++puzzle) {
        // Counts upwards from level 0 and stops at the first one refused, so the allowed levels
        // are taken to be an unbroken run. At least one must be allowed, because the count is the
        // divisor below.
        int levels = 0;
        while (levels < solver::LevelCount &&
               solver::allows(puzzleCatalogue[std::size_t(puzzle)].NbPiecesTotal,
                              solver::Level(levels)))
            ++levels;
        // Spreads the rows over levels and numbers. With four levels allowed, puzzle 5 gets level
        // 5 % 4 = 1 and number 1000 + 3217 * 5 = 17085.
        QTest::addRow("%s", puzzleCatalogue[std::size_t(puzzle)].item)
            << puzzle << puzzle % levels << 1000 + 3217 * puzzle;
    }
}

void ChallengeTest::sameFileAsTeskSolve() {
    QFETCH(int, puzzle);
    QFETCH(int, level);
    QFETCH(int, number);
    MainWindow w;
    ChallengeDialog* d = openDialog(w);
    auto* board = part<QComboBox>(d, "ChallengeBoard");
    // The board comes before the level, because choosing a board refills the list of levels.
    board->setCurrentIndex(board->findData(puzzle));
    part<QComboBox>(d, "ChallengeLevel")->setCurrentIndex(level);
    part<QSpinBox>(d, "ChallengeNumber")->setValue(number);
    QTest::mouseClick(part<QPushButton>(d, "ChallengeStart"), Qt::LeftButton);
    QTRY_VERIFY(w->state().given != 0);
    QCOMPARE(w->state().placed(), puzzleCatalogue[std::size_t(puzzle)].NbPiecesTotal -
                                      solver::piecesLeft(solver::Level(level)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("challenge.tesk"));
    QVERIFY(w->parts().files.saveGame(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QProcess solve;
    // The tool takes the number of pieces left, not the level, so the level is converted with
    // piecesLeft.
    solve.start(QStringLiteral(TESK_SOLVE),
                {QStringLiteral("--challenge"), QString::number(number), QStringLiteral("--puzzle"),
                 QLatin1String(puzzleCatalogue[std::size_t(puzzle)].item), QStringLiteral("--left"),
                 QString::number(solver::piecesLeft(solver::Level(level)))});
    // Also false when the program can't be started, so a wrong path fails here and not at the
    // comparison.
    QVERIFY(solve.waitForFinished(60000));
    QCOMPARE(solve.exitCode(), 0);
    // Compared as strings so that a mismatch is reported as readable text.
    QCOMPARE(QString::fromUtf8(solve.readAllStandardOutput()), QString::fromUtf8(saved.readAll()));
}

QTEST_MAIN(ChallengeTest)
#include "challenge.moc"
