#pragma once

#include "platform/WindowlessControl.h"

namespace tesk {

// A plain rectangle: brush fill inside a pen of some width.
class RectangleShape : public WindowlessControl {
    Q_OBJECT
public:
    explicit RectangleShape(QWidget* parent) : WindowlessControl(parent) {}

    Colour brushColour = colours::white;
    Colour penColour = colours::black;
    int penWidth = 1;

protected:
    void Paint(Canvas& canvas) override;
};

} // namespace tesk
