#include "controls/TeskShape.h"

namespace tesk {

TTeskShape::TTeskShape(QWidget* owner) : WindowlessControl(owner) {
    resize(25, 25);
}

void TTeskShape::SetLineWidth(int value) {
    setIfChanged(LineWidth_, value);
}

void TTeskShape::SetLineColor(Colour value) {
    setIfChanged(LineColor_, value);
}

void TTeskShape::SetShapeColor(Colour value) {
    setIfChanged(ShapeColor_, value);
}

void TTeskShape::RightDblClick() {
    if (OnTeskShapeDblClick)
        OnTeskShapeDblClick(this);
}

void TTeskShape::rightButtonDoubleClicked(int, int) {
    RightDblClick();
}

void TTeskShape::Paint(Canvas& canvas) {
    const int W = width(), H = height(), T = LineWidth_;
    canvas.setBrushColour(LineColor_);
    canvas.fillRect({0, 0, W, T});
    canvas.fillRect({W - T, 0, W, H});
    canvas.fillRect({0, H - T, W, H});
    canvas.fillRect({0, 0, T, H});
    canvas.setBrushColour(ShapeColor_);
    canvas.fillRect({T, T, W - T, H - T});
}

} // namespace tesk
