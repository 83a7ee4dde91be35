#include "app/WindowDescription.h"
#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "looks/PuzzleLooks.h"
#include "model/Position.h"
#include "model/Puzzles.h"
#include "platform/StatusBar.h"
#include "tests/support/GameSnapshot.h"
#include "tests/support/Invariants.h"
#include "tests/support/MainWindow.h"
#include "tests/support/Placing.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QToolButton>

using namespace tesk;
using namespace tesk::test;

namespace {

bool controlEnabled(MainWindow& w, const char* name) {
    if (QToolButton* b = w->parts().controls.button(QLatin1String(name)))
        return b->isEnabled();
    return w->parts().controls.item(QLatin1String(name))->isEnabled();
}

// The board as the screen shows it, once everything due is painted.
QImage boardOnScreen(MainWindow& w) {
    for (int pass = 0; pass < 2; ++pass)
        QCoreApplication::processEvents();
    const QPoint client = w->ClientArea->mapTo(w.main.get(), QPoint(0, 0));
    return w->screen()
        ->grabWindow(w->winId())
        .toImage()
        .copy(w->Grille->geometry().translated(client));
}

struct Placed {
    char letter;
    Cells cells;
};

} // namespace

class NewGame : public QObject {
    Q_OBJECT
private slots:
    void newGameAfterPlayStartsTheBoardAgain_data();
    void newGameAfterPlayStartsTheBoardAgain();
};

void NewGame::newGameAfterPlayStartsTheBoardAgain_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("puzzle");
    // Three pieces placed, the second taken back, the fourth left waiting in the tray.
    QTest::addColumn<QList<Placed>>("placed");
    QTest::addColumn<char>("waiting");
    const QList<Placed> around = {{'I', {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}},
                                  {'L', {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 1}}},
                                  {'X', {{6, 2}, {7, 1}, {7, 2}, {7, 3}, {8, 2}}}};
    const QList<Placed> first5x6 = {{'X', {{1, 2}, {2, 1}, {2, 2}, {2, 3}, {3, 2}}},
                                    {'U', {{4, 1}, {4, 3}, {5, 1}, {5, 2}, {5, 3}}},
                                    {'P', {{1, 4}, {1, 5}, {2, 4}, {2, 5}, {3, 4}}}};
    const QList<Placed> second5x6 = {{'I', {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}},
                                     {'L', {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 1}}},
                                     {'Y', {{4, 1}, {4, 2}, {4, 3}, {4, 4}, {5, 3}}}};
    for (const char* command : {"Nouveau1", "BtnNouveau"}) {
        const auto row = [command](const char* what) -> QTestData& {
            return QTest::addRow("%s, %s", what, command) << QString::fromLatin1(command);
        };
        row("8 x 8 (3)") << QStringLiteral("N8x83") << around << 'U';
        row("Square") << QStringLiteral("Carre1") << around << 'U';
        row("5 x 6 (1)") << QStringLiteral("N5x6") << first5x6 << 'V';
        row("5 x 6 (2)") << QStringLiteral("N5x62") << second5x6 << 'W';
    }
}

void NewGame::newGameAfterPlayStartsTheBoardAgain() {
    QFETCH(QString, puzzle);
    QFETCH(QString, command);
    QFETCH(QList<Placed>, placed);
    QFETCH(char, waiting);

    MainWindow w;
    w.triggerItem(puzzle);
    const QStringList fresh = gameSnapshot(*w);
    const QImage freshBoard = boardOnScreen(w);

    for (const Placed& piece : placed)
        QVERIFY2(placePiece(w, piece.letter, piece.cells), QByteArray(1, piece.letter).constData());
    QTest::mouseDClick(w.square(6), Qt::RightButton);
    w.clickButton(QStringLiteral("Bouton%1").arg(buttonOf(waiting)));
    QCOMPARE(w->state().NbPieces, 3);
    QVERIFY(!w->state().PiecePosee);
    QVERIFY(!w->parts().controls.item(puzzle)->isEnabled());
    QVERIFY(controlEnabled(w, "BtnRotationPlus90"));

    const auto newGame = [&] {
        if (command == QLatin1String("BtnNouveau"))
            w.clickButton(command);
        else
            w.triggerItem(command);
    };
    newGame();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(w->findChildren<TTeskShape*>().size(), 0);
    const Position& s = w->state();
    const int total = s.NbPiecesTotal;
    QCOMPARE(w->StatusBar2->panelText(0), QStringLiteral("Pièces placées : 0 / %1").arg(total));
    QCOMPARE(w->StatusBar2->panelText(1), QStringLiteral("Pièces réstantes : %1 / %1").arg(total));
    for (const char* menu : puzzleMenus)
        for (const QAction* a : w->parts().controls.menu(QLatin1String(menu))->actions())
            QVERIFY2(a->isSeparator() || a->isEnabled(), qPrintable(a->objectName()));
    for (const char* name : turningControls)
        QVERIFY2(!controlEnabled(w, name), name);
    if (puzzle == QLatin1String("N8x83"))
        for (auto [r, c] : {std::pair(3, 4), std::pair(4, 6), std::pair(5, 3), std::pair(6, 5)}) {
            QCOMPARE(w->Grille->cellState(r, c), TTeskGrille::Marked);
            QCOMPARE(s.Plateau[std::size_t(r)][std::size_t(c)], Position::Blocked);
        }
    // Everything else is as the puzzle was chosen: its blocked cells, its usable buttons.
    QCOMPARE(gameSnapshot(*w), fresh);
    QCOMPARE(boardOnScreen(w), freshBoard);
    CHECK_INVARIANTS(*w);

    newGame();
    QCOMPARE(gameSnapshot(*w), fresh);
    QCOMPARE(boardOnScreen(w), freshBoard);
    CHECK_INVARIANTS(*w);
}

QTEST_MAIN(NewGame)
#include "new_game.moc"
