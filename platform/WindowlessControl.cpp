#include "platform/WindowlessControl.h"

#include "platform/AutoDrag.h"

#include <QMouseEvent>
#include <QPainter>

namespace tesk {

namespace {

// Panels, status bars and every other child with a surface of its own stay above the
// windowless controls, in their own creation order.
void raiseWindowedSiblings(QWidget* parent) {
    if (!parent)
        return;
    const QObjectList children = parent->children();
    for (QObject* child : children) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !qobject_cast<WindowlessControl*>(w) && !w->isWindow())
            w->raise();
    }
}

} // namespace

WindowlessControl::WindowlessControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
    raiseWindowedSiblings(parent);
}

WindowlessControl::~WindowlessControl() {
    if (AutoDrag::instance().source() == this)
        AutoDrag::instance().cancel();
}

void WindowlessControl::setBounds(int left, int top, int width, int height) {
    setGeometry(left, top, width, height);
}

void WindowlessControl::invalidate() {
    needsPaint_ = true;
    update();
}

void WindowlessControl::refresh() {
    renderSettled();
    repaint();
}

void WindowlessControl::bringToFront() {
    raise();
    raiseWindowedSiblings(parentWidget());
}

void WindowlessControl::dispose() {
    if (disposed_)
        return;
    disposed_ = true;
    if (AutoDrag::instance().source() == this)
        AutoDrag::instance().cancel();
    hide();
    setObjectName(QString());
    OnClick = nullptr;
    OnDblClick = nullptr;
    OnMouseDown = nullptr;
    OnMouseUp = nullptr;
    OnMouseMove = nullptr;
    OnStartDrag = nullptr;
    OnDragOver = nullptr;
    OnDragDrop = nullptr;
    OnEndDrag = nullptr;
    deleteLater();
}

QImage WindowlessControl::renderedSurface() {
    renderSettled();
    return surface_;
}

void WindowlessControl::renderSettled() {
    render();
    // A control that sized itself while painting is drawn once more at its new size.
    if (surface_.size() != size() * devicePixelRatioF())
        render();
}

void WindowlessControl::render() {
    const qreal dpr = devicePixelRatioF();
    surface_ = QImage(size() * dpr, QImage::Format_ARGB32_Premultiplied);
    surface_.setDevicePixelRatio(dpr);
    surface_.fill(Qt::transparent);
    needsPaint_ = false;
    QPainter painter(&surface_);
    Canvas canvas(painter);
    paintCanvas_ = &canvas;
    Paint(canvas);
    paintCanvas_ = nullptr;
}

void WindowlessControl::withCanvas(const std::function<void(Canvas&)>& draw, const Rect& dirty) {
    if (paintCanvas_) {
        draw(*paintCanvas_);
        return;
    }
    // A surface that is out of date is brought up to date first, so that the drawing lands on
    // screen now even while a repaint is pending; that repaint still comes, for whatever state
    // changes after this drawing.
    const bool repaintPending = needsPaint_;
    if (repaintPending || surface_.isNull() || surface_.size() != size() * devicePixelRatioF())
        renderSettled();
    {
        QPainter painter(&surface_);
        Canvas canvas(painter);
        draw(canvas);
    }
    repaint(QRect(dirty.Left, dirty.Top, dirty.Right - dirty.Left, dirty.Bottom - dirty.Top));
    if (repaintPending)
        invalidate();
}

void WindowlessControl::paintEvent(QPaintEvent*) {
    if (needsPaint_ || surface_.isNull() || surface_.size() != size() * devicePixelRatioF())
        renderSettled();
    QPainter painter(this);
    painter.drawImage(0, 0, surface_);
}

void WindowlessControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    needsPaint_ = true;
}

void WindowlessControl::leftButtonReleased(int, int) {}
void WindowlessControl::rightButtonDoubleClicked(int, int) {}

void WindowlessControl::mousePressEvent(QMouseEvent* event) {
    pressed(event, false);
}

void WindowlessControl::mouseDoubleClickEvent(QMouseEvent* event) {
    pressed(event, true);
}

void WindowlessControl::pressed(QMouseEvent* event, bool isDouble) {
    // While the left button holds a dragged control, the other buttons do nothing: the mouse
    // grab would hand them all to the dragged control, wherever the pointer is.
    if (AutoDrag::instance().active())
        return;
    const QPoint p = event->position().toPoint();
    QPointer<WindowlessControl> self(this);
    if (event->button() == Qt::LeftButton) {
        if (dragMode_ == DragMode::Automatic) {
            // Every left press starts the drag at once, the second press of a double-click too.
            leftPressed_ = true;
            pressStartedDrag_ = true;
            AutoDrag::instance().begin(this);
            return;
        }
        // Only a single press makes a click of its release.
        leftPressed_ = !isDouble;
        if (isDouble && OnDblClick)
            OnDblClick(this);
    }
    if (self && OnMouseDown)
        OnMouseDown(this, event->button(), event->modifiers(), isDouble, p.x(), p.y());
    if (self && isDouble && event->button() == Qt::RightButton)
        rightButtonDoubleClicked(p.x(), p.y());
}

void WindowlessControl::mouseMoveEvent(QMouseEvent* event) {
    if (pressStartedDrag_) {
        AutoDrag::instance().moveTo(event->globalPosition().toPoint());
        return;
    }
    if (OnMouseMove) {
        const QPoint p = event->position().toPoint();
        OnMouseMove(this, p.x(), p.y());
    }
}

void WindowlessControl::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() != Qt::LeftButton) {
        if (OnMouseUp && !AutoDrag::instance().active())
            OnMouseUp(this, event->button(), event->modifiers(), false, p.x(), p.y());
        return;
    }
    const bool wasPressed = leftPressed_;
    leftPressed_ = false;
    if (pressStartedDrag_) {
        pressStartedDrag_ = false;
        AutoDrag::instance().releaseAt(event->globalPosition().toPoint());
        return;
    }
    QPointer<WindowlessControl> self(this);
    if (wasPressed && rect().contains(p) && OnClick)
        OnClick(this);
    if (self && OnMouseUp)
        OnMouseUp(this, event->button(), event->modifiers(), false, p.x(), p.y());
    if (self)
        leftButtonReleased(p.x(), p.y());
}

} // namespace tesk
