#pragma once

#include <QEvent>
#include <QObject>

namespace tesk::test {

// Counts the paint events a widget receives; install it as the widget's event filter.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace tesk::test
