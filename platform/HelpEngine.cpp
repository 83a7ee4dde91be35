#include "platform/HelpEngine.h"

#include "platform/ResourcePaths.h"

#include <QFile>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tesk {

namespace {

// Help pages are small; anything much larger is not one of ours.
constexpr qint64 maxHelpSize = 1 << 20;

QString message(const QString& title, const QString& detail) {
    return QStringLiteral("<h2>%1</h2><p>%2</p>")
        .arg(title.toHtmlEscaped(), detail.toHtmlEscaped());
}

} // namespace

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpViewer"));
    // The program ends with its main window, whether or not the help is still open.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(560, 480);
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(false);
    browser_->setOpenLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
}

void HelpViewer::showContents(const QString& helpFile) {
    showFile(findResource(QStringLiteral("help"), helpFile), helpFile);
}

void HelpViewer::showFile(const QString& path, const QString& helpFile) {
    shownFile_.clear();
    setWindowTitle(helpFile);
    if (path.isEmpty()) {
        browser_->setHtml(message(QStringLiteral("Help not found"),
                                  QStringLiteral("The help file \"%1\" was not found in the "
                                                 "program's help folder.")
                                      .arg(helpFile)));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxHelpSize) {
        browser_->setHtml(
            message(QStringLiteral("Help not readable"),
                    QStringLiteral("The help file \"%1\" could not be read.").arg(helpFile)));
        return;
    }
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString html = utf8(bytes);
    if (utf8.hasError() || !html.contains(QLatin1String("<a name=\"contents\""))) {
        browser_->setHtml(message(QStringLiteral("Help not readable"),
                                  QStringLiteral("The help file \"%1\" is damaged: it has no "
                                                 "contents page.")
                                      .arg(helpFile)));
        return;
    }
    browser_->setHtml(html);
    browser_->scrollToAnchor(QStringLiteral("contents"));
    if (!browser_->documentTitle().isEmpty())
        setWindowTitle(browser_->documentTitle());
    shownFile_ = path;
}

QtHelpService::~QtHelpService() {
    delete viewer_;
}

void QtHelpService::showContents(const QString& helpFile) {
    if (!viewer_)
        viewer_ = new HelpViewer; // a window of its own, deleted when closed
    viewer_->setAttribute(Qt::WA_DeleteOnClose);
    viewer_->showContents(helpFile);
    viewer_->show();
    viewer_->raise();
    viewer_->activateWindow();
}

} // namespace tesk
