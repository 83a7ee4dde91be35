#include "platform/ServiceModule.h"
#include "platform/SoundService.h"
#include "platform/WindowPrinting.h"

#include <QApplication>

namespace tesk {

LoadedSoundService::LoadedSoundService(QString module) : module_(std::move(module)) {}
LoadedSoundService::~LoadedSoundService() = default;

SoundService* LoadedSoundService::loaded() {
    if (!tried_) {
        tried_ = true;
        service_ = loadService<SoundService>(module_, soundModuleEntry);
    }
    return service_.get();
}

void LoadedSoundService::prepare(const QStringList& paths) {
    if (SoundService* service = loaded())
        service->prepare(paths);
}

void LoadedSoundService::play(const QString& path) {
    if (SoundService* service = loaded())
        service->play(path);
    else
        QApplication::beep();
}

LoadedPrintService::LoadedPrintService(QString module) : module_(std::move(module)) {}
LoadedPrintService::~LoadedPrintService() = default;

PrintService* LoadedPrintService::loaded() {
    if (!tried_) {
        tried_ = true;
        service_ = loadService<PrintService>(module_, printModuleEntry);
    }
    return service_.get();
}

bool LoadedPrintService::execDialog(QWidget* parent) {
    PrintService* service = loaded();
    return service && service->execDialog(parent);
}

void LoadedPrintService::printImage(const QImage& image, int screenDpiX, int screenDpiY) {
    if (PrintService* service = loaded())
        service->printImage(image, screenDpiX, screenDpiY);
}

} // namespace tesk
