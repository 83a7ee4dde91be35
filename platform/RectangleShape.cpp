#include "platform/RectangleShape.h"

namespace tesk {

void RectangleShape::Paint(Canvas& canvas) {
    const int w = width(), h = height(), t = penWidth;
    canvas.setBrushColour(penColour);
    canvas.fillRect({0, 0, w, h});
    canvas.setBrushColour(brushColour);
    canvas.fillRect({t, t, w - t, h - t});
}

} // namespace tesk
