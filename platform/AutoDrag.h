#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

namespace tesk {

class WindowlessControl;

// Automatic drag and drop of windowless controls inside one window. A drag is plain mouse
// tracking: while the left button is held, every move asks the top-most control under the
// pointer whether it would accept the dragged control, the cursor shows the answer, and the
// release asks once more before it drops. Escape, or the disposal of the dragged control, ends
// the drag with no drop.
class AutoDrag : public QObject {
    Q_OBJECT
public:
    static AutoDrag& instance();

    bool active() const { return source_ != nullptr; }
    WindowlessControl* source() const { return source_; }

    void begin(WindowlessControl* source);
    void moveTo(const QPoint& globalPos);
    void releaseAt(const QPoint& globalPos);
    // Ends the drag under way, if any, without a drop.
    void cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AutoDrag() = default;
    WindowlessControl* targetAt(const QPoint& globalPos) const;
    bool ask(WindowlessControl* target, const QPoint& globalPos, int state);
    void finish(WindowlessControl* target, const QPoint& globalPos);

    QPointer<WindowlessControl> source_;
    QPointer<WindowlessControl> target_;
    bool cursorSet_ = false;
};

} // namespace tesk
