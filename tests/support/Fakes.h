#pragma once

#include "platform/ComponentNames.h"
#include "platform/HelpEngine.h"
#include "platform/SoundService.h"
#include "platform/WindowPrinting.h"

#include <QStringList>

namespace tesk::test {

// Records the cues asked for, in order, and the ones got ready ahead.
class RecordingSound : public SoundService {
public:
    void play(const QString& path) override { played.append(path); }
    void prepare(const QStringList& paths) override { prepared.append(paths); }
    QStringList played;
    QStringList prepared;
};

// Records the help files asked for.
class RecordingHelp : public HelpService {
public:
    void showContents(const QString& helpFile) override { shown.append(helpFile); }
    QStringList shown;
};

// Stands in for the print dialog and the printer: answers the dialog as told and keeps each
// job's image.
class RecordingPrint : public PrintService {
public:
    bool execDialog(QWidget*) override {
        ++dialogs;
        if (accept)
            copies = copiesToChoose;
        return accept;
    }
    int copyCount() const override { return copies; }
    void printImage(const QImage& image, int, int) override { jobs.append(image); }

    bool accept = true;
    int copiesToChoose = 1;
    int copies = 0;
    int dialogs = 0;
    QList<QImage> jobs;
};

// Name clashes, recorded instead of stopping the run for as long as the recorder lives.
inline QStringList clashes;
inline void recordClash(const QString& name) {
    clashes << name;
}
struct ClashRecorder {
    ClashRecorder() {
        clashes.clear();
        previous = setNameClashHandler(recordClash);
    }
    ~ClashRecorder() { setNameClashHandler(previous); }
    ClashRecorder(const ClashRecorder&) = delete;
    ClashRecorder& operator=(const ClashRecorder&) = delete;
    NameClashHandler previous;
};

// Records the exit codes asked for instead of ending the process.
struct RecordingExit {
    QList<int> codes;
};

} // namespace tesk::test
