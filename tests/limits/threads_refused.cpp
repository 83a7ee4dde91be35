// The game's tools under a limit of threads, run in a child process by threads_refused.sh: the
// count, the solutions and a hint each end, with their answer or the words that say why not,
// and the game is still there. Not a Qt Test program: its watchdog is a thread of its own.

#include "app/CountDialog.h"
#include "platform/StatusBar.h"
#include "support/MainWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cstdio>

using namespace tesk;
using namespace tesk::test;

namespace {

constexpr int answerMs = 60000;
const QString refused = QStringLiteral("The solver cannot run: the system gives it no thread");

int failures = 0;

void check(bool ok, const QString& what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAIL", qPrintable(what));
    failures += !ok;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    MainWindow w;
    w.triggerItem(QStringLiteral("N8x8"));

    w.triggerItem(QStringLiteral("Countsolutions1"));
    auto* count = w->findChild<CountDialog*>(QStringLiteral("CountDialog"));
    check(count != nullptr, QStringLiteral("the count's dialog opens"));
    if (!count)
        return 1;
    check(
        QTest::qWaitFor(
            [&] { return count->findChild<QPushButton*>(QStringLiteral("CountOk"))->isVisible(); },
            answerMs),
        QStringLiteral("the count ends"));
    const QString counted = count->findChild<QLabel*>(QStringLiteral("CountResult"))->text();
    check(counted.startsWith(QLatin1String("Solutions: 17360\n")) || counted == refused,
          QStringLiteral("the count: ") + counted.section(u'\n', 0, 0));
    count->close();

    w.triggerItem(QStringLiteral("Solutions1"));
    SolutionsWindow* window = w->parts().tools.solutionsWindow();
    check(QTest::qWaitFor([&] { return !window->listing(); }, answerMs),
          QStringLiteral("the listing ends"));
    const QString listed = window->findChild<QLabel*>(QStringLiteral("SolutionsProgress"))->text();
    check(listed == QLatin1String("2,170 of 2,170") || listed == refused,
          QStringLiteral("the solutions: ") + listed);
    window->close();

    w.triggerItem(QStringLiteral("Hint1"));
    [[maybe_unused]] const bool said = QTest::qWaitFor(
        [&] {
            const QString said = w->StatusBar2->panelText(2);
            return said.startsWith(QLatin1String("Hint: ")) || said.contains(refused);
        },
        answerMs);
    const QString hint = w->StatusBar2->panelText(2);
    check(hint.startsWith(QLatin1String("Hint: ")) || hint.contains(refused),
          QStringLiteral("the hint: ") + hint);
    return failures ? 1 : 0;
}
