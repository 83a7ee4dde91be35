// The window's menus as they are drawn: a ticked item shows its mark, an unticked one nothing,
// and every text stands where the plain style puts it.
#include "tests/support/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <algorithm>

using namespace tesk;
using namespace tesk::test;

namespace {

QImage shown(QMenu& menu) {
    menu.popup(QPoint(0, 0));
    if (!QTest::qWaitForWindowExposed(&menu))
        return {};
    QImage image = menu.grab().toImage().convertToFormat(QImage::Format_RGB32);
    menu.hide();
    return image;
}

// Where an item's tick goes: the square at the left end of its row, inside the menu's frame.
QRect tickArea(QMenu& menu, QAction* item) {
    const QRect row = menu.actionGeometry(item);
    return QRect(row.topLeft(), QSize(row.height(), row.height())).adjusted(2, 2, -2, -2);
}

// How many pixels of the area differ from the colour.
int differing(const QImage& image, QRect area, QRgb colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) != colour;
    return n;
}

} // namespace

class MenuTicks : public QObject {
    Q_OBJECT
private slots:
    void untickedItemsShowNothingTickedOnesTheirMark_data();
    void untickedItemsShowNothingTickedOnesTheirMark();
};

void MenuTicks::untickedItemsShowNothingTickedOnesTheirMark_data() {
    QTest::addColumn<QString>("menu");
    QTest::newRow("Puzzles") << QStringLiteral("Puzzles1");
    QTest::newRow("Triplication") << QStringLiteral("Triplication1");
    QTest::newRow("Tools") << QStringLiteral("Tools1");
    QTest::newRow("Language") << QStringLiteral("Language1");
}

void MenuTicks::untickedItemsShowNothingTickedOnesTheirMark() {
    QFETCH(QString, menu);
    MainWindow w;
    QMenu* m = w->parts().controls.menu(menu);
    QVERIFY(m);
    const QImage image = shown(*m);
    QVERIFY(!image.isNull());
    int unticked = 0;
    QList<QRect> boxes; // where the plain style draws an empty box
    for (QAction* item : m->actions()) {
        if (!item->isCheckable() || !item->isVisible())
            continue;
        const QRect row = m->actionGeometry(item);
        const QRgb ground = image.pixel(row.right() - 2, row.center().y());
        const int marked = differing(image, tickArea(*m, item), ground);
        const QByteArray what = (menu + QLatin1String(": ") + item->text()).toUtf8();
        if (item->isChecked()) {
            QVERIFY2(marked > 10, what.constData());
        } else {
            ++unticked;
            QVERIFY2(marked == 0, what.constData());
            boxes << QRect(row.topLeft(), QSize(row.height(), row.height()));
        }
    }
    QVERIFY(unticked > 0);

    // Beside the boxes, the menu is drawn as the plain style draws it: the texts have not moved.
    QMenu plain;
    plain.setStyle(QApplication::style());
    for (QAction* item : m->actions())
        plain.addAction(item);
    plain.setFont(m->font());
    const QImage reference = shown(plain);
    QCOMPARE(reference.size(), image.size());
    int moved = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != reference.pixel(x, y) &&
                std::none_of(boxes.begin(), boxes.end(),
                             [&](const QRect& b) { return b.contains(x, y); }))
                ++moved;
    QCOMPARE(moved, 0);
}

QTEST_MAIN(MenuTicks)
#include "menu_ticks.moc"
