#include "app/Main.h"
#include "platform/modules/QtPrintService.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace tesk;

namespace {

// Reads the count from pdfinfo's "Pages:" line; mid(6) drops that label, so "Pages:   1" gives 1.
// The result is -1 if the tool fails to start, takes over ten seconds or prints no such line.
int pdfPages(const QString& path) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    if (!info.waitForFinished(10000))
        return -1;
    for (const QByteArray& line : info.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// With -singlefile pdftoppm adds no page number, so the picture is exactly stem plus ".png". If it
// was not written, the returned image is null and the caller has to check.
QImage firstPage(const QString& pdf, const QString& stem) {
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                  QStringLiteral("-singlefile"), pdf, stem});
    render.waitForFinished(20000);
    return QImage(stem + QStringLiteral(".png"));
}

// The images a PDF holds, as `pdfimages -list` gives them: one row of columns each.
QList<QList<QByteArray>> pdfImages(const QString& path) {
    QProcess list;
    list.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    list.waitForFinished(10000);
    QList<QList<QByteArray>> rows;
    const QList<QByteArray> lines = list.readAllStandardOutput().split('\n');
    for (qsizetype i = 2; i < lines.size(); ++i) // past the heading and its rule
        if (!lines[i].trimmed().isEmpty())
            rows << lines[i].simplified().split(' ');
    return rows;
}

// Where the two images differ first, or an empty text when they are equal.
QString firstDifference(const QImage& seen, const QImage& expected) {
    if (seen.size() != expected.size())
        return QStringLiteral("%1x%2, not %3x%4")
            .arg(seen.width())
            .arg(seen.height())
            .arg(expected.width())
            .arg(expected.height());
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            if (seen.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("(%1, %2) is %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(seen.pixel(x, y)).name(), QColor(expected.pixel(x, y)).name());
    return {};
}

} // namespace

// The print command on a real printer: the print dialog stands aside for a seam, the jobs go
// to PDF files.
class Printing : public QObject {
    Q_OBJECT
private slots:
    void twoCopiesAreTwoOnePageJobsOfTheWindow();
    void cancellingTheFirstDialogPrintsNothing();
    void aJobThatCannotStartLeavesTheCopiesForTheNextDialog();
    void thePageCornerHoldsTheClientAreaLosslessly();
};

void Printing::twoCopiesAreTwoOnePageJobsOfTheWindow() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    QTemporaryDir dir;
    QtPrintService print;
    print.runDialog = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setCopyCount(2);
        return true;
    };
    print.beforeJob = [&](QPrinter& printer, int job) {
        // Each job needs its own file, or the second would overwrite the first and the two could
        // not be counted. Jobs are numbered from 1.
        printer.setOutputFileName(dir.filePath(QStringLiteral("job%1.pdf").arg(job)));
    };
    Services services;
    services.print = &print;
    TMain main(services);
    main.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.Imprimer1Click(&main);

    QStringList jobs =
        QDir(dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    QCOMPARE(jobs, (QStringList{QStringLiteral("job1.pdf"), QStringLiteral("job2.pdf")}));
    for (const QString& job : jobs) {
        QCOMPARE(pdfPages(dir.filePath(job)), 1);
        // The page shows the window's client area at its top-left: the teal ground and the
        // gray board, where the board stands on screen (rendered at screen resolution).
        const QImage page =
            firstPage(dir.filePath(job), dir.filePath(job + QStringLiteral("-page")));
        QVERIFY(!page.isNull());
        // Scans row by row for the first teal pixel, which marks the top-left of the printed
        // client area and so skips the page margin. Teal here means green from 117 to 139 and red
        // below 12; (-1, -1) means none was found.
        const QPoint origin = [&] {
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x)
                    if (qAbs(QColor(page.pixel(x, y)).green() - 128) < 12 &&
                        QColor(page.pixel(x, y)).red() < 12)
                        return QPoint(x, y);
            return QPoint(-1, -1);
        }();
        QVERIFY2(origin.x() >= 0, "no teal on the page");
        // Converts window pixels to pixels of the 96 dpi picture. At a logical 96 dpi the scale is
        // 1 and the sampled point lies (244, 156) from the origin; at 192 dpi it is 0.5 and the
        // point lies (122, 78) away.
        const qreal scale = 96.0 / main.ClientArea->logicalDpiX();
        const QPoint cell = origin + (QPointF(224 + 20, 136 + 20) * scale).toPoint();
        const QColor gray = page.pixel(cell);
        // Red is what tells the board from the ground: gray needs 113 to 143, while teal has less
        // than 12.
        QVERIFY2(qAbs(gray.red() - 128) < 16 && qAbs(gray.blue() - 128) < 16,
                 qPrintable(gray.name()));
    }
}

void Printing::cancellingTheFirstDialogPrintsNothing() {
    QTemporaryDir dir;
    QtPrintService print;
    int jobs = 0;
    print.runDialog = [&](QPrinter& printer) {
        // The output is set even though the dialog is cancelled, so a job that started anyway
        // would leave a file for the last check to find.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("never.pdf")));
        return false;
    };
    print.beforeJob = [&](QPrinter&, int) { ++jobs; };
    Services services;
    services.print = &print;
    TMain main(services);
    main.BtnImprimerClick(&main);
    QCOMPARE(print.copyCount(), 0);
    QCOMPARE(jobs, 0);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("never.pdf"))));
}

void Printing::aJobThatCannotStartLeavesTheCopiesForTheNextDialog() {
    QTemporaryDir dir;
    QtPrintService print;
    QList<int> offered; // the copy count each dialog opens with
    print.runDialog = [&](QPrinter& printer) {
        offered << printer.copyCount();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setCopyCount(3);
        return true;
    };
    // Into a folder that does not exist: no job can start.
    print.beforeJob = [&](QPrinter& printer, int) {
        printer.setOutputFileName(dir.filePath(QStringLiteral("missing/job.pdf")));
    };
    Services services;
    services.print = &print;
    TMain main(services);
    main.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // Each call swallows one warning, and the test fails if an expected one never comes. The six
    // calls therefore also prove that a failed job does not stop the remaining ones from being
    // tried.
    for (int i = 0; i < 6; ++i) // three jobs of each of two print commands
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    main.Imprimer1Click(&main);
    // Had the jobs succeeded, this would say little; after three failures it shows the count of 3
    // is kept, and the second dialog must then open with it.
    QCOMPARE(print.printer().copyCount(), 3);

    main.Imprimer1Click(&main);
    QCOMPARE(offered.size(), 2);
    QCOMPARE(offered.last(), 3);
    // Failed jobs must not create the folder they were pointed at.
    QVERIFY(!QDir(dir.filePath(QStringLiteral("missing"))).exists());
}

void Printing::thePageCornerHoldsTheClientAreaLosslessly() {
    for (const char* tool : {"pdfimages", "pdftocairo"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QSKIP("poppler-utils is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    QtPrintService print;
    print.runDialog = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // A page of whole pixels at the screen's resolution, larger than the area.
        printer.setPageSize(
            QPageSize(QSizeF(900, 900), QPageSize::Point, QString(), QPageSize::ExactMatch));
        return true;
    };
    Services services;
    services.print = &print;
    TMain main(services);
    main.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // The blue U in the tray, beside the teal ground and the gray board.
    QTest::mouseClick(main.parts().controls.button(QStringLiteral("Bouton1")), Qt::LeftButton);
    main.Imprimer1Click(&main);

    const QList<QList<QByteArray>> images = pdfImages(pdf);
    QCOMPARE(images.size(), 1);
    // page num type width height color comp bpc enc ...
    QCOMPARE(images[0].value(8), QByteArray("image"));
    const QImage screen = main.ClientArea->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QProcess extract;
    extract.start(QStringLiteral("pdfimages"),
                  {QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("image"))});
    extract.waitForFinished(20000);
    const QImage stored =
        QImage(dir.filePath(QStringLiteral("image-000.png"))).convertToFormat(QImage::Format_RGB32);
    QString difference = firstDifference(stored, screen);
    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("stored: ") + difference));

    // At the screen's resolution the page shows the area pixel for pixel from its corner
    // (pdftoppm smooths a picture even drawn 1:1; pdftocairo does not).
    const int dpi = main.ClientArea->logicalDpiX();
    QProcess render;
    render.start(QStringLiteral("pdftocairo"),
                 {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                  QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
    render.waitForFinished(20000);
    const QImage page =
        QImage(dir.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
    QVERIFY(page.width() > screen.width() && page.height() > screen.height());
    difference = firstDifference(page.copy(screen.rect()), screen);
    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("page: ") + difference));
}

QTEST_MAIN(Printing)
#include "printing.moc"
