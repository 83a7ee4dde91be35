#pragma once

#include <QImage>
#include <QString>
#include <memory>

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

// What the print module exports: extern "C" PrintService* teskMakePrintService().
inline constexpr char printModuleEntry[] = "teskMakePrintService";

// The real printer, in the print module: Qt PrintSupport and the print system's libraries are
// loaded at the first print command, not while the program starts. Without the module, the
// dialog never opens and nothing is printed.
class LoadedPrintService : public PrintService {
public:
    explicit LoadedPrintService(QString module = QStringLiteral("tesk_print"));
    ~LoadedPrintService() override;
    LoadedPrintService(const LoadedPrintService&) = delete;
    LoadedPrintService& operator=(const LoadedPrintService&) = delete;

    bool execDialog(QWidget* parent) override;
    int copyCount() const override { return service_ ? service_->copyCount() : 0; }
    void printImage(const QImage& image, int screenDpiX, int screenDpiY) override;
    // The service of the module, loading it first; null when it cannot be loaded.
    PrintService* loaded();

private:
    QString module_;
    bool tried_ = false;
    std::unique_ptr<PrintService> service_;
};

// The print command: after the dialog, as many one-page jobs of the area as it holds copies,
// each the area as on screen; a cancelled dialog prints nothing, since whoever cancels
// expects no paper.
void printArea(PrintService& printer, QWidget& dialogParent, QWidget& area);

} // namespace tesk
