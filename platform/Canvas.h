#pragma once

#include "platform/Colour.h"

class QPainter;

namespace tesk {

// A pixel rectangle; it covers Left <= x < Right and Top <= y < Bottom.
struct Rect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

// The only drawing a windowless control does: choose a brush colour, fill rectangles.
class Canvas {
public:
    explicit Canvas(QPainter& painter) : painter_(painter) {}

    Colour brushColour() const { return brush_; }
    void setBrushColour(Colour c) { brush_ = c; }
    void fillRect(const Rect& r);

private:
    QPainter& painter_;
    Colour brush_ = colours::white;
};

} // namespace tesk
