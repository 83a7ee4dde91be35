// A menu bar whose titles go on to further lines where the window is too narrow for them: each
// title on one line, in order, none behind an overflow button; the window's area moves down by
// the lines taken; one line as Qt draws it where all fit; Left and Right across the lines.
#include "platform/WrappingMenuBar.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTest>
#include <QToolButton>

using namespace tesk;

namespace {

const char* const captions[] = {"Game",          "Actions", "Puzzles", "Triplication",
                                "Miscellaneous", "Tools",   "Options", "Help"};

// A window with the bar and a menu of two items under each title.
struct Window {
    QMainWindow window;
    WrappingMenuBar* bar = new WrappingMenuBar;
    QList<QMenu*> menus;

    explicit Window(int width) {
        QFont font;
        font.setPixelSize(11);
        window.setFont(font);
        window.setMenuWidget(bar);
        window.setCentralWidget(new QWidget);
        for (const char* caption : captions) {
            auto* menu = new QMenu(QLatin1String(caption), bar);
            menu->addAction(QLatin1String(caption) + QLatin1String(" 1"));
            menu->addAction(QLatin1String(caption) + QLatin1String(" 2"));
            bar->addMenu(menu);
            menus << menu;
        }
        window.resize(width, 300);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the window was not exposed");
    }

    // The titles of each line, as one string a line.
    QStringList lineTitles() const {
        QStringList lines;
        for (QMenuBar* line : bar->lines()) {
            QStringList titles;
            for (QAction* title : line->actions())
                titles << title->text();
            lines << titles.join(QLatin1Char(' '));
        }
        return lines;
    }

    QMenu* open() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
};

bool overflowShown(QMenuBar* line) {
    for (QToolButton* b : line->findChildren<QToolButton*>())
        if (b->isVisible())
            return true;
    return false;
}

} // namespace

class WrappingMenuBarTest : public QObject {
    Q_OBJECT
private slots:
    void everyTitleShowsOnceInOrderOnAsFewLinesAsFit_data();
    void everyTitleShowsOnceInOrderOnAsFewLinesAsFit();
    void oneLineIsDrawnAsQtsOwnMenuBar();
    void theLinesFollowTheWidthAndTheTexts();
    void leftAndRightGoOnAcrossTheLines();
    void aClickOrTheMouseOnAnotherLineOpensItsMenu();
};

void WrappingMenuBarTest::everyTitleShowsOnceInOrderOnAsFewLinesAsFit_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("lines");
    QTest::newRow("wide") << 1000 << 1;
    QTest::newRow("restored game window") << 444 << 2;
    QTest::newRow("narrow") << 200 << 3;
    QTest::newRow("narrower than a title") << 60 << 8;
}

void WrappingMenuBarTest::everyTitleShowsOnceInOrderOnAsFewLinesAsFit() {
    QFETCH(int, width);
    QFETCH(int, lines);
    Window w(width);
    QTRY_COMPARE(w.bar->width(), width);
    const QList<QMenuBar*> shown = w.bar->lines();
    QCOMPARE(shown.size(), lines);

    QStringList order;
    int lineHeight = shown.front()->height();
    for (int n = 0; n < shown.size(); ++n) {
        QMenuBar* line = shown[n];
        const QByteArray what = w.lineTitles().join(QLatin1String(" / ")).toUtf8();
        QVERIFY2(!overflowShown(line), what.constData());
        QCOMPARE(line->geometry().topLeft(), QPoint(0, n * lineHeight));
        QCOMPARE(line->height(), lineHeight);
        for (QAction* title : line->actions()) {
            order << title->text();
            QCOMPARE(w.bar->lineOf(title), line);
            const QRect r = line->actionGeometry(title);
            QVERIFY2(!r.isNull() && r.left() < width, what.constData());
            if (line->actions().size() > 1)
                QVERIFY2(r.right() < width, what.constData());
        }
        // As few lines as fit: the next line's first title would not have fitted on this one.
        if (n + 1 < shown.size()) {
            QMenuBar* next = shown[n + 1];
            const QRect last = line->actionGeometry(line->actions().back());
            const int nextWidth = next->actionGeometry(next->actions().front()).width();
            const int spacing =
                line->style()->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, line);
            QVERIFY2(last.right() + 1 + spacing + nextWidth > width, what.constData());
        }
    }
    QStringList all;
    for (const char* caption : captions)
        all << QLatin1String(caption);
    QCOMPARE(order, all);
    // The window's area starts below the last line.
    QCOMPARE(w.window.centralWidget()->y(), lines * lineHeight);
    QCOMPARE(w.bar->height(), lines * lineHeight);
}

void WrappingMenuBarTest::oneLineIsDrawnAsQtsOwnMenuBar() {
    Window w(800);
    QMainWindow plain;
    plain.setFont(w.window.font());
    plain.setCentralWidget(new QWidget);
    for (QMenu* menu : w.menus)
        plain.menuBar()->addMenu(menu);
    plain.resize(800, 300);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    QCOMPARE(w.bar->size(), plain.menuBar()->size());
    QCOMPARE(w.window.centralWidget()->geometry(), plain.centralWidget()->geometry());
    QCOMPARE(w.bar->grab().toImage(), plain.menuBar()->grab().toImage());
}

void WrappingMenuBarTest::theLinesFollowTheWidthAndTheTexts() {
    Window w(1000);
    QCOMPARE(w.bar->lines().size(), 1);
    w.window.resize(444, 300);
    QTRY_COMPARE(w.bar->lines().size(), 2);
    QTRY_COMPARE(w.window.centralWidget()->y(), 2 * w.bar->lines().front()->height());
    w.window.resize(1000, 300);
    QTRY_COMPARE(w.bar->lines().size(), 1);
    QTRY_COMPARE(w.window.centralWidget()->y(), w.bar->lines().front()->height());
    // The line no longer needed is gone, not left empty for a screen reader to find.
    QTRY_COMPARE(w.bar->findChildren<QMenuBar*>().size(), 1);
    // A longer title takes the room of the last ones.
    w.menus[0]->setTitle(QString(60, QLatin1Char('W')));
    QTRY_COMPARE(w.bar->lines().size(), 2);
    QTRY_COMPARE(w.window.centralWidget()->y(), 2 * w.bar->lines().front()->height());
    // A title hidden takes no room.
    w.menus[0]->menuAction()->setVisible(false);
    QTRY_COMPARE(w.bar->lines().size(), 1);
}

void WrappingMenuBarTest::leftAndRightGoOnAcrossTheLines() {
    Window w(200);
    const QList<QMenuBar*> lines = w.bar->lines();
    QVERIFY(lines.size() >= 3);
    QMenu* const first = w.menus.front();
    QMenu* const last = w.menus.back();

    w.bar->openFirstMenu();
    QTRY_COMPARE(w.open(), first);
    // Round from the first title to the last, on the last line, and back.
    QTest::keyClick(w.open(), Qt::Key_Left);
    QTRY_COMPARE(w.open(), last);
    QCOMPARE(w.bar->lineOf(last->menuAction()), lines.back());
    QVERIFY(!first->isVisible());
    // As along one line, the menu reached opens on its first item.
    QCOMPARE(last->activeAction(), last->actions().front());
    QTest::keyClick(w.open(), Qt::Key_Right);
    QTRY_COMPARE(w.open(), first);

    // Right along the titles in order, over the ends of the lines, and round again.
    for (int n = 1; n <= w.menus.size(); ++n) {
        QTest::keyClick(w.open(), Qt::Key_Right);
        QMenu* expected = w.menus[n % w.menus.size()];
        QTRY_COMPARE(w.open(), expected);
        QCOMPARE(w.bar->lineOf(expected->menuAction())->activeAction(), expected->menuAction());
    }
    // Only one title is lit at a time, whichever line it is on.
    int lit = 0;
    for (QMenuBar* line : lines)
        lit += line->activeAction() != nullptr;
    QCOMPARE(lit, 1);
    // Escape closes the menu and leaves its title lit, with the keys; Left and Right then light
    // the titles across the lines without opening them.
    QTest::keyClick(w.open(), Qt::Key_Escape);
    QTRY_VERIFY(!w.open());
    QCOMPARE(QApplication::focusWidget(), lines.front());
    QTest::keyClick(lines.front(), Qt::Key_Left);
    QCOMPARE(lines.back()->activeAction(), last->menuAction());
    QCOMPARE(QApplication::focusWidget(), lines.back());
    QVERIFY(!lines.front()->activeAction());
    QVERIFY(!w.open());
    QTest::keyClick(lines.back(), Qt::Key_Right);
    QCOMPARE(lines.front()->activeAction(), first->menuAction());
    QCOMPARE(QApplication::focusWidget(), lines.front());
    // A second Escape gives the keys back.
    QTest::keyClick(lines.front(), Qt::Key_Escape);
    QTRY_VERIFY(!qobject_cast<QMenuBar*>(QApplication::focusWidget()));
    for (QMenuBar* line : lines)
        QVERIFY(!line->activeAction());
}

void WrappingMenuBarTest::aClickOrTheMouseOnAnotherLineOpensItsMenu() {
    Window w(444);
    QMenuBar* second = w.bar->lines().back();
    QMenu* help = w.menus.back();
    QCOMPARE(w.bar->lineOf(help->menuAction()), second);
    QTest::mouseClick(second, Qt::LeftButton, {},
                      second->actionGeometry(help->menuAction()).center());
    QTRY_COMPARE(w.open(), help);
    QTest::keyClick(w.open(), Qt::Key_Escape);
    QTRY_VERIFY(!w.open());
    QApplication::setActiveWindow(&w.window);

    // With a menu of the first line open, the mouse onto the second line's title opens its menu.
    QMenuBar* first = w.bar->lines().front();
    QTest::mouseClick(first, Qt::LeftButton, {},
                      first->actionGeometry(w.menus[0]->menuAction()).center());
    QTRY_COMPARE(w.open(), w.menus[0]);
    const QPoint over = second->mapToGlobal(second->actionGeometry(help->menuAction()).center());
    QTest::mouseMove(w.open(), w.open()->mapFromGlobal(over));
    QTRY_COMPARE(w.open(), help);
}

QTEST_MAIN(WrappingMenuBarTest)
#include "wrapping_menu_bar.moc"
