#pragma once

#include "platform/WindowlessControl.h"

namespace tesk {

// One square of a piece: a filled square inside a frame of its own line colour. A double-click
// of the right button raises OnTeskShapeDblClick.
class TTeskShape : public WindowlessControl {
    Q_OBJECT
public:
    explicit TTeskShape(QWidget* owner);

    int LineWidth() const { return LineWidth_; }
    Colour LineColor() const { return LineColor_; }
    Colour ShapeColor() const { return ShapeColor_; }
    void SetLineWidth(int value);
    void SetLineColor(Colour value);
    void SetShapeColor(Colour value);
    // A letter written in the middle of the square, in black or white against its colour; 0
    // for none.
    char Letter() const { return Letter_; }
    void SetLetter(char value);
    // A square marked in its top left corner, in black or white against its colour: one that
    // the player did not lay.
    bool Marked() const { return Marked_; }
    void SetMarked(bool value);

    NotifyEvent OnTeskShapeDblClick;

protected:
    virtual void RightDblClick();
    void Paint(Canvas& canvas) override;
    void rightButtonDoubleClicked(int x, int y) override;

private:
    int LineWidth_ = 1;
    Colour LineColor_ = colours::black;
    Colour ShapeColor_ = colours::white;
    char Letter_ = 0;
    bool Marked_ = false;
};

} // namespace tesk
