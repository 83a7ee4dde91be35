#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace tesk {

// Plays short cues. play() returns at once and a new cue cuts off the one still playing.
class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void play(const QString& path) = 0;
    // Gets the cues ready ahead of their first play, so that it sounds at once.
    virtual void prepare(const QStringList& paths) { (void)paths; }
};

// What the sound module exports: extern "C" SoundService* teskMakeSoundService().
inline constexpr char soundModuleEntry[] = "teskMakeSoundService";

// The real service, in the sound module: Qt Multimedia and what it brings along are loaded
// only when the first cue is prepared or played, not while the program starts. Without the
// module, every cue is the system beep.
class LoadedSoundService : public SoundService {
public:
    explicit LoadedSoundService(QString module = QStringLiteral("tesk_sound"));
    ~LoadedSoundService() override;
    LoadedSoundService(const LoadedSoundService&) = delete;
    LoadedSoundService& operator=(const LoadedSoundService&) = delete;

    void play(const QString& path) override;
    void prepare(const QStringList& paths) override;
    // The service of the module, loading it first; null when it cannot be loaded.
    SoundService* loaded();

private:
    QString module_;
    bool tried_ = false;
    std::unique_ptr<SoundService> service_;
};

} // namespace tesk
