#include "platform/modules/QtPrintService.h"

#include <QPainter>
#include <QPrintDialog>

namespace tesk {

QtPrintService::QtPrintService() : printer_(QPrinter::HighResolution) {
    // The window is printed from the page's corner, as the screen shows it.
    printer_.setFullPage(true);
}

bool QtPrintService::execDialog(QWidget* parent) {
    bool accepted = false;
    if (runDialog) {
        accepted = runDialog(printer_);
    } else {
        QPrintDialog dialog(&printer_, parent);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (accepted)
        copies_ = printer_.copyCount();
    return accepted;
}

void QtPrintService::printImage(const QImage& image, int screenDpiX, int screenDpiY) {
    if (beforeJob)
        beforeJob(printer_, ++jobs_);
    // Each copy is a job of its own: the copies have been asked of the program, not the driver.
    // The dialog offers the count chosen last again, whether or not this job could start.
    printer_.setCopyCount(1);
    QPainter painter;
    if (painter.begin(&printer_)) {
        // Else a PDF keeps the picture as JPEG, and its colours shift.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.scale(qreal(printer_.resolution()) / screenDpiX,
                      qreal(printer_.resolution()) / screenDpiY);
        painter.drawImage(0, 0, image);
        painter.end();
    }
    printer_.setCopyCount(copies_);
}

} // namespace tesk
