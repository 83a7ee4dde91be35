/*
 * Works the window's menu items, icon-bar buttons and shortcuts and checks what they do beyond the
 * moves of the game: leaving, printing, hiding bars, sound and dialogs. Each test builds a fresh
 * MainWindow whose exit, print, sound and about members let it read back what was asked for. Those
 * records grow during a test, so later counts include earlier commands. The about box holds
 * control until it is closed, so its checks must be queued before the command is triggered. The
 * other dialogs are examined after the trigger has returned.
 */
#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "platform/StatusBar.h"
#include "tests/support/Invariants.h"
#include "tests/support/MainWindow.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace tesk;
using namespace tesk::test;

class Commands : public QObject {
    Q_OBJECT
private slots:
    void quitEndsAtOnceWithZero_data();
    void quitEndsAtOnceWithZero();
    void printMakesOneJobPerCopy();
    void cancelledDialogPrintsNothing();
    void iconBarHidesAndMovesOnlyThePalette();
    void statusBarShowsCurrentTextsAgain();
    void soundEffectsSwitchTheCues();
    void shortcutsWorkWithTheMenuClosed();
    void aboutBoxIsModalAndHiddenAgain_data();
    void aboutBoxIsModalAndHiddenAgain();
    void aboutBoxHasADialogBorderAndComesBackWhenMinimised();
    void modalToolsHaveADialogBorderAndComeBackWhenMinimised_data();
    void modalToolsHaveADialogBorderAndComeBackWhenMinimised();
};

// The rows hold object names of two kinds, a menu item and a button; the test finds out which it
// was given.
void Commands::quitEndsAtOnceWithZero_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("menu") << QStringLiteral("Quitter1");
    QTest::newRow("button") << QStringLiteral("BtnFermer");
}

void Commands::quitEndsAtOnceWithZero() {
    QFETCH(QString, how);
    MainWindow w;
    w.clickButton(QStringLiteral("Bouton4"));
    w.drag(w.square(1), w.cellCentre(2, 2));
    w.clickButton(QStringLiteral("Bouton5")); // a game in progress, a piece in the tray
    // A name that is no menu item gives null here and is clicked as a button instead.
    if (w->parts().controls.item(how))
        w.triggerItem(how);
    else
        w.clickButton(how);
    // The exit code is recorded and the test runs on. Comparing the whole list also proves that
    // leaving was asked for just once.
    QCOMPARE(w.exit.codes, QList<int>{0});
    QVERIFY(!QApplication::activeModalWidget()); // no question asked
}

void Commands::printMakesOneJobPerCopy() {
    MainWindow w;
    w.clickButton(QStringLiteral("Bouton1"));
    // Stands for the choice made in the print dialog: one dialog, then one job for each copy.
    w.print.copiesToChoose = 2;
    w.triggerItem(QStringLiteral("Imprimer1"));
    QCOMPARE(w.print.dialogs, 1);
    QCOMPARE(w.print.jobs.size(), 2);
    // Nothing changes the table after printing, so a grab taken now shows what the jobs should
    // hold.
    const QImage screen = w->ClientArea->grab().toImage();
    // Both images are brought to the same format, so only their visible colours decide and not how
    // they are stored.
    for (const QImage& job : w.print.jobs)
        QCOMPARE(job.convertToFormat(QImage::Format_RGB32),
                 screen.convertToFormat(QImage::Format_RGB32));
    // The icon-bar button runs the same command.
    w.print.copiesToChoose = 1;
    w.clickButton(QStringLiteral("BtnImprimer"));
    // The list still holds the two jobs from before, so one more copy makes 3.
    QCOMPARE(w.print.jobs.size(), 3);
}

void Commands::cancelledDialogPrintsNothing() {
    MainWindow w;
    w.print.accept = false;
    w.triggerItem(QStringLiteral("Imprimer1"));
    QCOMPARE(w.print.dialogs, 1);
    QVERIFY(w.print.jobs.isEmpty());
    // After an accepted dialog, a cancelled one still prints nothing.
    w.print.accept = true;
    // Three copies leave a count behind that a later cancelled dialog must not print again: the
    // total stays at 3.
    w.print.copiesToChoose = 3;
    w.triggerItem(QStringLiteral("Imprimer1"));
    QCOMPARE(w.print.jobs.size(), 3);
    w.print.accept = false;
    w.triggerItem(QStringLiteral("Imprimer1"));
    QCOMPARE(w.print.jobs.size(), 3);
}

void Commands::iconBarHidesAndMovesOnlyThePalette() {
    MainWindow w;
    // Sets up one piece on the board, squares 1 to 5, and one in the tray, squares 6 to 10, so
    // that both kinds are watched.
    w.clickButton(QStringLiteral("Bouton7"));
    w.drag(w.square(3), w.cellCentre(1, 3));
    w.clickButton(QStringLiteral("Bouton1"));
    QList<QRect> squares;
    for (int n = 1; n <= 10; ++n)
        squares << w.square(n)->geometry();
    const QRect grid = w->Grille->geometry();

    w.triggerItem(QStringLiteral("Iconbar1"));
    QVERIFY(!w->parts().controls.item(QStringLiteral("Iconbar1"))->isChecked());
    QVERIFY(!w->Panel2->isVisible());
    // Without the icon bar the palette moves up from y = 42 to y = 1, while the grid and squares
    // keep their places.
    QCOMPARE(w->Panel1->geometry(), QRect(1, 1, 639, 65));
    QCOMPARE(w->Grille->geometry(), grid);
    for (int n = 1; n <= 10; ++n)
        QCOMPARE(w.square(n)->geometry(), squares[n - 1]);

    w.triggerItem(QStringLiteral("Iconbar1"));
    QVERIFY(w->parts().controls.item(QStringLiteral("Iconbar1"))->isChecked());
    QVERIFY(w->Panel2->isVisible());
    QCOMPARE(w->Panel1->geometry(), QRect(1, 42, 639, 65));
    QCOMPARE(w->Grille->geometry(), grid);
    CHECK_INVARIANTS(*w);
}

void Commands::statusBarShowsCurrentTextsAgain() {
    MainWindow w;
    w.triggerItem(QStringLiteral("Statusbar1"));
    QVERIFY(!w->parts().controls.item(QStringLiteral("Statusbar1"))->isChecked());
    QVERIFY(!w->StatusBar2->isVisible());
    // This move is made while the bar is hidden, so the bar must come back with texts that count
    // it.
    w.clickButton(QStringLiteral("Bouton9"));
    w.drag(w.square(1), w.cellCentre(1, 1));
    w.triggerItem(QStringLiteral("Statusbar1"));
    QVERIFY(w->StatusBar2->isVisible());
    QCOMPARE(w->StatusBar2->panelText(0), QStringLiteral("Pièces placées : 1 / 12"));
    QCOMPARE(w->StatusBar2->panelText(1), QStringLiteral("Pièces réstantes : 11 / 12"));
    // QRect::bottom() is top + height - 1, so a bar flush with the lower edge ends at height - 1.
    QCOMPARE(w->StatusBar2->geometry().bottom(), w->ClientArea->height() - 1);
}

void Commands::soundEffectsSwitchTheCues() {
    MainWindow w;
    w.triggerItem(QStringLiteral("Soundseffects1"));
    QVERIFY(!w->parts().controls.item(QStringLiteral("Soundseffects1"))->isChecked());
    // Takes, turns, places and takes back a piece, so that several kinds of action pass in
    // silence.
    w.clickButton(QStringLiteral("Bouton1"));
    w.clickButton(QStringLiteral("BtnRotationPlus90"));
    w.drag(w.square(1), w.cellCentre(1, 1));
    QTest::mouseDClick(w.square(1), Qt::RightButton);
    QVERIFY(w.sound.played.isEmpty());
    QCOMPARE(w->state().NbPieces, 0); // everything else happened all the same
    w.triggerItem(QStringLiteral("Soundseffects1"));
    w.clickButton(QStringLiteral("Bouton2"));
    // The list was empty until now, so this one entry also shows that the silenced cues were not
    // kept and played later.
    QCOMPARE(w.sound.played, QStringList{QStringLiteral("C:\\Tesks\\Pose.wav")});
}

void Commands::shortcutsWorkWithTheMenuClosed() {
    MainWindow w;
    w->activateWindow();
    // Shortcuts reach only the active window, so the test waits for activation before pressing
    // keys.
    QVERIFY(QTest::qWaitForWindowActive(w.main.get()));
    w.clickButton(QStringLiteral("Bouton3"));
    QCOMPARE(w->state().NbPieces, 1);
    // The key goes to the window itself, with no menu open. The piece count falling from 1 to 0
    // shows that the command ran.
    QTest::keyClick(w.main.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(w->state().NbPieces, 0);
    QTest::keyClick(w.main.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(w.print.dialogs, 1);
    QTest::keyClick(w.main.get(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(w.exit.codes, QList<int>{0});
}

void Commands::aboutBoxIsModalAndHiddenAgain_data() {
    QTest::addColumn<bool>("okButton");
    QTest::newRow("OK") << true;
    QTest::newRow("close box") << false;
}

void Commands::aboutBoxIsModalAndHiddenAgain() {
    QFETCH(bool, okButton);
    MainWindow w;
    TAboutBox* box = w.about.get();
    const QPoint screenCentre = w->screen()->geometry().center();
    // The same box is shown twice, since its place on the screen could differ between the first
    // showing and a later one.
    for (int time = 0; time < 2; ++time) {
        bool seen = false, stillShownAfterEscape = false;
        QPoint centre;
        // Must be queued before the trigger, which returns only once the box is closed. The timer
        // then fires inside the box's own event loop, and the locals captured by reference are
        // still alive.
        QTimer::singleShot(0, box, [&] {
            seen = box->isVisible() && QApplication::activeModalWidget() == box;
            // Measures the frame, title bar included. manhattanLength adds both axes, so the
            // tolerance of 1 below allows for rounding in one direction only, not a pixel in each.
            centre = box->frameGeometry().center();
            QTest::keyClick(box, Qt::Key_Escape);
            stillShownAfterEscape = box->isVisible();
            // Escape must have left the box open, so this is what ends its event loop and lets the
            // trigger return.
            if (okButton)
                QTest::mouseClick(box->BitBtn1, Qt::LeftButton);
            else
                box->close();
        });
        w.triggerItem(QStringLiteral("Apropos1"));
        // Starts as false, so it also fails if the queued checks never ran.
        QVERIFY(seen);
        QVERIFY2(stillShownAfterEscape, "Escape closed the box");
        QVERIFY(!box->isVisible());
        // Centred on the whole screen, the first time as every time after.
        QVERIFY2((centre - screenCentre).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("time %1: centre (%2, %3)")
                                .arg(time + 1)
                                .arg(centre.x())
                                .arg(centre.y())));
    }
    QCOMPARE(box->size(), QSize(360, 377));
}

void Commands::aboutBoxHasADialogBorderAndComesBackWhenMinimised() {
    MainWindow w;
    TAboutBox* box = w.about.get();
    const Qt::WindowFlags flags = box->windowFlags();
    // The mask keeps only the bits for the window type, leaving the hints to the checks that
    // follow.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    // CustomizeWindowHint turns off the default title-bar hints, so the buttons shown are just
    // those asked for.
    QVERIFY(
        flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    bool minimised = false, shownAgain = false;
    QTimer::singleShot(0, box, [&] {
        box->setWindowState(Qt::WindowMinimized);
        // Read before any events are handled, to prove that the box really was minimised. The wait
        // after it gives the box its chance to come back.
        minimised = box->isMinimized();
        QTest::qWait(0);
        shownAgain = !box->isMinimized() && box->isVisible();
        // Ends the box's event loop; without it the trigger below would never return.
        box->accept();
    });
    w.triggerItem(QStringLiteral("Apropos1"));
    QVERIFY(minimised);
    QVERIFY(shownAgain);
}

void Commands::modalToolsHaveADialogBorderAndComeBackWhenMinimised_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("dialog");
    // Pairs each menu item with the object name of the dialog it opens.
    QTest::newRow("board editor") << "Boardeditor1"
                                  << "BoardEditor";
    QTest::newRow("challenge") << "Challenge1"
                               << "ChallengeDialog";
}

// The Tools dialogs that hold the window's input while open may not be minimised either.
void Commands::modalToolsHaveADialogBorderAndComeBackWhenMinimised() {
    QFETCH(QString, item);
    QFETCH(QString, dialog);
    MainWindow w;
    w.triggerItem(item);
    // Unlike the about box, these dialogs are open when the trigger returns, so no timer is
    // needed. They are found by name among the window's children.
    auto* box = w->findChild<QDialog*>(dialog);
    QVERIFY(box && box->isVisible() && box->isModal());
    const Qt::WindowFlags flags = box->windowFlags();
    QVERIFY(
        flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    box->setWindowState(Qt::WindowMinimized);
    // Retried, because the dialog is restored through events that need time to run.
    QTRY_VERIFY(!box->isMinimized() && box->isVisible());
}

QTEST_MAIN(Commands)
#include "commands.moc"
