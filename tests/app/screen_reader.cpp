/*
 * Drives a real main window and checks that the names the accessibility layer gives the status
 * bar's panels equal the text those panels show. One test looks at the bar's role, its children
 * and its place under the client area. The other switches language, then plays four steps on one
 * window and compares both texts after each. The steps build on each other, so their order
 * matters.
 */
#include "controls/TeskShape.h"
#include "platform/StatusBar.h"
#include "tests/support/MainWindow.h"

#include <QAccessible>
#include <QTest>
#include <functional>

using namespace tesk;
using namespace tesk::test;

namespace {

QAccessibleInterface* barOf(MainWindow& w) {
    return QAccessible::queryAccessibleInterface(w->StatusBar2);
}

// What a screen reader hears of each panel, in the order it walks them.
QStringList heard(MainWindow& w) {
    QStringList names;
    QAccessibleInterface* bar = barOf(w);
    for (int i = 0; i < bar->childCount(); ++i)
        names << bar->child(i)->text(QAccessible::Name);
    return names;
}

// Read straight from the widget, so a comparison with heard() sets two separate paths to the same
// text against each other.
QStringList shown(MainWindow& w) {
    QStringList texts;
    for (int i = 0; i < w->StatusBar2->panelCount(); ++i)
        texts << w->StatusBar2->panelText(i);
    return texts;
}

// The third panel is expected empty; progress(1) gives 1 / 12 and 11 / 12.
QStringList progress(int placed) {
    return {QStringLiteral("Pièces placées : %1 / 12").arg(placed),
            QStringLiteral("Pièces réstantes : %1 / 12").arg(12 - placed), QString()};
}

} // namespace

class ScreenReader : public QObject {
    Q_OBJECT
private slots:
    void statusBarIsFoundAsOne();
    void panelsAreReadAsTheyShowAfterEveryMove_data();
    void panelsAreReadAsTheyShowAfterEveryMove();
};

void ScreenReader::statusBarIsFoundAsOne() {
    MainWindow w;
    QAccessibleInterface* bar = barOf(w);
    QVERIFY(bar);
    QCOMPARE(bar->role(), QAccessible::StatusBar);
    QCOMPARE(bar->childCount(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(bar->child(i)->role(), QAccessible::StaticText);
    // A screen reader reaches the bar from the window, not only from the widget.
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(w->ClientArea);
    QVERIFY(client->indexOfChild(bar) >= 0);
}

void ScreenReader::panelsAreReadAsTheyShowAfterEveryMove_data() {
    QTest::addColumn<QStringList>("languageItems");
    QTest::newRow("French") << QStringList{QStringLiteral("Franais1")};
    // Going through French first makes the second item a real change of language.
    QTest::newRow("English after French")
        << QStringList{QStringLiteral("Franais1"), QStringLiteral("Anglais1")};
}

void ScreenReader::panelsAreReadAsTheyShowAfterEveryMove() {
    QFETCH(QStringList, languageItems);
    MainWindow w;
    // The first word has no accent here, while the text after a move has one, so progress(0)
    // cannot stand in for it.
    const QStringList atStart{QStringLiteral("Pieces placées : 0 / 12"),
                              QStringLiteral("Pieces réstantes : 12 / 12"), QString()};
    QCOMPARE(shown(w), atStart);
    QCOMPARE(heard(w), atStart);
    for (const QString& item : languageItems)
        w.triggerItem(item);
    // A change of language alone leaves the panels as they were; the next step rewrites them.
    QCOMPARE(heard(w), atStart);

    // U covers rows 1-2, columns 1-3 with square 1 on (1, 1).
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"take U", [&] { w.clickButton(QStringLiteral("Bouton1")); }},
        {"drop U", [&] { w.drag(w.square(1), w.cellCentre(1, 1)); }},
        {"take P",
         [&] {
             w.clickButton(QStringLiteral("Bouton2"));
             // U owns squares 1 to 5, so the second piece taken begins at square 6.
             w.drag(w.square(6), w.cellCentre(3, 5));
         }},
        {"take P back",
         [&] {
             // A right double-click; the square is deleted later, so the release still reaches it.
             TTeskShape* square = w.square(6);
             QTest::mouseDClick(square, Qt::RightButton);
             QTest::mouseRelease(square, Qt::RightButton);
             QTest::qWait(0);
         }},
    };
    // A piece counts once it is dropped, not when it is taken: taking U still gives 0.
    const QStringList expected[] = {progress(0), progress(1), progress(2), progress(1)};
    for (std::size_t i = 0; i < std::size(moves); ++i) {
        moves[i].second();
        QVERIFY2(shown(w) == expected[i], moves[i].first);
        QVERIFY2(heard(w) == shown(w),
                 qPrintable(QStringLiteral("%1: heard '%2'")
                                .arg(QLatin1String(moves[i].first), heard(w).join(u'|'))));
    }
}

QTEST_MAIN(ScreenReader)
#include "screen_reader.moc"
