#pragma once

#include <QEvent>
#include <QPoint>

class QWidget;
class QWindow;

namespace tesk::test {

// Mouse events through a window as the desktop delivers them: the application finds the
// control under the pointer, gives the mouse to the control pressed until every button is up,
// and makes a double-click of two presses close in time and place. Each event comes 20 ms
// after the one before (QTest's own clicks are spaced so that they never make a double-click).
// Points are in the coordinates of `area`, a widget of the window.
class WindowMouse {
public:
    explicit WindowMouse(QWidget* area);

    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void move(QPoint to);
    // Press, release, press and release at once: a double-click.
    void doubleClick(QPoint at, Qt::MouseButton button);

private:
    void send(QPoint at, Qt::MouseButton button, QEvent::Type type);

    QWidget* area_;
    QWindow* window_;
};

} // namespace tesk::test
