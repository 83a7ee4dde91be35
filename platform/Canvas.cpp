#include "platform/Canvas.h"

#include <QPainter>

namespace tesk {

void Canvas::fillRect(const Rect& r) {
    if (r.Right <= r.Left || r.Bottom <= r.Top)
        return;
    painter_.fillRect(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), toQColor(brush_));
}

} // namespace tesk
