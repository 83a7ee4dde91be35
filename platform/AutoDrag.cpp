#include "platform/AutoDrag.h"

#include "platform/WindowlessControl.h"

#include <QApplication>
#include <QKeyEvent>

namespace tesk {

AutoDrag& AutoDrag::instance() {
    static AutoDrag* drag = new AutoDrag; // lives as long as the process, like the cursor
    return *drag;
}

void AutoDrag::begin(WindowlessControl* source) {
    cancel();
    source_ = source;
    target_ = nullptr;
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    cursorSet_ = true;
    qApp->installEventFilter(this);
    if (source->OnStartDrag)
        source->OnStartDrag(source);
}

WindowlessControl* AutoDrag::targetAt(const QPoint& globalPos) const {
    if (!source_)
        return nullptr;
    QWidget* window = source_->window();
    QWidget* hit = window->childAt(window->mapFromGlobal(globalPos));
    for (QWidget* w = hit; w && w != window; w = w->parentWidget()) {
        if (auto* control = qobject_cast<WindowlessControl*>(w))
            return control->isDisposed() ? nullptr : control;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

bool AutoDrag::ask(WindowlessControl* target, const QPoint& globalPos, int state) {
    bool accept = false;
    if (target && target->OnDragOver) {
        const QPoint p = target->mapFromGlobal(globalPos);
        target->OnDragOver(target, source_, p.x(), p.y(), DragState(state), accept);
    }
    return accept;
}

void AutoDrag::moveTo(const QPoint& globalPos) {
    if (!source_)
        return;
    WindowlessControl* target = targetAt(globalPos);
    bool accept = false;
    if (target != target_) {
        if (target_)
            ask(target_, globalPos, int(DragState::Leave));
        target_ = target;
        accept = ask(target, globalPos, int(DragState::Enter));
    } else {
        accept = ask(target, globalPos, int(DragState::Move));
    }
    if (source_ && cursorSet_) // a handler may have ended the drag
        QApplication::changeOverrideCursor(accept ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void AutoDrag::releaseAt(const QPoint& globalPos) {
    if (!source_)
        return;
    WindowlessControl* target = targetAt(globalPos);
    const bool accept = ask(target, globalPos, int(DragState::Leave));
    WindowlessControl* source = source_;
    if (accept && source_ && target && target->OnDragDrop) {
        const QPoint p = target->mapFromGlobal(globalPos);
        target->OnDragDrop(target, source, p.x(), p.y());
    }
    finish(accept ? target : nullptr, globalPos);
}

void AutoDrag::cancel() {
    if (source_ || cursorSet_)
        finish(nullptr, QPoint());
}

void AutoDrag::finish(WindowlessControl* target, const QPoint& globalPos) {
    QPointer<WindowlessControl> source = source_;
    source_ = nullptr;
    target_ = nullptr;
    qApp->removeEventFilter(this);
    if (cursorSet_) {
        cursorSet_ = false;
        QApplication::restoreOverrideCursor();
    }
    if (source && !source->isDisposed() && source->OnEndDrag) {
        const QPoint p = target ? target->mapFromGlobal(globalPos) : QPoint();
        source->OnEndDrag(source, target, p.x(), p.y());
    }
}

bool AutoDrag::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && source_) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            cancel();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tesk
