#include "tests/support/WindowMouse.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace tesk::test {

WindowMouse::WindowMouse(QWidget* area) : area_(area), window_(area->window()->windowHandle()) {}

void WindowMouse::press(QPoint at, Qt::MouseButton button) {
    send(at, button, QEvent::MouseButtonPress);
}

void WindowMouse::release(QPoint at, Qt::MouseButton button) {
    send(at, button, QEvent::MouseButtonRelease);
}

void WindowMouse::move(QPoint to) {
    send(to, Qt::NoButton, QEvent::MouseMove);
}

void WindowMouse::doubleClick(QPoint at, Qt::MouseButton button) {
    press(at, button);
    release(at, button);
    press(at, button);
    release(at, button);
}

void WindowMouse::send(QPoint at, Qt::MouseButton button, QEvent::Type type) {
    // One clock and one button state with QTest, so that its own events that follow fit in.
    Qt::MouseButtons& held = QTestPrivate::qtestMouseButtons;
    if (type == QEvent::MouseButtonPress)
        held |= button;
    else if (type == QEvent::MouseButtonRelease)
        held &= ~Qt::MouseButtons(button);
    QTest::lastMouseTimestamp += 20;
    const QPoint local = area_->mapTo(area_->window(), at);
    const QPoint global = area_->mapToGlobal(at);
    qt_handleMouseEvent(window_, local, global, held, button, type, Qt::NoModifier,
                        QTest::lastMouseTimestamp);
}

} // namespace tesk::test
