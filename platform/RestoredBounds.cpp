#include "platform/RestoredBounds.h"

#include <QEvent>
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

} // namespace tesk
