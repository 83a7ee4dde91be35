#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QSoundEffect;

namespace tesk {

// Plays short cues. play() returns at once and a new cue cuts off the one still playing.
class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void play(const QString& path) = 0;
};

// The real service. A path that is no file on this machine is looked up by its file name in
// the program's own sound folder; when that fails too, or the file cannot be played, the
// system beep sounds instead.
class QtSoundService : public QObject, public SoundService {
    Q_OBJECT
public:
    explicit QtSoundService(QObject* parent = nullptr);
    void play(const QString& path) override;

    // The file that play(path) would play; empty when it would beep.
    static QString resolve(const QString& path);

private:
    // The effect of a file, made on first use; null for a file that is no whole wave.
    QSoundEffect* effectFor(const QString& file);

    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* playing_ = nullptr;
};

} // namespace tesk
