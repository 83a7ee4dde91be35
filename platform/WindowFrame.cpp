#include "platform/WindowFrame.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace tesk {

RestoredBounds::RestoredBounds(QWidget& window, QRect framed)
    : QObject(&window), window_(window), framed_(framed) {
    window.installEventFilter(this);
}

bool RestoredBounds::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_)
        return false;
    switch (event->type()) {
    case QEvent::WindowStateChange:
        if (window_.windowState() & Qt::WindowMaximized)
            leftMaximized_ = true;
        else if (leftMaximized_)
            // Look again until the frame is known.
            for (int ms : {0, 50, 200, 500, 1000})
                QTimer::singleShot(ms, this, [this] { fit(); });
        break;
    case QEvent::Move:
    case QEvent::Resize:
        fit();
        break;
    default:
        break;
    }
    return false;
}

void RestoredBounds::fit() {
    if (!leftMaximized_ || fitted_ || window_.windowState() != Qt::WindowNoState)
        return;
    const QSize frame = window_.frameGeometry().size() - window_.size();
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    fitted_ = true;
    window_.resize(framed_.size() - frame);
    if (window_.pos() != framed_.topLeft())
        window_.move(framed_.topLeft());
}

QMargins frameOf(const QWidget& framed) {
    const QRect frame = framed.frameGeometry(), client = framed.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

QRect screenOf(const QWidget& window) {
    const QScreen* screen = window.screen();
    return screen ? screen->geometry() : QRect();
}

void growToShow(QWidget& window, const QWidget& area, QPoint bottomRight) {
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QSize needed(bottomRight.x() + 1, bottomRight.y() + 1);
    const QSize grow = needed.expandedTo(area.size()) - area.size();
    if (grow.width() > 0 || grow.height() > 0)
        window.resize(window.size() + grow);
}

} // namespace tesk
