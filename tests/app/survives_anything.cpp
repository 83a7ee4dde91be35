#include "app/WindowDescription.h"
#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "model/Pieces.h"
#include "model/Puzzles.h"
#include "platform/StatusBar.h"
#include "tests/support/Invariants.h"
#include "tests/support/MainWindow.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>

using namespace tesk;
using namespace tesk::test;

namespace {

quint32 seedFromEnvironment(quint32 fallback) {
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("TESK_SEED").toUInt(&ok);
    return ok ? seed : fallback;
}

// What else must hold after any step: exactly one puzzle item checked, and the progress texts
// saying what the counters say.
QString windowViolations(TMain& main) {
    QStringList v;
    int checked = 0;
    for (const PuzzleEntry& p : puzzleCatalogue)
        checked += main.parts().controls.item(QLatin1String(p.item))->isChecked();
    if (checked != 1)
        v << QStringLiteral("%1 puzzle items checked").arg(checked);
    const Position& s = main.state();
    const int placed = s.PiecePosee ? s.NbPieces : s.NbPieces - 1;
    const QString total = QString::number(s.NbPiecesTotal);
    const QString expected0 = QStringLiteral("Pièces placées : %1 / %2").arg(placed).arg(total);
    const QString expected1 =
        QStringLiteral("Pièces réstantes : %1 / %2").arg(s.NbPiecesTotal - placed).arg(total);
    if (main.StatusBar2->panelText(0) != expected0 || main.StatusBar2->panelText(1) != expected1)
        v << QStringLiteral("status reads \"%1\", \"%2\" for %3 placed")
                 .arg(main.StatusBar2->panelText(0), main.StatusBar2->panelText(1))
                 .arg(placed);
    return v.join(QLatin1Char('\n'));
}

long residentKiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : -1;
}

int liveSquares(TMain& main) {
    int n = 0;
    for (const TTeskShape* s : main.findChildren<TTeskShape*>())
        n += !s->isDisposed();
    return n;
}

// A random walk over a fresh game: `move` makes one random move and says which. After every
// move the game must be whole. Bounded in steps and in time, whichever ends first (sanitizer
// builds run slower); the walk must really play, not only refuse.
void walk(quint32 fallbackSeed, int milliseconds,
          const std::function<QString(MainWindow&, QRandomGenerator&)>& move,
          int leastSteps = 1000) {
    const quint32 seed = seedFromEnvironment(fallbackSeed);
    qInfo("seed %u (set TESK_SEED to replay)", seed);
    QRandomGenerator random(seed);
    MainWindow w;
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.main.get()));
    w.triggerItem(QStringLiteral("Nouveau1"));

    const int maxSteps = 20000;
    QElapsedTimer clock;
    clock.start();
    int step = 0;
    int mostPlaced = 0;
    for (; step < maxSteps && clock.elapsed() < milliseconds; ++step) {
        const QString what = move(w, random);
        if (random.bounded(8) == 0) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        mostPlaced = std::max(mostPlaced, w->state().placed());
        const QString violations = invariantViolations(*w) + windowViolations(*w);
        QVERIFY2(violations.isEmpty(), qPrintable(QStringLiteral("seed %1, step %2 (%3):\n%4")
                                                      .arg(seed)
                                                      .arg(step)
                                                      .arg(what, violations)));
    }
    qInfo("%d steps in %lld ms, at most %d pieces placed at once", step, clock.elapsed(),
          mostPlaced);
    QVERIFY(step >= leastSteps);
    QVERIFY(mostPlaced >= 3);
}

} // namespace

class SurvivesAnything : public QObject {
    Q_OBJECT
private slots:
    void randomCommandsKeepTheGameWhole();
    void randomKeysWheelAndUndoKeepTheGameWhole();
    void randomHintsAndSolvingKeepTheGameWhole();
    void longGameDoesNotGrow();
};

void SurvivesAnything::randomCommandsKeepTheGameWhole() {
    const QStringList turning = {QStringLiteral("BtnRotationPlus90"),
                                 QStringLiteral("BtnRotationMoins90"),
                                 QStringLiteral("BtnSymetrieH"), QStringLiteral("BtnSymetrieV")};
    const QStringList turningItems = {QStringLiteral("RotationPlus90"),
                                      QStringLiteral("RotationMoins90"),
                                      QStringLiteral("SymetrieH"), QStringLiteral("SymetrieV")};
    const QStringList options = {QStringLiteral("Iconbar1"),       QStringLiteral("Statusbar1"),
                                 QStringLiteral("Soundseffects1"), QStringLiteral("Anglais1"),
                                 QStringLiteral("Franais1"),       QStringLiteral("Imprimer1"),
                                 QStringLiteral("Index1")};

    walk(20261221, 60000, [&](MainWindow& w, QRandomGenerator& random) {
        const int live = 5 * w->state().NbPieces;
        const int kind = int(random.bounded(100));
        QString what;
        if (kind < 24) {
            const int k = int(random.bounded(1, 13));
            what = QStringLiteral("take %1").arg(k);
            w.clickButton(paletteButtonName(k));
        } else if (kind < 34) {
            const int t = int(random.bounded(4));
            what = QStringLiteral("turn %1").arg(t);
            if (random.bounded(2))
                w.clickButton(turning[t]);
            else
                w.triggerItem(turningItems[t]);
        } else if (kind < 72 && live > 0) {
            const int n = int(random.bounded(1, live + 1));
            const TTeskGrille& grid = *w->Grille;
            QPoint to;
            if (random.bounded(4) > 0) // mostly onto the board, near or on its cells
                to = w.cellCentre(int(random.bounded(0, grid.Lignes() + 2)),
                                  int(random.bounded(0, grid.Colonnes() + 2)));
            else // anywhere: panels, squares, the status bar, lines
                to = QPoint(int(random.bounded(w->ClientArea->width())),
                            int(random.bounded(w->ClientArea->height())));
            what = QStringLiteral("drag %1 to (%2, %3)").arg(n).arg(to.x()).arg(to.y());
            w.drag(w.square(n), to, int(random.bounded(1, 4)));
        } else if (kind < 80 && live > 0) {
            const int n = int(random.bounded(1, live + 1));
            what = QStringLiteral("take back %1").arg(n);
            QTest::mouseDClick(w.square(n), Qt::RightButton);
        } else if (kind < 82) {
            const int how = int(random.bounded(3));
            what = QStringLiteral("new game %1").arg(how);
            if (how == 0)
                w.triggerItem(QStringLiteral("Nouveau1"));
            else if (how == 1)
                w.clickButton(QStringLiteral("BtnNouveau"));
            else
                QTest::keyClick(w.main.get(), Qt::Key_N, Qt::ControlModifier);
        } else if (kind < 86) {
            const PuzzleEntry& p = puzzleCatalogue[random.bounded(quint32(puzzleCatalogue.size()))];
            what = QStringLiteral("puzzle %1").arg(QLatin1String(p.item));
            w.triggerItem(QLatin1String(p.item));
        } else {
            what = options[int(random.bounded(options.size()))];
            w.triggerItem(what);
        }
        return what;
    });
}

void SurvivesAnything::randomKeysWheelAndUndoKeepTheGameWhole() {
    const QString letters = QStringLiteral("UVTLYNIXPWFZ");
    const Qt::Key keys[] = {Qt::Key_R,   Qt::Key_M,      Qt::Key_Left,   Qt::Key_Right,
                            Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Return, Qt::Key_Space,
                            Qt::Key_Tab, Qt::Key_Delete, Qt::Key_Escape, Qt::Key_Q};
    walk(20260114, 30000, [&](MainWindow& w, QRandomGenerator& random) {
        QWidget* window = w.main.get();
        const int kind = int(random.bounded(100));
        QString what;
        if (kind < 15) {
            const QChar letter = letters.at(int(random.bounded(letters.size())));
            what = QStringLiteral("key %1").arg(letter);
            QTest::keyClick(window, Qt::Key(letter.unicode()));
        } else if (kind < 70) {
            const Qt::Key key = keys[random.bounded(quint32(std::size(keys)))];
            const bool shift = random.bounded(4) == 0;
            what = QStringLiteral("key %1%2").arg(shift ? "shift " : "").arg(int(key), 0, 16);
            QTest::keyClick(window, key, shift ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (kind < 80) {
            what = QStringLiteral("undo");
            QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        } else if (kind < 86) {
            what = QStringLiteral("redo");
            QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
        } else if (kind < 90) {
            const QPoint at = w.cellCentre(int(random.bounded(1, w->Grille->Lignes() + 1)),
                                           int(random.bounded(1, w->Grille->Colonnes() + 1)));
            const int angle = int(random.bounded(-240, 241));
            what = QStringLiteral("wheel %1").arg(angle);
            QWheelEvent event(w->ClientArea->mapTo(window, at), w->ClientArea->mapToGlobal(at),
                              QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(window, &event);
        } else if (kind < 96 && w->state().NbPieces > 0) {
            const int n = int(random.bounded(1, 5 * w->state().NbPieces + 1));
            what = QStringLiteral("drag %1").arg(n);
            w.drag(w.square(n), w.cellCentre(int(random.bounded(1, w->Grille->Lignes() + 1)),
                                             int(random.bounded(1, w->Grille->Colonnes() + 1))));
        } else if (kind < 98) {
            what = QStringLiteral("letters");
            w.triggerItem(QStringLiteral("Lettersonpieces1"));
        } else {
            what = QStringLiteral("new game");
            w.triggerItem(QStringLiteral("Nouveau1"));
        }
        return what;
    });
}

void SurvivesAnything::longGameDoesNotGrow() {
    MainWindow w;
    w.triggerItem(QStringLiteral("Soundseffects1"));
    const auto cycle = [&w](int i) {
        const int k = 1 + i % 12;
        w.clickButton(paletteButtonName(k));
        w.drag(w.square(1), w.cellCentre(3, 3), 1);
        QTest::mouseDClick(w.square(1), Qt::RightButton);
        // What the event loop does between two moves of a player.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (int i = 0; i < 500; ++i) // warm up every cache first
        cycle(i);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const long before = residentKiB();
    const int cycles = 10000;
    for (int i = 0; i < cycles; ++i)
        cycle(i);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const long after = residentKiB();
    CHECK_INVARIANTS(*w);
    QCOMPARE(w->state().NbPieces, 0);
    QCOMPARE(liveSquares(*w), 0);
    QCOMPARE(w->findChildren<TTeskShape*>().size(), 0);
    qInfo("resident memory %ld KiB before, %ld KiB after %d cycles", before, after, cycles);
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer keeps freed memory in quarantine: only the controls are counted.
#else
    QVERIFY2(after - before < 2048,
             qPrintable(QStringLiteral("grew by %1 KiB").arg(after - before)));
#endif
}

// Hints and solving among the player's own moves: their answers come back between the moves,
// solving goes on while the player plays on (which stops it), and the mark is worked out all
// along.
void SurvivesAnything::randomHintsAndSolvingKeepTheGameWhole() {
    // The answers come on the window's thread while it waits a little after asking, or later,
    // during other moves; any command cancels a question still open.
    walk(
        20261222, 12000,
        [&](MainWindow& w, QRandomGenerator& random) {
            QWidget* window = w.main.get();
            const int kind = int(random.bounded(100));
            QString what;
            if (kind < 35) {
                what = QStringLiteral("hint");
                QTest::keyClick(window, Qt::Key_H, Qt::ControlModifier);
                QTest::qWait(int(random.bounded(0, 20)));
            } else if (kind < 45) {
                what = QStringLiteral("solve");
                QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
                QTest::qWait(int(random.bounded(0, 400)));
            } else if (kind < 58) {
                const int k = int(random.bounded(1, 13));
                what = QStringLiteral("take %1").arg(k);
                w.clickButton(paletteButtonName(k));
            } else if (kind < 68 && w->state().NbPieces > 0) {
                const int n = int(random.bounded(1, 5 * w->state().NbPieces + 1));
                what = QStringLiteral("drag %1").arg(n);
                w.drag(w.square(n),
                       w.cellCentre(int(random.bounded(1, w->Grille->Lignes() + 1)),
                                    int(random.bounded(1, w->Grille->Colonnes() + 1))));
            } else if (kind < 75 && w->state().NbPieces > 0) {
                const int n = int(random.bounded(1, 5 * w->state().NbPieces + 1));
                what = QStringLiteral("take back %1").arg(n);
                QTest::mouseDClick(w.square(n), Qt::RightButton);
            } else if (kind < 85) {
                what = QStringLiteral("undo");
                QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
            } else if (kind < 90) {
                what = QStringLiteral("show solvability");
                w.triggerItem(QStringLiteral("Showsolvability1"));
            } else if (kind < 94) {
                const PuzzleEntry& p =
                    puzzleCatalogue[random.bounded(quint32(puzzleCatalogue.size()))];
                what = QStringLiteral("puzzle %1").arg(QLatin1String(p.item));
                w.triggerItem(QLatin1String(p.item));
            } else {
                what = QStringLiteral("new game");
                w.triggerItem(QStringLiteral("Nouveau1"));
            }
            return what;
        },
        300);
}

QTEST_MAIN(SurvivesAnything)
#include "survives_anything.moc"
