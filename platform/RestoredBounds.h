#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace tesk {

// Keeps the bounds a window comes back to when restored from maximized: those bounds with the
// frame included, as a desktop gives them. The frame is known only once the window manager has
// framed the restored window, a moment after its state changed, and some window managers
// restore a window to the very bounds it had maximized, with no move or resize after.
class RestoredBounds : public QObject {
public:
    RestoredBounds(QWidget& window, QRect framed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Fits the window to the bounds once its frame is known; once only.
    void fit();

    QWidget& window_;
    const QRect framed_;
    bool leftMaximized_ = false;
    bool fitted_ = false;
};

} // namespace tesk
