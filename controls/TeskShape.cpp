#include "controls/TeskShape.h"

namespace tesk {

TTeskShape::TTeskShape(QWidget* owner) : WindowlessControl(owner) {
    resize(25, 25);
}

void TTeskShape::SetLineWidth(int value) {
    if (LineWidth_ != value) {
        LineWidth_ = value;
        invalidate();
    }
}

void TTeskShape::SetLineColor(Colour value) {
    if (LineColor_ != value) {
        LineColor_ = value;
        invalidate();
    }
}

void TTeskShape::SetShapeColor(Colour value) {
    if (ShapeColor_ != value) {
        ShapeColor_ = value;
        invalidate();
    }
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
