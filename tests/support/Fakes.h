#pragma once

#include "platform/SoundService.h"

#include <QStringList>

namespace tesk::test {

// Records the cues asked for, in order.
class RecordingSound : public SoundService {
public:
    void play(const QString& path) override { played.append(path); }
    QStringList played;
};

// Records the exit codes asked for instead of ending the process.
struct RecordingExit {
    QList<int> codes;
};

} // namespace tesk::test
