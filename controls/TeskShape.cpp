#include "controls/TeskShape.h"

#include <algorithm>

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

void TTeskShape::SetLetter(char value) {
    setIfChanged(Letter_, value);
}

void TTeskShape::SetMarked(bool value) {
    setIfChanged(Marked_, value);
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
    if (Marked_) {
        const int side = std::max(3, (W - 2 * T) / 5);
        canvas.setBrushColour(contrastingInk(ShapeColor_));
        canvas.fillRect({T + 2, T + 2, T + 2 + side, T + 2 + side});
    }
    if (Letter_ != 0) {
        QFont f = font();
        f.setPixelSize(std::max(6, (H - 2 * T) / 2));
        f.setBold(true);
        canvas.setBrushColour(contrastingInk(ShapeColor_));
        canvas.drawText({T, T, W - T, H - T}, QString(QLatin1Char(Letter_)), f);
    }
}

} // namespace tesk
