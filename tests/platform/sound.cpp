#include "controls/TeskShape.h"
#include "platform/modules/QtSoundService.h"
#include "tests/support/MainWindow.h"

#include <QAction>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace tesk;
using namespace tesk::test;

namespace {

// A cue never makes the game wait; this is far above any honest return, even in a sanitizer
// build on a loaded machine, and far below the seconds that a wait for a sound would take.
constexpr qint64 atOnceMs = 250;

QString ownSound(const QString& fileName) {
    return QtSoundService::resolve(fileName);
}

// Once a cue never finishes loading, every later teardown of an effect waits for it.
bool soundSystemStuck = false;

// A 16-bit mono PCM wave around the samples.
QByteArray wave(const QByteArray& samples) {
    QByteArray w;
    QDataStream out(&w, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(22050) << quint32(44100) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    out.writeRawData(samples.constData(), int(samples.size()));
    return w;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class Sound : public QObject {
    Q_OBJECT
private slots:
    void resolveFindsTheCue_data();
    void resolveFindsTheCue();
    void aNewCueCutsOffThePlayingOne();
    void soundEffectsTickGatesEveryCue();
    void everyCueIsPreparedRightAfterTheFirstFrame();
    void prepareMakesTheEffectsAheadOfTheFirstPlay();
    // Last: a fault here can leave the sound system unable to tear down any effect.
    void playReturnsAtOnce_data();
    void playReturnsAtOnce();
};

void Sound::resolveFindsTheCue_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("endsWith"); // empty: nothing to play

    QTest::newRow("fixed cue path, by file name")
        << QStringLiteral("C:\\Tesks\\Click1.wav")
        << QStringLiteral("/share/tesk/sounds/Click1.wav");
    for (const char* cue : {"Click2", "Pose", "Rot", "Suppr"})
        QTest::addRow("%s", cue)
            << QStringLiteral("C:\\Tesks\\%1.wav").arg(QLatin1String(cue))
            << QStringLiteral("/share/tesk/sounds/%1.wav").arg(QLatin1String(cue));
    QTest::newRow("missing folder with forward slashes")
        << QStringLiteral("/no/such/folder/Rot.wav")
        << QStringLiteral("/share/tesk/sounds/Rot.wav");
    QTest::newRow("file name found nowhere") << QStringLiteral("C:\\Tesks\\Tada.wav") << QString();
    QTest::newRow("folder only") << QStringLiteral("C:\\Tesks\\") << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("a way out of the sound folder") << QStringLiteral("C:\\Tesks\\..") << QString();
}

void Sound::resolveFindsTheCue() {
    QFETCH(QString, path);
    QFETCH(QString, endsWith);
    const QString file = QtSoundService::resolve(path);
    if (endsWith.isEmpty()) {
        QCOMPARE(file, QString());
        return;
    }
    QVERIFY2(file.endsWith(endsWith), qPrintable(file));
    QVERIFY(QFileInfo(file).isFile());
    // A file that exists is played from where it is.
    QCOMPARE(QtSoundService::resolve(file), file);
}

void Sound::aNewCueCutsOffThePlayingOne() {
    QtSoundService service;
    // A drop right after the press that started the drag, then the same cue twice.
    const struct {
        const char* cue;
        int pauseMs;
    } cues[] = {{"C:\\Tesks\\Click1.wav", 0},
                {"C:\\Tesks\\Click2.wav", 100},
                {"C:\\Tesks\\Pose.wav", 0},
                {"C:\\Tesks\\Pose.wav", 100}};
    for (const auto& c : cues) {
        QElapsedTimer timer;
        timer.start();
        service.play(QLatin1String(c.cue));
        QVERIFY2(timer.elapsed() < atOnceMs, c.cue);
        QTest::qWait(c.pauseMs);
    }
    int playing = 0;
    for (const QSoundEffect* effect : service.findChildren<QSoundEffect*>())
        playing += effect->isPlaying();
    QVERIFY(playing <= 1);
}

void Sound::prepareMakesTheEffectsAheadOfTheFirstPlay() {
    QtSoundService service;
    service.prepare({QStringLiteral("C:\\Tesks\\Pose.wav"), QStringLiteral("C:\\Tesks\\Rot.wav"),
                     QStringLiteral("C:\\Tesks\\Tada.wav")}); // the last one is found nowhere
    const QList<QSoundEffect*> prepared = service.findChildren<QSoundEffect*>();
    QCOMPARE(prepared.size(), 2);
    for (const QSoundEffect* effect : prepared)
        QVERIFY(
            effect->source().toLocalFile().endsWith(QLatin1String("/share/tesk/sounds/Pose.wav")) ||
            effect->source().toLocalFile().endsWith(QLatin1String("/share/tesk/sounds/Rot.wav")));
    service.play(QStringLiteral("C:\\Tesks\\Pose.wav"));
    QCOMPARE(service.findChildren<QSoundEffect*>(), prepared);
}

void Sound::everyCueIsPreparedRightAfterTheFirstFrame() {
    RecordingSound sound;
    Services services;
    services.sound = &sound;
    TMain main(services);
    QCoreApplication::processEvents();
    QVERIFY2(sound.prepared.isEmpty(), "the cues are prepared before the window is shown");
    main.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QTRY_COMPARE(sound.prepared, (QStringList{QStringLiteral("C:\\Tesks\\Click1.wav"),
                                              QStringLiteral("C:\\Tesks\\Click2.wav"),
                                              QStringLiteral("C:\\Tesks\\Pose.wav"),
                                              QStringLiteral("C:\\Tesks\\Rot.wav"),
                                              QStringLiteral("C:\\Tesks\\Suppr.wav")}));
    // Once: later frames prepare nothing again.
    main.update();
    QTest::qWait(50);
    QCOMPARE(sound.prepared.size(), 5);
    QVERIFY(sound.played.isEmpty());
}

void Sound::soundEffectsTickGatesEveryCue() {
    MainWindow w;
    QAction* tick = w->parts().controls.item(QStringLiteral("Soundseffects1"));
    QVERIFY(tick->isChecked());
    w.triggerItem(QStringLiteral("Soundseffects1"));
    QVERIFY(!tick->isChecked());

    // Take, turn, drop and take back: the moves that sound a cue.
    w.clickButton(QStringLiteral("Bouton1"));
    w.clickButton(QStringLiteral("BtnRotationPlus90"));
    w.clickButton(QStringLiteral("BtnSymetrieV"));
    w.drag(w.square(1), w.cellCentre(2, 2));
    QVERIFY(w->state().PiecePosee);
    TTeskShape* placed = w.square(1);
    QTest::mouseDClick(w->windowHandle(), Qt::RightButton, {},
                       placed->mapTo(w.main.get(), placed->rect().center()));
    QCOMPARE(w->state().NbPieces, 0);
    QCOMPARE(w.sound.played, QStringList{});

    w.triggerItem(QStringLiteral("Soundseffects1"));
    w.clickButton(QStringLiteral("Bouton2"));
    QCOMPARE(w.sound.played, QStringList{QStringLiteral("C:\\Tesks\\Pose.wav")});
}

void Sound::playReturnsAtOnce_data() {
    QTest::addColumn<QString>("path");     // "%1" stands for a temporary folder
    QTest::addColumn<QByteArray>("bytes"); // written to the path first, unless null
    QTest::addColumn<bool>("found");       // a file to try playing

    const QByteArray header = wave(QByteArray(200, '\0'));
    QTest::newRow("our own cue, by its path") << ownSound("Pose.wav") << QByteArray() << true;
    QTest::newRow("fixed cue path, missing here")
        << QStringLiteral("C:\\Tesks\\Click1.wav") << QByteArray() << true;
    QTest::newRow("file name found nowhere")
        << QStringLiteral("C:\\Tesks\\Tada.wav") << QByteArray() << false;
    QTest::newRow("whole wave of our own") << QStringLiteral("%1/Mine.wav") << header << true;
    QTest::newRow("not a wave") << QStringLiteral("%1/Text.wav")
                                << QByteArray("this is no sound at all\n") << true;
    QTest::newRow("empty file") << QStringLiteral("%1/Empty.wav") << QByteArray("") << true;
    QTest::newRow("cut off in the header")
        << QStringLiteral("%1/Header.wav") << header.left(20) << true;
    QTest::newRow("cut off in the data")
        << QStringLiteral("%1/Data.wav") << header.left(header.size() - 50) << true;
    QTest::newRow("no data chunk") << QStringLiteral("%1/NoData.wav") << header.left(36) << true;
}

void Sound::playReturnsAtOnce() {
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, found);
    if (soundSystemStuck)
        QSKIP("an earlier cue never finished loading");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (path.contains(QLatin1String("%1")))
        path = path.arg(dir.path());
    if (!bytes.isNull())
        QVERIFY(writeFile(path, bytes));
    QCOMPARE(!QtSoundService::resolve(path).isEmpty(), found);

    auto service = std::make_unique<QtSoundService>();
    // Twice: the second play finds the sound loaded, or known to be unplayable.
    for (int round = 1; round <= 2; ++round) {
        QElapsedTimer timer;
        timer.start();
        service->play(path);
        const qint64 took = timer.elapsed();
        QVERIFY2(took < atOnceMs,
                 qPrintable(QStringLiteral("round %1 took %2 ms").arg(round).arg(took)));
        QTest::qWait(200); // loading, failing and beeping happen meanwhile
    }
    const auto settled = [&service] {
        for (const QSoundEffect* effect : service->findChildren<QSoundEffect*>())
            if (effect->status() == QSoundEffect::Loading)
                return false;
        return true;
    };
    if (!QTest::qWaitFor(settled, 2000)) {
        // Tearing the service down now would wait for the load forever.
        soundSystemStuck = true;
        (void)service.release();
        QFAIL("the cue never finishes loading");
    }
    // The next cue still plays, and the service goes away without waiting.
    service->play(QStringLiteral("C:\\Tesks\\Rot.wav"));
    QTest::qWait(100);
    QElapsedTimer timer;
    timer.start();
    service.reset();
    QVERIFY(timer.elapsed() < 1000);
}

QTEST_MAIN(Sound)
#include "sound.moc"
