#pragma once

#include "platform/WindowPrinting.h"

#include <QPrinter>
#include <functional>

namespace tesk {

// Printing with Qt PrintSupport: the system's print dialog and printers.
class QtPrintService : public PrintService {
public:
    QtPrintService();

    bool execDialog(QWidget* parent) override;
    int copyCount() const override { return copies_; }
    void printImage(const QImage& image, int screenDpiX, int screenDpiY) override;

    QPrinter& printer() { return printer_; }
    // Test seams: what stands in for the dialog, and a hook run before each job.
    std::function<bool(QPrinter&)> runDialog;
    std::function<void(QPrinter&, int job)> beforeJob;

private:
    QPrinter printer_;
    int copies_ = 0;
    int jobs_ = 0;
};

} // namespace tesk
