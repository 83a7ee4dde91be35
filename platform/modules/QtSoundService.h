#pragma once

#include "platform/SoundService.h"

#include <QHash>
#include <QObject>
#include <QString>

class QSoundEffect;

namespace tesk {

// Cues played by Qt Multimedia. A path that is no file on this machine is looked up by its
// file name in the program's own sound folder; when that fails too, or the file cannot be
// played, the system beep sounds instead.
class QtSoundService : public QObject, public SoundService {
    Q_OBJECT
public:
    explicit QtSoundService(QObject* parent = nullptr);
    void play(const QString& path) override;
    // Loads the effects of the cues, so that their first play needs no loading.
    void prepare(const QStringList& paths) override;

    // The file that play(path) would play; empty when it would beep.
    static QString resolve(const QString& path);

private:
    // The effect of a file, made on first use; null for a file that is no whole wave.
    QSoundEffect* effectFor(const QString& file);

    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* playing_ = nullptr;
};

} // namespace tesk
