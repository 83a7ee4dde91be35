#include "app/Application.h"
#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "tests/support/MainWindow.h"

#include <QTest>

using namespace tesk;
using namespace tesk::test;

// The whole window on a screen of twice the usual density: the layout stays in
// device-independent pixels and every line and cell is drawn at the screen's own resolution.
class HighDpi : public QObject {
    Q_OBJECT
private slots:
    void windowScalesUniformlyAndSharply();
    void programShowsItsNameAndIcon();
};

void HighDpi::windowScalesUniformlyAndSharply() {
    MainWindow w;
    QCOMPARE(w->devicePixelRatioF(), 2.0);
    QCOMPARE(w->Grille->geometry(), QRect(224, 136, 372, 224));
    w.clickButton(QStringLiteral("Bouton1"));
    QCOMPARE(w.square(1)->geometry(), QRect(27, 152, 39, 39));

    const QImage shot = w->ClientArea->grab().toImage();
    QCOMPARE(shot.size(), w->ClientArea->size() * 2);
    const auto at = [&shot](int x, int y) { return QColor(shot.pixel(x, y)); };
    // Cell (1, 1) of the board spans client x 226..260: both device pixels of each logical
    // pixel are gray, and the grid line left of it (224..225) is black to the last device pixel.
    for (int x : {2 * 226, 2 * 226 + 1, 2 * 260 + 1})
        QCOMPARE(at(x, 2 * 150), QColor(128, 128, 128));
    for (int x : {2 * 224, 2 * 225 + 1})
        QCOMPARE(at(x, 2 * 150), QColor(Qt::black));
    QCOMPARE(at(2 * 223 + 1, 2 * 150), QColor(0, 128, 128));
    // The U's first square: black frame of 2 logical pixels, blue inside.
    QCOMPARE(at(2 * 27, 2 * 170), QColor(Qt::black));
    QCOMPARE(at(2 * 28 + 1, 2 * 170), QColor(Qt::black));
    QCOMPARE(at(2 * 29, 2 * 170), QColor(0, 0, 255));
}

void HighDpi::programShowsItsNameAndIcon() {
    setUpApplication();
    MainWindow w;
    QCOMPARE(w->windowTitle(), QStringLiteral("Tesk"));
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Tesk"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.tesk.Tesk"));
    QVERIFY(!w->windowIcon().isNull());
    // Sharp in a title bar or task bar at twice the scale.
    QVERIFY(w->windowIcon().availableSizes().contains(QSize(64, 64)));
}

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    HighDpi test;
    return QTest::qExec(&test, argc, argv);
}
#include "high_dpi.moc"
