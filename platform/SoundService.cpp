#include "platform/SoundService.h"

#include "platform/ResourcePaths.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace tesk {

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
        effect = new QSoundEffect(this);
        connect(effect, &QSoundEffect::statusChanged, this, [effect] {
            if (effect->status() == QSoundEffect::Error)
                QApplication::beep();
        });
        effect->setSource(QUrl::fromLocalFile(file));
    }
    return effect;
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
    if (effect->status() == QSoundEffect::Error) {
        QApplication::beep();
        return;
    }
    effect->play();
    playing_ = effect;
}

} // namespace tesk
