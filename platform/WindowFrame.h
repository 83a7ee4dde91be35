#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

#include <functional>
#include <vector>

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

// The frame a window manager gives a new window of the application, guessed from the frame of
// one it has framed already; a window not yet shown has none to measure.
QMargins frameOf(const QWidget& framed);

// The screen the window is on, or an empty rectangle off screen.
QRect screenOf(const QWidget& window);

// Where a window goes beside what it must leave in sight (`clear`, on `screen`): its bounds,
// frame included, as large as `wanted` where there is room, in a room none of `clear` crosses
// and at least `least` large; right of `beside` where there is such a room, else the one that
// shows it largest; where there is none, at the screen's right edge over what it must.
QRect placeBeside(const QRect& screen, const QRect& beside, const std::vector<QRect>& clear,
                  QSize wanted, QSize least);

// Puts a top-level window at `bounds(frame)`, its frame included: the frame guessed from
// `framedLike` until the window manager has framed the window, then placed again once with its
// own frame when that differs.
void placeFramed(QWidget& window, const QWidget& framedLike,
                 std::function<QRect(QMargins frame)> bounds);

// Grows the window so that its area shows everything up to `bottomRight` (in the area's
// pixels); it never shrinks, and leaves a maximized or full-screen window as it is.
void growToShow(QWidget& window, const QWidget& area, QPoint bottomRight);

} // namespace tesk
