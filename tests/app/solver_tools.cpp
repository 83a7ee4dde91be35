// The Tools commands that ask the solver: Hint, Solve, Count solutions and the live mark.

#include "app/CountDialog.h"
#include "app/SolutionsWindow.h"
#include "app/SolverJobs.h"
#include "app/ToolWindows.h"
#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "looks/PuzzleLooks.h"
#include "platform/StatusBar.h"
#include "play/Table.h"
#include "solver/PuzzleCounts.h"
#include "solver/Solver.h"
#include "support/Invariants.h"
#include "support/MainWindow.h"
#include "support/Placing.h"
#include "support/model/PlayedPositions.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace tesk;
using namespace tesk::test;

namespace {

constexpr int answerMs = 5000;

bool solvable(TMain& main) {
    return solver::exists(solver::Problem::of(main.state())).yes;
}

int placed(TMain& main) {
    return main.state().placed();
}

QString lastPanel(TMain& main) {
    return main.StatusBar2->panelText(2);
}

void choose(MainWindow& w, int puzzle) {
    w.triggerItem(QLatin1String(puzzleCatalogue[std::size_t(puzzle)].item));
}

// Lays `count` pieces of a tiling of the current board with real drags.
bool layFromTiling(MainWindow& w, const solver::Solution& tiling, std::size_t count) {
    for (std::size_t i = 0; i < count && i < tiling.size(); ++i) {
        const PieceCells cells = tiling[i].cells();
        if (!placePiece(w, pieceOfButton(tiling[i].button).letter,
                        Cells(cells.begin(), cells.end())))
            return false;
    }
    return true;
}

// A piece laid where it leaves a hole of one cell: the 6 x 10 can no longer be completed.
void blockSixByTen(MainWindow& w) {
    choose(w, puzzleIndex("N6x10"));
    QVERIFY(placePiece(w, 'I', cellsFrom("1,2 2,2 3,2 4,2 5,2")));
    QVERIFY(placePiece(w, 'L', cellsFrom("3,1 4,1 5,1 6,1 6,2")));
}

} // namespace

class SolverTools : public QObject {
    Q_OBJECT

private slots:
    void hintPlacesOnePieceOfACompletion();
    void hintsOneAfterAnotherSolveEachMenusBoard_data();
    void hintsOneAfterAnotherSolveEachMenusBoard();
    void hintPrefersTheTrayPiece();
    void hintAndSolveSayWhatTheyLaid();
    void aHintWithoutTheTrayPieceSaysNoCompletionUsesIt();
    void hintOnAnUnsolvableBoardSaysSoAndBlinksTheBlocker();
    void hintPieceIsTakenBackLikeAnyOther();
    void eachLaidPieceIsOneUndo();
    void solveFillsTheBoardFromAPlayedPosition_data();
    void solveFillsTheBoardFromAPlayedPosition();
    void solveStopsAtAClick();
    void solveLaysAnotherCompletionEachTime_data();
    void solveLaysAnotherCompletionEachTime();
    void solveSaysSoWhenThereIsNoCompletion();
    void countShowsThePuzzlesCounts_data();
    void countShowsThePuzzlesCounts();
    void countCanBeCancelled();
    void windowClosesDuringACount();
    void theGameStaysUsableWhileTheCountDialogIsOpen();
    void liveMarkFollowsTheBoard();
    void liveMarkIsOffAtStartAndInBothLanguages();
};

void SolverTools::hintPlacesOnePieceOfACompletion() {
    MainWindow w;
    const int sounds = int(w.sound.played.size());
    QTest::keyClick(w.main.get(), Qt::Key_H, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(placed(*w), 1, answerMs);
    QVERIFY(solvable(*w));
    CHECK_INVARIANTS(*w);
    // Laid as the player lays it: the usual cues, the progress texts, the puzzles locked.
    QVERIFY(int(w.sound.played.size()) > sounds);
    QCOMPARE(w->StatusBar2->panelText(0), QStringLiteral("Pièces placées : 1 / 12"));
    QVERIFY(!w->parts().controls.item(QStringLiteral("N5x12"))->isEnabled());
}

void SolverTools::hintsOneAfterAnotherSolveEachMenusBoard_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("Puzzles") << "N8x84";
    QTest::newRow("Triplication") << "UPentamino1";
    QTest::newRow("Miscellaneous") << "N7x11";
}

void SolverTools::hintsOneAfterAnotherSolveEachMenusBoard() {
    QFETCH(QString, item);
    MainWindow w;
    w.triggerItem(item);
    const int total = w->state().NbPiecesTotal;
    for (int n = 1; n <= total; ++n) {
        w.triggerItem(QStringLiteral("Hint1"));
        QTRY_COMPARE_WITH_TIMEOUT(placed(*w), n, answerMs);
        CHECK_INVARIANTS(*w);
    }
    QCOMPARE(solver::Problem::of(w->state()).freeCells(), 0);
    QCOMPARE(w->StatusBar2->panelText(1), QStringLiteral("Pièces réstantes : 0 / %1").arg(total));
}

void SolverTools::hintPrefersTheTrayPiece() {
    MainWindow w;
    take(w, QStringLiteral("XR"));
    w.triggerItem(QStringLiteral("Hint1"));
    QTRY_COMPARE_WITH_TIMEOUT(placed(*w), 1, answerMs);
    QCOMPARE(w->state().BoutonsPris[1], buttonOf('X'));
    QCOMPARE(w->state().NbPieces, 1);
}

// Where the status bar says the keys' moves, as a screen reader hears it.
void SolverTools::hintAndSolveSayWhatTheyLaid() {
    MainWindow w;
    QTest::keyClick(w.main.get(), Qt::Key_H, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(placed(*w), 1, answerMs);
    const char letter = pieceOfButton(w->state().BoutonsPris[1]).letter;
    const PieceCells cells = w->state().cellsOf(1);
    const Cell first = *std::min_element(cells.begin(), cells.end());
    QCOMPARE(lastPanel(*w), QStringLiteral("Hint: %1 at row %2, column %3")
                                .arg(QLatin1Char(letter))
                                .arg(first.row)
                                .arg(first.column));
    QTest::keyClick(w.main.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(lastPanel(*w), QStringLiteral("Undone: the laying of %1").arg(QLatin1Char(letter)));
    QTest::keyClick(w.main.get(), Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(w.main.get(), Qt::Key_L, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(placed(*w), 12, answerMs);
    QTRY_COMPARE_WITH_TIMEOUT(lastPanel(*w), QStringLiteral("Solved: 11 pieces laid"), 1000);
    // Solved by the game, it is no solution the player found.
    QVERIFY(w->parts().tools.found().of(w->state().puzzle).empty());

    w.triggerItem(QStringLiteral("Franais1"));
    w.triggerItem(QStringLiteral("Undo1"));
    w.triggerItem(QStringLiteral("Solve1"));
    QTRY_COMPARE_WITH_TIMEOUT(lastPanel(*w), QString::fromUtf8("Résolu : 1 pièce posée"), answerMs);
    for (int n = 0; n < 3; ++n)
        w.triggerItem(QStringLiteral("Undo1"));
    w.triggerItem(QStringLiteral("Hint1"));
    QTRY_COMPARE_WITH_TIMEOUT(placed(*w), 10, answerMs);
    QVERIFY2(QRegularExpression(QStringLiteral("^Indice : [A-Z] en ligne [0-9]+, colonne [0-9]+$"))
                 .match(lastPanel(*w))
                 .hasMatch(),
             qPrintable(lastPanel(*w)));
}

// With U, Y and L laid by hints on the X pentamino's board, no completion uses the I: a hint
// with the I in the tray lays another piece, and says why.
void SolverTools::aHintWithoutTheTrayPieceSaysNoCompletionUsesIt() {
    MainWindow w;
    choose(w, puzzleIndex("Xpentamino1"));
    for (int n = 1; n <= 3; ++n) {
        w.triggerItem(QStringLiteral("Hint1"));
        QTRY_COMPARE_WITH_TIMEOUT(placed(*w), n, answerMs);
    }
    QString laid;
    for (int k = 1; k <= 3; ++k)
        laid += QLatin1Char(pieceOfButton(w->state().BoutonsPris[std::size_t(k)]).letter);
    QCOMPARE(laid, QStringLiteral("UYL"));
    QTest::keyClick(w->windowHandle(), Qt::Key_I);
    QCOMPARE(w->state().trayPiece(), 4);
    QTest::keyClick(w.main.get(), Qt::Key_H, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(placed(*w), 4, answerMs);
    const Position& p = w->state();
    QCOMPARE(p.trayPiece(), 0);
    QVERIFY(p.BoutonsPris[4] != buttonOf('I'));
    const PieceCells cells = p.cellsOf(4);
    const Cell first = *std::min_element(cells.begin(), cells.end());
    QCOMPARE(lastPanel(*w), QStringLiteral("No completion uses I: hint %1 at row %2, column %3")
                                .arg(QLatin1Char(pieceOfButton(p.BoutonsPris[4]).letter))
                                .arg(first.row)
                                .arg(first.column));
    QVERIFY(solvable(*w));
    // Solving says it too.
    w.triggerItem(QStringLiteral("Undo1"));
    QCOMPARE(w->state().trayPiece(), 4);
    QTest::keyClick(w.main.get(), Qt::Key_L, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(placed(*w), 9, answerMs);
    QTRY_COMPARE_WITH_TIMEOUT(lastPanel(*w),
                              QStringLiteral("No completion uses I: solved, 6 pieces laid"), 1000);
}

void SolverTools::hintOnAnUnsolvableBoardSaysSoAndBlinksTheBlocker() {
    MainWindow w;
    blockSixByTen(w);
    QVERIFY(!solvable(*w));
    const Position before = w->state();
    w.triggerItem(QStringLiteral("Hint1"));
    QTRY_VERIFY_WITH_TIMEOUT(lastPanel(*w).contains(QStringLiteral("No solution from here")),
                             answerMs);
    // The I came first: taking back the L alone does not free the corner, so the I blocks.
    TTeskShape* blocker = w->parts().table.Minos[1];
    QTRY_VERIFY_WITH_TIMEOUT(!blocker->isVisible(), 1000);
    QTRY_VERIFY_WITH_TIMEOUT(blocker->isVisible(), 1000);
    QTRY_VERIFY_WITH_TIMEOUT(!blocker->isVisible(), 1000);
    QTRY_VERIFY_WITH_TIMEOUT(blocker->isVisible(), 1000);
    QTest::qWait(400);
    QVERIFY(blocker->isVisible());
    QVERIFY(w->parts().table.Minos[6]->isVisible());
    QVERIFY(w->state() == before);

    w.triggerItem(QStringLiteral("Franais1"));
    w.triggerItem(QStringLiteral("Hint1"));
    QTRY_VERIFY_WITH_TIMEOUT(lastPanel(*w).contains(QStringLiteral("Aucune solution d'ici")),
                             answerMs);
}

void SolverTools::hintPieceIsTakenBackLikeAnyOther() {
    MainWindow w;
    w.triggerItem(QStringLiteral("Hint1"));
    QTRY_COMPARE_WITH_TIMEOUT(placed(*w), 1, answerMs);
    TTeskShape* square = w.square(1);
    QTest::mouseDClick(square, Qt::RightButton);
    QTest::mouseRelease(square, Qt::RightButton);
    QTRY_COMPARE(placed(*w), 0);
    CHECK_INVARIANTS(*w);
}

// A piece laid for the player, with its take, turns and drop, comes off with one undo and back
// with one redo; so does each piece that Solve lays.
void SolverTools::eachLaidPieceIsOneUndo() {
    MainWindow w;
    take(w, QStringLiteral("P"));
    const Position before = w->state();
    w.triggerItem(QStringLiteral("Hint1"));
    QTRY_COMPARE_WITH_TIMEOUT(placed(*w), 1, answerMs);
    const Position hinted = w->state();
    QVERIFY(w->parts().controls.item(QStringLiteral("Undo1"))->isEnabled());
    QTest::keyClick(w.main.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w->state() == before);
    QTest::keyClick(w.main.get(), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(w->state() == hinted);
    CHECK_INVARIANTS(*w);

    w.triggerItem(QStringLiteral("Solve1"));
    QTRY_COMPARE_WITH_TIMEOUT(placed(*w), 12, answerMs);
    for (int n = 11; n >= 1; --n) {
        w.triggerItem(QStringLiteral("Undo1"));
        QCOMPARE(placed(*w), n);
        QVERIFY(w->state().PiecePosee);
        CHECK_INVARIANTS(*w);
    }
    w.triggerItem(QStringLiteral("Undo1"));
    QVERIFY(w->state() == before);
}

void SolverTools::solveFillsTheBoardFromAPlayedPosition_data() {
    QTest::addColumn<int>("puzzle");
    for (std::size_t i = 0; i < puzzleCatalogue.size(); ++i)
        QTest::newRow(startCaption(int(i))) << int(i);
}

// Some pieces of a random tiling laid by hand, then Solve: the board fills, every invariant
// holding after each piece, within the two seconds solving may take.
void SolverTools::solveFillsTheBoardFromAPlayedPosition() {
    QFETCH(int, puzzle);
    static std::mt19937 rng(testSeed());
    MainWindow w;
    choose(w, puzzle);
    const solver::Problem empty = solver::Problem::of(w->state());
    solver::Solution tiling;
    int skip = std::uniform_int_distribution<int>(0, 20)(rng);
    solver::enumerate(empty, [&](const solver::Solution& s) {
        tiling = s;
        return skip-- > 0;
    });
    std::shuffle(tiling.begin(), tiling.end(), rng);
    const std::size_t kept = std::size_t(std::uniform_int_distribution<int>(0, 4)(rng));
    QVERIFY(layFromTiling(w, tiling, kept));
    QVERIFY(solvable(*w));
    const int total = w->state().NbPiecesTotal;
    QElapsedTimer clock;
    clock.start();
    w.triggerItem(QStringLiteral("Solve1"));
    int seen = placed(*w);
    while (placed(*w) < total && clock.elapsed() < 2000 + answerMs) {
        QTest::qWait(5);
        if (placed(*w) != seen) {
            seen = placed(*w);
            CHECK_INVARIANTS(*w);
        }
    }
    QCOMPARE(placed(*w), total);
    // The steps add up to two seconds at most; the timers of a busy machine may come late.
    QVERIFY(Assistant::stepMs(total - int(kept)) * (total - int(kept) - 1) <= 2000);
    QVERIFY2(clock.elapsed() < 2000 + answerMs, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!w->parts().assistant.solving());
    CHECK_INVARIANTS(*w);
}

void SolverTools::solveStopsAtAClick() {
    MainWindow w;
    w.triggerItem(QStringLiteral("Solve1"));
    QTRY_VERIFY_WITH_TIMEOUT(placed(*w) >= 2, answerMs);
    QTest::mouseClick(w->ClientArea, Qt::LeftButton, {}, QPoint(600, 300));
    const int stopped = placed(*w);
    QTest::qWait(600);
    QCOMPARE(placed(*w), stopped);
    QVERIFY(stopped < 12);
    QVERIFY(!w->parts().assistant.solving());
    CHECK_INVARIANTS(*w);
    // A command stops it too.
    w.triggerItem(QStringLiteral("Solve1"));
    QTRY_VERIFY_WITH_TIMEOUT(placed(*w) > stopped, answerMs);
    w.triggerItem(QStringLiteral("Nouveau1"));
    QTest::qWait(600);
    QCOMPARE(placed(*w), 0);
}

void SolverTools::solveSaysSoWhenThereIsNoCompletion() {
    MainWindow w;
    blockSixByTen(w);
    w.triggerItem(QStringLiteral("Solve1"));
    QTRY_VERIFY_WITH_TIMEOUT(lastPanel(*w).contains(QStringLiteral("No solution from here")),
                             answerMs);
    QCOMPARE(placed(*w), 2);
}

void SolverTools::solveLaysAnotherCompletionEachTime_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("3 x 20, eight tilings") << "N3x20";
    QTest::newRow("6 x 10") << "N6x10";
}

// From the same position, Solve lays a completion other than the one it laid last; the hint
// stays the same.
void SolverTools::solveLaysAnotherCompletionEachTime() {
    QFETCH(QString, item);
    MainWindow w;
    w.triggerItem(item);
    std::string hinted;
    std::vector<std::string> solved;
    for (int round = 0; round < 3; ++round) {
        w.triggerItem(QStringLiteral("Nouveau1"));
        w.triggerItem(QStringLiteral("Hint1"));
        QTRY_COMPARE_WITH_TIMEOUT(placed(*w), 1, answerMs);
        if (round == 0)
            hinted = w->state().text();
        QCOMPARE(w->state().text(), hinted);
        w.triggerItem(QStringLiteral("Nouveau1"));
        w.triggerItem(QStringLiteral("Solve1"));
        QTRY_COMPARE_WITH_TIMEOUT(placed(*w), w->state().NbPiecesTotal, answerMs);
        CHECK_INVARIANTS(*w);
        solved.push_back(w->state().text());
        if (round > 0)
            QVERIFY2(solved[std::size_t(round)] != solved[std::size_t(round - 1)],
                     solved.back().c_str());
    }
}

void SolverTools::countShowsThePuzzlesCounts_data() {
    QTest::addColumn<int>("puzzle");
    for (std::size_t i = 0; i < puzzleCounts.size(); ++i)
        QTest::newRow(puzzleCounts[i].caption) << int(i);
}

void SolverTools::countShowsThePuzzlesCounts() {
    QFETCH(int, puzzle);
    MainWindow w;
    choose(w, puzzle);
    w.triggerItem(QStringLiteral("Countsolutions1"));
    auto* dialog = w->findChild<CountDialog*>(QStringLiteral("CountDialog"));
    QVERIFY(dialog);
    auto* result = dialog->findChild<QLabel*>(QStringLiteral("CountResult"));
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("CountOk"));
    QTRY_VERIFY_WITH_TIMEOUT(ok->isVisible(), answerMs);
    const PuzzleCount& expected = puzzleCounts[std::size_t(puzzle)];
    QVERIFY2(result->text().contains(QStringLiteral("Solutions: %1\n").arg(expected.all)),
             qPrintable(result->text()));
    QVERIFY2(result->text().contains(
                 QStringLiteral("Up to the board's symmetries: %1\n").arg(expected.distinct)),
             qPrintable(result->text()));
    QVERIFY(result->text().contains(QStringLiteral(" ms")));
    QTest::mouseClick(ok, Qt::LeftButton);
    QTRY_VERIFY(!w->findChild<CountDialog*>(QStringLiteral("CountDialog")));
}

// The window closes with a count still open: the dialog goes with it, the count is stopped.
void SolverTools::windowClosesDuringACount() {
    auto w = std::make_unique<MainWindow>();
    choose(*w, puzzleIndex("N8x8"));
    w->main->Countsolutions1Click(nullptr);
    QVERIFY(w->main->findChild<CountDialog*>(QStringLiteral("CountDialog")));
    w.reset();
}

// The count's dialog blocks nothing: the palette, the keys and the window's close work while it
// counts and once it has counted; it says which position it counted, and goes with the window.
void SolverTools::theGameStaysUsableWhileTheCountDialogIsOpen() {
    MainWindow w;
    choose(w, puzzleIndex("N8x8"));
    QVERIFY(placePiece(w, 'I', cellsFrom("1,2 1,3 1,4 1,5 1,6")));
    w.triggerItem(QStringLiteral("Countsolutions1"));
    QPointer<CountDialog> dialog = w->findChild<CountDialog*>(QStringLiteral("CountDialog"));
    QVERIFY(dialog && dialog->isVisible() && !dialog->isModal());
    QCOMPARE(dialog->windowModality(), Qt::NonModal);
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("CountPosition"))->text(),
             QStringLiteral("Board: 8 x 8 (1), 1 of 12 pieces placed"));
    // While it counts, and after: a click on the palette takes a piece, the keys drop it.
    w.clickButton(QStringLiteral("Bouton1"));
    QCOMPARE(w->state().trayPiece(), 2);
    QTest::keyClick(w->windowHandle(), Qt::Key_Return); // the cursor comes up
    QTest::keyClick(w->windowHandle(), Qt::Key_Return);
    QCOMPARE(placed(*w), 2);
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("CountOk"));
    QTRY_VERIFY_WITH_TIMEOUT(ok->isVisible(), 30000);
    w.clickButton(QStringLiteral("Bouton2"));
    QCOMPARE(w->state().trayPiece(), 3);
    // A second count replaces the first, of the position as it is now.
    w.triggerItem(QStringLiteral("Countsolutions1"));
    QTRY_VERIFY(!dialog);
    dialog = w->findChild<CountDialog*>(QStringLiteral("CountDialog"));
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("CountPosition"))->text(),
             QStringLiteral("Board: 8 x 8 (1), 2 of 12 pieces placed"));
    // The window closed, the dialog closes with it.
    QVERIFY(w->close());
    QTRY_VERIFY(!dialog);
}

// The busy bar and Cancel come once the count has run for a while (here at once, on one
// thread, for the largest count of the game); the window answers meanwhile, and Cancel ends
// the count.
void SolverTools::countCanBeCancelled() {
    MainWindow w;
    choose(w, puzzleIndex("N8x8"));
    w.triggerItem(QStringLiteral("Franais1"));
    SolverJobs jobs;
    auto* dialog = new CountDialog(w.main.get(), solver::Problem::of(w->state()), w->parts().texts,
                                   jobs, CountDialog::Options{0, 1, {}});
    dialog->open();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Compter les solutions"));
    auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("CountCancel"));
    QTRY_VERIFY(cancel->isVisible());
    QCOMPARE(cancel->text(), QStringLiteral("Annuler"));
    QVERIFY(dialog->findChild<QWidget*>(QStringLiteral("CountBusy"))->isVisible());
    QVERIFY(!dialog->findChild<QWidget*>(QStringLiteral("CountOk"))->isVisible());
    QTest::mouseClick(cancel, Qt::LeftButton);
    QTRY_VERIFY(!w->findChild<CountDialog*>(QStringLiteral("CountDialog")));
    QVERIFY(!jobs.busy(SolverJobs::Count));
    CHECK_INVARIANTS(*w);
}

// A seeded game of drops, moves and take-backs with the mark shown: after each change the mark
// settles on what the solver says of the board.
void SolverTools::liveMarkFollowsTheBoard() {
    MainWindow w;
    w.triggerItem(QStringLiteral("Showsolvability1"));
    QVERIFY(w->parts().controls.item(QStringLiteral("Showsolvability1"))->isChecked());
    const auto settled = [&] { return !lastPanel(*w).startsWith(QStringLiteral("\u2026")); };
    const auto expected = [&] {
        return solvable(*w) ? QStringLiteral("\u2714") : QStringLiteral("\u2718");
    };
    QTRY_VERIFY_WITH_TIMEOUT(settled(), answerMs);
    QCOMPARE(lastPanel(*w), expected());
    QCOMPARE(w->StatusBar2->panelToolTip(2), QStringLiteral("Solvable"));
    QCOMPARE(w->StatusBar2->panelAccessibleName(2), QStringLiteral("Solvable"));

    std::mt19937 rng(testSeed());
    const solver::Solution tiling = *solver::first(solver::Problem::of(w->state())).solution;
    for (int step = 0; step < 12; ++step) {
        const int choice = std::uniform_int_distribution<int>(0, 2)(rng);
        if (choice == 0 && placed(*w) > 0) {
            TTeskShape* square = w.square(1);
            QTest::mouseDClick(square, Qt::RightButton);
            QTest::mouseRelease(square, Qt::RightButton);
        } else if (choice == 1) {
            // A piece of the tiling, or one dropped wherever it fits first.
            const Move& p = tiling[std::size_t(step) % tiling.size()];
            const PieceCells cells = p.cells();
            placePiece(w, pieceOfButton(p.button).letter, Cells(cells.begin(), cells.end()));
        } else {
            w.triggerItem(QStringLiteral("Hint1"));
        }
        QTest::qWait(20);
        QTRY_VERIFY_WITH_TIMEOUT(settled(), answerMs);
        // The mark first; after it, what a hint laid.
        QTRY_COMPARE_WITH_TIMEOUT(lastPanel(*w).left(1), expected(), answerMs);
        QCOMPARE(w->StatusBar2->panelToolTip(2), solvable(*w)
                                                     ? QStringLiteral("Solvable")
                                                     : QStringLiteral("No solution from here"));
    }
    w.triggerItem(QStringLiteral("Nouveau1"));
    blockSixByTen(w);
    QTRY_COMPARE_WITH_TIMEOUT(lastPanel(*w), QStringLiteral("\u2718"), answerMs);
    QCOMPARE(w->StatusBar2->panelAccessibleName(2), QStringLiteral("No solution from here"));
    // Turning in the tray is no change of the board.
    take(w, QStringLiteral("P"));
    w.triggerItem(QStringLiteral("RotationPlus90"));
    QCOMPARE(lastPanel(*w), QStringLiteral("\u2718"));
}

void SolverTools::liveMarkIsOffAtStartAndInBothLanguages() {
    MainWindow w;
    QVERIFY(!w->parts().controls.item(QStringLiteral("Showsolvability1"))->isChecked());
    QCOMPARE(lastPanel(*w), QString());
    QVERIFY(placePiece(w, 'I', cellsFrom("1,1 2,1 3,1 4,1 5,1")));
    QTest::qWait(50);
    QCOMPARE(lastPanel(*w), QString());
    w.triggerItem(QStringLiteral("Franais1"));
    w.triggerItem(QStringLiteral("Showsolvability1"));
    QTRY_COMPARE_WITH_TIMEOUT(lastPanel(*w), QStringLiteral("\u2714"), answerMs);
    QCOMPARE(w->StatusBar2->panelToolTip(2), QStringLiteral("Résoluble"));
    w.triggerItem(QStringLiteral("Anglais1"));
    QCOMPARE(w->StatusBar2->panelToolTip(2), QStringLiteral("Solvable"));
    w.triggerItem(QStringLiteral("Showsolvability1"));
    QCOMPARE(lastPanel(*w), QString());
    QCOMPARE(w->StatusBar2->panelToolTip(2), QString());
}

QTEST_MAIN(SolverTools)
#include "solver_tools.moc"
