#include "platform/WindowFrame.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <optional>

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

QRect placeBeside(const QRect& screen, const QRect& beside, const std::vector<QRect>& clear,
                  QSize wanted, QSize least) {
    constexpr int gap = 4;
    // Every room that none of `clear` crosses and that no edge of theirs could widen starts
    // and ends at the screen's edges or a gap from theirs.
    std::vector<int> lefts{screen.left()}, rights{screen.right()}, tops{screen.top()},
        bottoms{screen.bottom()};
    for (const QRect& r : clear) {
        lefts.push_back(r.right() + 1 + gap);
        rights.push_back(r.left() - 1 - gap);
        tops.push_back(r.bottom() + 1 + gap);
        bottoms.push_back(r.top() - 1 - gap);
    }
    const auto fits = [&](const QRect& r) {
        return r.width() >= least.width() && r.height() >= least.height();
    };
    const auto shown = [&](const QRect& room) { return wanted.boundedTo(room.size()); };
    std::optional<QRect> best;
    const auto better = [&](const QRect& room) {
        if (!best)
            return true;
        // Right of `beside` first, then the room that shows the window largest.
        const bool right = room.left() > beside.right(), bestRight = best->left() > beside.right();
        if (right != bestRight)
            return right;
        const QSize a = shown(room), b = shown(*best);
        return a.width() * a.height() > b.width() * b.height();
    };
    for (int left : lefts)
        for (int right : rights)
            for (int top : tops)
                for (int bottom : bottoms) {
                    const QRect room(QPoint(left, top), QPoint(right, bottom));
                    if (!screen.contains(room) || !fits(room) ||
                        std::any_of(clear.begin(), clear.end(),
                                    [&](const QRect& r) { return r.intersects(room); }))
                        continue;
                    if (better(room))
                        best = room;
                }
    if (best)
        return QRect(best->topLeft(), shown(*best));
    const QSize size = wanted.boundedTo(screen.size()).expandedTo(least.boundedTo(screen.size()));
    return QRect(
        QPoint(screen.right() + 1 - size.width(),
               std::clamp(beside.top(), screen.top(), screen.bottom() + 1 - size.height())),
        size);
}

namespace {

void putAt(QWidget& window, QRect framed, QMargins frame) {
    window.move(framed.topLeft());
    window.resize(framed.size() -
                  QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
}

// Watches a window just placed until its own frame is known, and places it again with it.
class Reframer : public QObject {
public:
    Reframer(QWidget& window, QMargins guessed, std::function<QRect(QMargins)> bounds)
        : QObject(&window), window_(window), guessed_(guessed), bounds_(std::move(bounds)) {
        window.installEventFilter(this);
        for (int ms : {0, 50, 200, 500, 1000})
            QTimer::singleShot(ms, this, [this] { look(); });
        QTimer::singleShot(1500, this, [this] { deleteLater(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
            event->type() == QEvent::Show)
            look();
        return false;
    }

private:
    void look() {
        if (done_ || !window_.isVisible())
            return;
        const QMargins frame = frameOf(window_);
        if (frame.top() <= 0 && frame.left() <= 0)
            return;
        done_ = true;
        window_.removeEventFilter(this);
        if (frame != guessed_)
            putAt(window_, bounds_(frame), frame);
        deleteLater();
    }

    QWidget& window_;
    const QMargins guessed_;
    const std::function<QRect(QMargins)> bounds_;
    bool done_ = false;
};

} // namespace

void placeFramed(QWidget& window, const QWidget& framedLike,
                 std::function<QRect(QMargins frame)> bounds) {
    const QMargins guessed = frameOf(framedLike);
    putAt(window, bounds(guessed), guessed);
    new Reframer(window, guessed, std::move(bounds));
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
