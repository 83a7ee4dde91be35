/*
 * Checks that a component's name is unique within its window, whatever the depth or kind of the
 * component, and free for reuse in another window. Names are set with setComponentName and looked
 * up with findComponent, and a refused name reaches the installed clash handler. The tests put a
 * recorder in that handler's place and read the shared clashes list, so the recorder must exist
 * before the first name is set. The last test swaps handlers itself and has to leave the original
 * one installed.
 */
#include "controls/TeskShape.h"
#include "platform/ComponentNames.h"
#include "tests/support/Fakes.h"

#include <QAction>
#include <QPointer>
#include <QTest>

using namespace tesk;
using namespace tesk::test;

namespace {

// Two windows. The first holds a panel with a square inside it, a second square beside the
// panel and a menu item; the second window holds one square.
struct Windows {
    // Every component is a child of one of the two windows, directly or through panel, so Qt's
    // parent ownership deletes them and the raw pointers stay valid as long as the struct. inPanel
    // is a grandchild of first, which makes the lookup search deeper than direct children.
    Windows() {
        panel = new QWidget(&first);
        inPanel = new TTeskShape(panel);
        beside = new TTeskShape(&first);
        item = new QAction(&first);
        elsewhere = new TTeskShape(&second);
        setComponentName(panel, QStringLiteral("Panel1"));
        setComponentName(inPanel, QStringLiteral("TeskShape1"));
        setComponentName(beside, QStringLiteral("TeskShape2"));
        setComponentName(item, QStringLiteral("N6x10"));
        setComponentName(elsewhere, QStringLiteral("TeskShape9"));
    }
    // Data rows can hold only text, since the components don't exist yet when the rows are built;
    // this turns the key back into the object. The caller uses the result unchecked, so a row's
    // key must be one of those listed here.
    QObject* byKey(const QString& key) {
        const std::pair<const char*, QObject*> all[] = {{"panel", panel},
                                                        {"inPanel", inPanel},
                                                        {"beside", beside},
                                                        {"item", item},
                                                        {"elsewhere", elsewhere}};
        for (const auto& [k, c] : all)
            if (key == QLatin1String(k))
                return c;
        return nullptr;
    }

    QWidget first, second;
    QWidget* panel;
    TTeskShape* inPanel;
    TTeskShape* beside;
    QAction* item;
    TTeskShape* elsewhere;
};

} // namespace

class Names : public QObject {
    Q_OBJECT
private slots:
    void namesAreUniqueInTheirWindow_data();
    void namesAreUniqueInTheirWindow();
    void aDisposedControlsNameIsFreeAtOnce();
    void theClashHandlerCanBeRestored();
};

void Names::namesAreUniqueInTheirWindow_data() {
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("clash");

    const auto row = [](const char* tag, const char* component, const char* name, bool clash) {
        QTest::newRow(tag) << QString::fromLatin1(component) << QString::fromLatin1(name) << clash;
    };
    row("a free name", "beside", "TeskShape3", false);
    // Setting a name the component already has must not count as a clash with itself.
    row("its own name again", "beside", "TeskShape2", false);
    row("a sibling's name", "beside", "Panel1", true);
    row("the name of a control inside a panel", "beside", "TeskShape1", true);
    row("a control inside a panel, a name outside it", "inPanel", "TeskShape2", true);
    row("a menu item's name", "inPanel", "N6x10", true);
    row("a menu item, a control's name", "item", "TeskShape2", true);
    row("a name borne only in another window", "beside", "TeskShape9", false);
    row("from the other window, a name of the first", "elsewhere", "TeskShape1", false);
}

void Names::namesAreUniqueInTheirWindow() {
    QFETCH(QString, component);
    QFETCH(QString, name);
    QFETCH(bool, clash);

    ClashRecorder recorder;
    Windows w;
    // Naming the components in the constructor must raise no clash, or the counts below would be
    // off by what it left behind.
    QCOMPARE(clashes, QStringList{});
    QObject* c = w.byKey(component);
    const QString before = c->objectName();
    QWidget* window = c == w.elsewhere ? &w.second : &w.first;
    // Looked up before the rename, so that a clash row can prove the holder is unchanged. When
    // beside asks for "Panel1", holder is panel, clashes becomes {"Panel1"} and beside stays
    // "TeskShape2".
    QObject* holder = findComponent(window, name);

    setComponentName(c, name);
    if (clash) {
        QCOMPARE(clashes, QStringList{name});
        // Nothing changes: both keep their names and the name still finds its holder.
        QCOMPARE(c->objectName(), before);
        QCOMPARE(findComponent(window, name), holder);
    } else {
        QCOMPARE(clashes, QStringList{});
        QCOMPARE(c->objectName(), name);
        QCOMPARE(findComponent(window, name), c);
        // A successful rename must also free the old name. The row that sets the same name again
        // is left out, as its old name is still in use.
        if (name != before)
            QCOMPARE(findComponent(window, before), nullptr);
    }
}

void Names::aDisposedControlsNameIsFreeAtOnce() {
    ClashRecorder recorder;
    QWidget window;
    // A QPointer turns null when its object is destroyed, which lets the test tell a disposed
    // control from a deleted one.
    QPointer<TTeskShape> old = new TTeskShape(&window);
    setComponentName(old, QStringLiteral("TeskShape1"));

    old->dispose();
    QVERIFY(old); // still there until the event loop deletes it
    QCOMPARE(findComponent(&window, QStringLiteral("TeskShape1")), nullptr);
    auto* fresh = new TTeskShape(&window);
    setComponentName(fresh, QStringLiteral("TeskShape1"));
    QCOMPARE(clashes, QStringList{});
    QCOMPARE(findComponent(&window, QStringLiteral("TeskShape1")), fresh);

    // Delivers the pending deletion now. The old control's destruction must not take the name away
    // from the new one that got it in the meantime.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
    QCOMPARE(findComponent(&window, QStringLiteral("TeskShape1")), fresh);

    // Nameless components never clash with one another.
    auto* a = new TTeskShape(&window);
    auto* b = new TTeskShape(&window);
    setComponentName(a, QString());
    setComponentName(b, QString());
    QCOMPARE(clashes, QStringList{});
    QCOMPARE(findComponent(&window, QString()), nullptr);
}

void Names::theClashHandlerCanBeRestored() {
    // setNameClashHandler returns the handler it replaces, so each call both installs one and
    // reveals the one before. The check that original is not recordClash would fail if an earlier
    // test had left its recorder installed.
    const NameClashHandler original = setNameClashHandler(recordClash);
    QVERIFY(original && original != recordClash);
    QVERIFY(setNameClashHandler(original) == recordClash);
    // Null puts the stopping handler back rather than leaving clashes unreported.
    setNameClashHandler(nullptr);
    // The return value shows what the null call installed, and the same call leaves original in
    // place for whatever runs next.
    QVERIFY(setNameClashHandler(original) == original);
}

QTEST_MAIN(Names)
#include "names.moc"
