#include "platform/BevelPanel.h"

#include <QPainter>

namespace tesk {

namespace {

// The classic desktop's colours of lit and shaded edges.
const QColor highlight(255, 255, 255);
const QColor shadow(128, 128, 128);

// Draws `width` rings inward from `ring`, which then stands inside them. The top-right and
// bottom-left corners belong to the dark sides.
void drawBevel(QPainter& painter, QRect& ring, BevelPanel::Bevel bevel, int width) {
    if (bevel == BevelPanel::Bevel::None)
        return;
    const bool raised = bevel == BevelPanel::Bevel::Raised;
    const QColor& topLeft = raised ? highlight : shadow;
    const QColor& bottomRight = raised ? shadow : highlight;
    for (int i = 0; i < width && ring.width() > 0 && ring.height() > 0; ++i) {
        painter.fillRect(QRect(ring.left(), ring.top(), ring.width() - 1, 1), topLeft);
        painter.fillRect(QRect(ring.left(), ring.top(), 1, ring.height() - 1), topLeft);
        painter.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), bottomRight);
        painter.fillRect(QRect(ring.right(), ring.top(), 1, ring.height()), bottomRight);
        ring.adjust(1, 1, -1, -1);
    }
}

} // namespace

BevelPanel::BevelPanel(QWidget* parent, Bevel outer, Bevel inner, int width)
    : QFrame(parent), outer_(outer), inner_(inner), width_(width) {
    setAutoFillBackground(true);
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect ring = rect();
    drawBevel(painter, ring, outer_, width_);
    drawBevel(painter, ring, inner_, width_);
}

} // namespace tesk
