#include "platform/modules/QtSoundService.h"

#include "platform/ResourcePaths.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace tesk {

namespace {

// Whether the file holds a whole RIFF wave: a format chunk and a data chunk, every chunk up to
// the end of the data present. QSoundEffect waits for the missing bytes of a cut-off file
// forever, and its loading thread then blocks the teardown of every other effect.
bool isWholeWave(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || riff.mid(8, 4) != "WAVE")
        return false;
    const bool bigEndian = riff.startsWith("RIFX");
    if (!bigEndian && !riff.startsWith("RIFF"))
        return false;
    bool format = false;
    qint64 at = 12;
    while (true) {
        if (!file.seek(at))
            return false;
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            return false;
        const auto* b = reinterpret_cast<const uchar*>(header.constData()) + 4;
        const quint32 size =
            bigEndian
                ? quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3])
                : quint32(b[3]) << 24 | quint32(b[2]) << 16 | quint32(b[1]) << 8 | quint32(b[0]);
        const qint64 end = at + 8 + qint64(size);
        if (end > file.size())
            return false;
        const QByteArray id = header.left(4);
        if (id == "fmt ")
            format = true;
        else if (id == "data")
            return format;
        at = end + (size & 1); // chunks are padded to an even length
    }
}

} // namespace

QtSoundService::QtSoundService(QObject* parent) : QObject(parent) {}

QString QtSoundService::resolve(const QString& path) {
    if (QFileInfo(path).isFile())
        return path;
    // Cue paths may be written for another desktop, with backslashes.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf('/'));
    return findResource(QStringLiteral("sounds"), path.mid(cut + 1));
}

QSoundEffect* QtSoundService::effectFor(const QString& file) {
    QSoundEffect*& effect = effects_[file];
    if (!effect) {
        if (!isWholeWave(file))
            return nullptr;
        effect = new QSoundEffect(this);
        connect(effect, &QSoundEffect::statusChanged, this, [effect] {
            if (effect->status() == QSoundEffect::Error)
                QApplication::beep();
        });
        effect->setSource(QUrl::fromLocalFile(file));
    }
    return effect;
}

void QtSoundService::prepare(const QStringList& paths) {
    for (const QString& path : paths) {
        const QString file = resolve(path);
        if (!file.isEmpty())
            effectFor(file);
    }
}

void QtSoundService::play(const QString& path) {
    if (playing_)
        playing_->stop();
    playing_ = nullptr;
    const QString file = resolve(path);
    if (file.isEmpty()) {
        QApplication::beep();
        return;
    }
    QSoundEffect* effect = effectFor(file);
    if (!effect || effect->status() == QSoundEffect::Error) {
        QApplication::beep();
        return;
    }
    effect->play();
    playing_ = effect;
}

} // namespace tesk
