#pragma once

#include "platform/Canvas.h"

#include <QImage>
#include <QWidget>
#include <functional>

namespace tesk {

class WindowlessControl;

enum class DragMode { Manual, Automatic };
enum class DragState { Enter, Leave, Move };

using NotifyEvent = std::function<void(WindowlessControl* sender)>;
using MouseEvent =
    std::function<void(WindowlessControl* sender, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers, bool isDouble, int x, int y)>;
using MouseMoveEvent = std::function<void(WindowlessControl* sender, int x, int y)>;
using DragOverEvent = std::function<void(WindowlessControl* sender, WindowlessControl* source,
                                         int x, int y, DragState state, bool& accept)>;
using DragDropEvent =
    std::function<void(WindowlessControl* sender, WindowlessControl* source, int x, int y)>;
using EndDragEvent =
    std::function<void(WindowlessControl* sender, WindowlessControl* target, int x, int y)>;

// A control without a surface of its own on the desktop: it paints on its parent within its
// bounds and never fills its own background, so whatever it leaves unpainted shows the parent.
//
// Painting goes through a retained surface. A full paint (Paint) renders the surface from the
// control's state whenever a repaint was asked for; drawing done outside a paint (withCanvas)
// lands on the same surface and on screen at once, without a full repaint.
//
// Windowless controls stack in creation order among themselves; the parent's windowed children
// (panels, status bars) always stay above them.
class WindowlessControl : public QWidget {
    Q_OBJECT
public:
    explicit WindowlessControl(QWidget* parent);
    ~WindowlessControl() override;

    WindowlessControl(const WindowlessControl&) = delete;
    WindowlessControl& operator=(const WindowlessControl&) = delete;

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void setLeft(int left) { move(left, y()); }
    void setTop(int top) { move(x(), top); }
    void setBounds(int left, int top, int width, int height);

    // Deferred full repaint.
    void invalidate();
    // Full repaint now.
    void refresh();
    // Raises this control above every other windowless control of its parent.
    void bringToFront();
    // Takes the control out of play at once (hidden, nameless, ends a drag of it) and deletes it
    // once the event being handled has returned, so a control may dispose of itself.
    void dispose();
    bool isDisposed() const { return disposed_; }

    DragMode dragMode() const { return dragMode_; }
    void setDragMode(DragMode mode) { dragMode_ = mode; }

    NotifyEvent OnClick;
    NotifyEvent OnDblClick;
    MouseEvent OnMouseDown;
    MouseEvent OnMouseUp;
    MouseMoveEvent OnMouseMove;
    NotifyEvent OnStartDrag;
    DragOverEvent OnDragOver;
    DragDropEvent OnDragDrop;
    EndDragEvent OnEndDrag;

    // Renders the control as a full paint would, for pixel tests and printing.
    QImage renderedSurface();

protected:
    // The full paint of the control's current state.
    virtual void Paint(Canvas& canvas) = 0;
    // Draws through the paint canvas during Paint, or on the retained surface and on screen at
    // once outside it, also while a repaint is pending; dirty is the part of the control the
    // drawing touches. The drawing must not change state.
    void withCanvas(const std::function<void(Canvas&)>& draw, const Rect& dirty);

    // A property setter: stores the value and asks for a repaint, only when it changes.
    template <typename T>
    void setIfChanged(T& field, T value) {
        if (field != value) {
            field = value;
            invalidate();
        }
    }

    // Hooks for what a control handles itself, run after the standard handling.
    virtual void leftButtonReleased(int x, int y);
    virtual void rightButtonDoubleClicked(int x, int y);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void pressed(QMouseEvent* event, bool isDouble);
    void render();
    void renderSettled();

    QImage surface_;
    Canvas* paintCanvas_ = nullptr;
    bool needsPaint_ = true;
    bool disposed_ = false;
    bool leftPressed_ = false;
    bool pressStartedDrag_ = false;
    DragMode dragMode_ = DragMode::Manual;
};

} // namespace tesk
