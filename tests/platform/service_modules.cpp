#include "platform/ResourcePaths.h"
#include "platform/SoundService.h"
#include "platform/WindowPrinting.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

using namespace tesk;

namespace {

// What a module must return at once, even in a sanitizer build on a loaded machine.
constexpr qint64 atOnceMs = 250;

// Whether the process has mapped the module's library.
bool loadedInProcess(const QString& module) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) &&
           maps.readAll().contains(("lib" + module + ".so").toUtf8());
}

} // namespace

// The real sound and print services, loaded from the modules of the build tree as the game
// loads them.
class ServiceModules : public QObject {
    Q_OBJECT
private slots:
    void soundLoadsItsModuleOnlyWhenFirstNeeded();
    void printLoadsItsModuleOnlyWhenFirstNeeded();
    void withoutTheModuleCuesBeepAndNothingIsPrinted();
};

void ServiceModules::soundLoadsItsModuleOnlyWhenFirstNeeded() {
    LoadedSoundService sound;
    QVERIFY(!loadedInProcess(QStringLiteral("tesk_sound")));
    sound.prepare({QStringLiteral("C:\\Tesks\\Pose.wav")});
    QVERIFY(loadedInProcess(QStringLiteral("tesk_sound")));
    QVERIFY(sound.loaded());
    QElapsedTimer timer;
    timer.start();
    sound.play(QStringLiteral("C:\\Tesks\\Pose.wav"));
    QVERIFY(timer.elapsed() < atOnceMs);
}

void ServiceModules::printLoadsItsModuleOnlyWhenFirstNeeded() {
    LoadedPrintService print;
    QVERIFY(!loadedInProcess(QStringLiteral("tesk_print")));
    QCOMPARE(print.copyCount(), 0);
    QVERIFY(!loadedInProcess(QStringLiteral("tesk_print")));
    QVERIFY(print.loaded());
    QVERIFY(loadedInProcess(QStringLiteral("tesk_print")));
    QCOMPARE(print.copyCount(), 0);
}

void ServiceModules::withoutTheModuleCuesBeepAndNothingIsPrinted() {
    LoadedSoundService sound(QStringLiteral("tesk_no_such_module"));
    sound.prepare({QStringLiteral("C:\\Tesks\\Pose.wav")});
    sound.play(QStringLiteral("C:\\Tesks\\Pose.wav"));
    QVERIFY(!sound.loaded());

    LoadedPrintService print(QStringLiteral("tesk_no_such_module"));
    QVERIFY(!print.execDialog(nullptr));
    print.printImage(QImage(4, 4, QImage::Format_RGB32), 96, 96);
    QCOMPARE(print.copyCount(), 0);
    QVERIFY(!print.loaded());
}

QTEST_MAIN(ServiceModules)
#include "service_modules.moc"
