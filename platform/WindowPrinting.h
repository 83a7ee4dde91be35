#pragma once

#include <QImage>
#include <QPrinter>
#include <functional>

class QWidget;

namespace tesk {

// The printer as the print command sees it: a modal dialog that chooses the printer and the
// number of copies, and one-page jobs of an image.
class PrintService {
public:
    virtual ~PrintService() = default;
    // Shows the print dialog modally; true when the user accepted it.
    virtual bool execDialog(QWidget* parent) = 0;
    // The number of copies the dialog holds: 0 until it was first accepted.
    virtual int copyCount() const = 0;
    // Prints one job of one page: the image at the page's top-left corner, scaled by the
    // printer's resolution over the screen's.
    virtual void printImage(const QImage& image, int screenDpiX, int screenDpiY) = 0;
};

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
