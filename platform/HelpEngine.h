#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QTextBrowser;

namespace tesk {

// Opens a help file on its contents page.
class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void showContents(const QString& helpFile) = 0;
};

// A window that shows one help file. Help files are HTML pages; their contents page is the
// anchor "contents" (or the top of the page).
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the file's contents page, or a message saying why it cannot be shown.
    void showContents(const QString& helpFile);
    // The same for a file already found; path is empty when it was not.
    void showFile(const QString& path, const QString& helpFile);
    QString shownFile() const { return shownFile_; }
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
    QString shownFile_;
};

// The real help engine: one viewer at a time, not modal, that finds a help file by name in the
// program's help folder.
class QtHelpService : public HelpService {
public:
    QtHelpService() = default;
    ~QtHelpService() override;
    QtHelpService(const QtHelpService&) = delete;
    QtHelpService& operator=(const QtHelpService&) = delete;

    void showContents(const QString& helpFile) override;
    HelpViewer* viewer() const { return viewer_; }

private:
    QPointer<HelpViewer> viewer_;
};

} // namespace tesk
