#pragma once

#include <QFrame>

namespace tesk {

// A panel framed by two bevels of the same width, an outer ring and an inner one. A raised ring
// is light along its top and left and dark along its bottom and right; a lowered one the
// reverse. The panel's ground is its palette's window colour.
class BevelPanel : public QFrame {
    Q_OBJECT
public:
    enum class Bevel { None, Lowered, Raised };

    BevelPanel(QWidget* parent, Bevel outer, Bevel inner, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel outer_;
    Bevel inner_;
    int width_;
};

} // namespace tesk
