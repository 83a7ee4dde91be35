/*
 * Drives the help viewer twice over: through QtHelpService, which picks a file by name, and
 * directly through HelpViewer, which is given a path. The data-driven tests take their rows from
 * the slot with the same name plus _data, and build a new service or viewer for each row. A page
 * that loads is recognised by its path in shownFile and its text in the browser. One that fails
 * leaves shownFile empty and puts a message in the browser instead.
 */
#include "platform/HelpEngine.h"

#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace tesk;

class HelpViewerTest : public QObject {
    Q_OBJECT
private slots:
    void opensEachLanguagesContentsPage_data();
    void opensEachLanguagesContentsPage();
    void oneViewerAtATime();
    void badFilesShowAMessage_data();
    void badFilesShowAMessage();
};

void HelpViewerTest::opensEachLanguagesContentsPage_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("heading");
    QTest::newRow("English") << QStringLiteral("TeskAng.hlp") << QStringLiteral("How to play");
    QTest::newRow("French") << QStringLiteral("TeskFrs.hlp") << QStringLiteral("Comment jouer");
}

void HelpViewerTest::opensEachLanguagesContentsPage() {
    QFETCH(QString, file);
    QFETCH(QString, heading);
    QtHelpService help;
    help.showContents(file);
    HelpViewer* viewer = help.viewer();
    QVERIFY(viewer && viewer->isVisible());
    // Only the tail of the path is compared, since what comes before share/tesk/help/ depends on
    // where the program is installed or built.
    QVERIFY2(viewer->shownFile().endsWith(QStringLiteral("share/tesk/help/") + file),
             qPrintable(viewer->shownFile()));
    const QString text = viewer->browser()->toPlainText();
    QVERIFY2(text.contains(heading), qPrintable(text.left(300)));
    // The contents page is what the view shows first.
    QVERIFY(viewer->browser()->verticalScrollBar()->value() < 20);
    viewer->close();
}

void HelpViewerTest::oneViewerAtATime() {
    QtHelpService help;
    help.showContents(QStringLiteral("TeskAng.hlp"));
    HelpViewer* first = help.viewer();
    help.showContents(QStringLiteral("TeskFrs.hlp"));
    // The second request reuses the open viewer: the pointer stays the same while the file it
    // shows changes from TeskAng.hlp to TeskFrs.hlp.
    QCOMPARE(help.viewer(), first);
    QVERIFY(first->shownFile().endsWith(QStringLiteral("TeskFrs.hlp")));
    QVERIFY(!first->isModal());
    QVERIFY(!first->testAttribute(Qt::WA_QuitOnClose)); // closing the game's window still ends it
    first->close();
    // Closing only schedules the deletion. No event loop runs here, so the deferred delete has to
    // be delivered by hand before viewer() can turn null. From here on first dangles and must not
    // be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!help.viewer()); // closed viewers go away; the next request opens a new one
    help.showContents(QStringLiteral("TeskAng.hlp"));
    QVERIFY(help.viewer() && help.viewer()->isVisible());
    help.viewer()->close();
}

void HelpViewerTest::badFilesShowAMessage_data() {
    QTest::addColumn<QByteArray>("content"); // empty name: no file at all
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray() << false << QStringLiteral("not found");
    QTest::newRow("empty") << QByteArray() << true << QStringLiteral("damaged");
    QTest::newRow("broken markup")
        << QByteArray("<html><body><h1>Tesk<p><a href=#x") << true << QStringLiteral("damaged");
    // The explicit length matters: the third byte is zero, and without the 6 the array would stop
    // after two bytes.
    QTest::newRow("not text") << QByteArray("\xff\xfe\x00\x01\x80\x81", 6) << true
                              << QStringLiteral("damaged");
}

void HelpViewerTest::badFilesShowAMessage() {
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QString path;
    // In the "missing" row path stays empty, so showFile gets no file to open but still has the
    // name to put in its message.
    if (exists) {
        path = dir.filePath(QStringLiteral("Broken.hlp"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    HelpViewer viewer;
    viewer.showFile(path, QStringLiteral("Broken.hlp"));
    QVERIFY(viewer.shownFile().isEmpty());
    const QString text = viewer.browser()->toPlainText();
    QVERIFY2(text.contains(message) && text.contains(QStringLiteral("Broken.hlp")),
             qPrintable(text));

    QtHelpService help; // a name the help folder does not hold
    help.showContents(QStringLiteral("Nowhere.hlp"));
    // The failed request still opens a viewer, because the message needs somewhere to appear.
    QVERIFY(help.viewer()->browser()->toPlainText().contains(QStringLiteral("not found")));
    help.viewer()->close();
}

QTEST_MAIN(HelpViewerTest)
#include "help_viewer.moc"
