#include "tests/support/MainWindow.h"

#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "play/Table.h"

#include <QAction>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

namespace tesk::test {

MainWindow::MainWindow() {
    Services services;
    services.sound = &sound;
    services.help = &help;
    services.print = &print;
    services.exit = [this](int code) { exit.codes.append(code); };
    main = std::make_unique<TMain>(services);
    about = std::make_unique<TAboutBox>();
    main->setAboutBox(about.get());
    main->showMaximized();
    if (!QTest::qWaitForWindowExposed(main.get()))
        qWarning("the main window was not exposed");
}

MainWindow::~MainWindow() = default;

void MainWindow::clickButton(const QString& name) {
    QToolButton* b = main->parts().controls.button(name);
    QVERIFY2(b, qPrintable(name));
    QTest::mouseClick(b, Qt::LeftButton);
}

void MainWindow::triggerItem(const QString& name) {
    QAction* a = main->parts().controls.item(name);
    QVERIFY2(a, qPrintable(name));
    a->trigger();
}

QPoint MainWindow::cellCentre(int row, int column) const {
    const Rect r = main->Grille->RectCase(row, column);
    return main->Grille->pos() + QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

TTeskShape* MainWindow::square(int n) const {
    return main->parts().table.Minos[std::size_t(n)];
}

void MainWindow::drag(TTeskShape* square, QPoint to, int steps) {
    QWidget* client = main->ClientArea;
    const QPoint from = square->geometry().center();
    QTest::mousePress(square, Qt::LeftButton, {}, square->mapFrom(client, from));
    for (int i = 1; i <= steps; ++i) {
        const QPoint p = from + (to - from) * i / steps;
        QTest::mouseMove(square, square->mapFrom(client, p));
    }
    QTest::mouseRelease(square, Qt::LeftButton, {}, square->mapFrom(client, to));
}

void MainWindow::wheel(QPoint at, int angle) {
    QWidget* client = main->ClientArea;
    QWidget* under = client->childAt(at);
    QWidget* target = under ? under : client;
    QWheelEvent event(target->mapFrom(client, at), client->mapToGlobal(at), QPoint(),
                      QPoint(0, angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(target, &event);
    QTest::qWait(0);
}

} // namespace tesk::test
