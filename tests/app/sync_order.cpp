// The order in which a move changes the enabled states: the game's own, as a player with a
// screen reader hears them.
#include "tests/support/MainWindow.h"
#include "tests/support/Placing.h"

#include <QAction>
#include <QTest>
#include <QToolButton>

using namespace tesk;
using namespace tesk::test;

namespace {

// Records "name on" / "name off" for every change of an enabled state of the window's buttons
// and menu items, in order.
class EnabledLog : public QObject {
public:
    explicit EnabledLog(TMain& main) {
        for (QToolButton* b : main.findChildren<QToolButton*>())
            b->installEventFilter(this);
        for (QAction* a : main.findChildren<QAction*>())
            connect(a, &QAction::enabledChanged, this, [this, a](bool on) {
                log << a->objectName() + (on ? QStringLiteral(" on") : QStringLiteral(" off"));
            });
    }
    QStringList log;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange) {
            const bool on = static_cast<QWidget*>(watched)->isEnabled();
            log << watched->objectName() + (on ? QStringLiteral(" on") : QStringLiteral(" off"));
        }
        return false;
    }
};

QStringList each(const QStringList& names, const char* state) {
    QStringList out;
    for (const QString& name : names)
        out << name + QLatin1Char(' ') + QLatin1String(state);
    return out;
}

// The icon-bar buttons first, then the menu items.
const QStringList turningCommands = {"BtnSymetrieV",       "BtnSymetrieH",   "BtnRotationPlus90",
                                     "BtnRotationMoins90", "SymetrieV",      "SymetrieH",
                                     "RotationPlus90",     "RotationMoins90"};

// Taking a piece locks the puzzles in this order, which is not that of the menus.
const QStringList puzzleLocking = {
    "N6x10",       "N5x12",       "N4x15",       "N3x20",       "N5x6",        "N5x62",
    "N8x8",        "N8x82",       "N8x83",       "N8x84",       "Xpentamino1", "UPentamino1",
    "VPentamino1", "TPentamino1", "PPentamino1", "WPentamino1", "FPentamino1", "ZPentamino1",
    "LPentamino1", "YPentamino1", "NPentamino1", "IPentamino1", "Carre1",      "N7x11",
    "Ellipse1",    "Circle1",     "Cross1",      "Cross2",      "Cross3",      "Triangle1"};

// A new game unlocks them in menu order.
const QStringList puzzleItems = {
    "N5x6",        "N5x62",       "N6x10",       "N5x12",       "N4x15",       "N3x20",
    "N8x8",        "N8x82",       "N8x83",       "N8x84",       "UPentamino1", "VPentamino1",
    "TPentamino1", "LPentamino1", "YPentamino1", "NPentamino1", "IPentamino1", "Xpentamino1",
    "PPentamino1", "WPentamino1", "FPentamino1", "ZPentamino1", "Carre1",      "N7x11",
    "Ellipse1",    "Circle1",     "Cross1",      "Cross2",      "Cross3",      "Triangle1"};

} // namespace

class SyncOrder : public QObject {
    Q_OBJECT
private slots:
    void takingTurnsOnTheCommandsThenLocksThePuzzles();
    void aNewGameUnlocksThenRestoresTheBoardsRestriction();
};

void SyncOrder::takingTurnsOnTheCommandsThenLocksThePuzzles() {
    MainWindow w;
    EnabledLog changes(*w);
    take(w, QStringLiteral("U"));
    // Undo, a command the game adds, comes after the game's own states.
    QCOMPARE(changes.log,
             each(turningCommands, "on") + each(puzzleLocking, "off") + QStringList{"Undo1 on"});

    // The first drop: the piece's button, then the turning commands.
    changes.log.clear();
    w.drag(w.square(1), w.cellCentre(1, 1));
    QCOMPARE(changes.log, QStringList{"Bouton1 off"} + each(turningCommands, "off"));
}

void SyncOrder::aNewGameUnlocksThenRestoresTheBoardsRestriction() {
    MainWindow w;
    EnabledLog changes(*w);
    // The board's restriction holds back T, I, L, Y, W and Z, in this order.
    const QStringList restricted = {"Bouton3", "Bouton7",  "Bouton4",
                                    "Bouton5", "Bouton10", "Bouton12"};
    w.triggerItem(QStringLiteral("N5x6"));
    QCOMPARE(changes.log, each(restricted, "off"));

    take(w, QStringLiteral("U"));
    changes.log.clear();
    w.triggerItem(QStringLiteral("Nouveau1"));
    // Every button comes back in button order, the turning commands go, then the restriction.
    const QStringList back = {"Bouton3", "Bouton4", "Bouton5", "Bouton7", "Bouton10", "Bouton12"};
    QCOMPARE(changes.log, each(puzzleItems, "on") + each(back, "on") +
                              each(turningCommands, "off") + each(restricted, "off") +
                              QStringList{"Undo1 off"});
}

QTEST_MAIN(SyncOrder)
#include "sync_order.moc"
