#pragma once

#include <QStringList>

namespace tesk::test {

struct MainWindow;

// Everything a new game or a choice of puzzle decides, one line per fact, so that comparing
// two snapshots shows what differs: the grid and its cells, Plateau, the counters and tables,
// the puzzle items' ticks and enabled states, every button's enabled state, the turning items,
// the progress texts.
QStringList gameSnapshot(MainWindow& w);

} // namespace tesk::test
