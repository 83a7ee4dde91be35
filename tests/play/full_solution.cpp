#include "controls/TeskShape.h"
#include "platform/StatusBar.h"
#include "tests/support/Invariants.h"
#include "tests/support/MainWindow.h"
#include "tests/support/Placing.h"
#include "tests/support/Solutions.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <cstring>

using namespace tesk;
using namespace tesk::test;

namespace {

QStringList shownDialogs() {
    QStringList shown;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && qobject_cast<QDialog*>(top))
            shown << top->metaObject()->className() + QStringLiteral(" ") + top->windowTitle();
    return shown;
}

} // namespace

class FullSolution : public QObject {
    Q_OBJECT
private slots:
    void sixByTenPlacedPieceByPiece();
};

// The whole board filled through the palette, the tray commands and real drags: the count
// reaches 12 / 12 and nothing more happens; play goes on.
void FullSolution::sixByTenPlacedPieceByPiece() {
    const SolvedBoard* board = nullptr;
    for (const SolvedBoard& b : solvedBoards)
        if (std::strcmp(b.puzzle, "6 x 10") == 0)
            board = &b;
    QVERIFY(board);

    MainWindow w;
    int placed = 0;
    for (char letter : lettersOf(*board)) {
        QVERIFY2(placePiece(w, letter, cellsOf(*board, letter)), QByteArray(1, letter).constData());
        ++placed;
        CHECK_INVARIANTS(*w);
        QCOMPARE(w->StatusBar2->panelText(0),
                 QStringLiteral("Pièces placées : %1 / 12").arg(placed));
    }
    QCOMPARE(w->StatusBar2->panelText(0), QStringLiteral("Pièces placées : 12 / 12"));
    QCOMPARE(w->StatusBar2->panelText(1), QStringLiteral("Pièces réstantes : 0 / 12"));
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 10; ++c)
            QVERIFY(w->state().Plateau[std::size_t(r)][std::size_t(c)] >= 1);
    QTest::qWait(50);
    QCOMPARE(shownDialogs(), QStringList{});
    QVERIFY(!QApplication::activeModalWidget());

    // The last piece comes back and goes down again.
    TTeskShape* square = w.square(60);
    QTest::mouseDClick(square, Qt::RightButton);
    QTest::mouseRelease(square, Qt::RightButton);
    QTest::qWait(0);
    CHECK_INVARIANTS(*w);
    QCOMPARE(w->StatusBar2->panelText(0), QStringLiteral("Pièces placées : 11 / 12"));
    const char last = lettersOf(*board).back();
    QVERIFY(placePiece(w, last, cellsOf(*board, last)));
    CHECK_INVARIANTS(*w);
    QCOMPARE(w->StatusBar2->panelText(0), QStringLiteral("Pièces placées : 12 / 12"));
    QCOMPARE(shownDialogs(), QStringList{});
}

QTEST_MAIN(FullSolution)
#include "full_solution.moc"
