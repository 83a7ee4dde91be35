#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "platform/StatusBar.h"
#include "play/PieceCatalogue.h"
#include "tests/support/Invariants.h"
#include "tests/support/MainWindow.h"

#include <QAction>
#include <QTest>
#include <QToolButton>

using namespace tesk;
using namespace tesk::test;

class Taking : public QObject {
    Q_OBJECT
private slots:
    void firstPieceStandsInTheTray();
};

void Taking::firstPieceStandsInTheTray() {
    MainWindow w;
    w.clickButton(QStringLiteral("Bouton1"));
    CHECK_INVARIANTS(*w);
    QCOMPARE(w->state().NbPieces, 1);
    TTeskShape* first = w.square(1);
    QVERIFY(first);
    QCOMPARE(first->geometry(), QRect(27, 152, 39, 39));
    QCOMPARE(first->objectName(), QStringLiteral("TeskShape1"));
    QCOMPARE(w->StatusBar2->panelText(0), QStringLiteral("Pièces placées : 0 / 12"));
    QCOMPARE(w.sound.played, QStringList{QStringLiteral("C:\\Tesks\\Pose.wav")});
}

QTEST_MAIN(Taking)
#include "taking.moc"
