// The sound module: Qt Multimedia behind the sound service, loaded by LoadedSoundService.
#include "platform/modules/QtSoundService.h"

extern "C" Q_DECL_EXPORT tesk::SoundService* teskMakeSoundService() {
    return new tesk::QtSoundService;
}
