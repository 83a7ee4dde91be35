#pragma once

#include <QString>
#include <QTest>

namespace tesk {
class TMain;
}

namespace tesk::test {

// Everything that must hold between two moves of a game on a live window: all that must hold of
// its position (positionViolations), and the window's side of it: the grid, the Minos table,
// component names, the squares' sizes, colours and pixels in the tray and on the board, the
// palette buttons. Empty when all holds; otherwise one line per violation.
QString invariantViolations(TMain& main);

} // namespace tesk::test

#define CHECK_INVARIANTS(main)                                                                     \
    do {                                                                                           \
        const QString violations_ = ::tesk::test::invariantViolations(main);                       \
        QVERIFY2(violations_.isEmpty(), qPrintable(violations_));                                  \
    } while (false)
