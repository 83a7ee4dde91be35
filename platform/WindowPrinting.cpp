#include "platform/WindowPrinting.h"

#include <QWidget>

namespace tesk {

void printArea(PrintService& printer, QWidget& dialogParent, QWidget& area) {
    if (!printer.execDialog(&dialogParent))
        return;
    const int copies = printer.copyCount();
    for (int copy = 1; copy <= copies; ++copy)
        printer.printImage(area.grab().toImage(), area.logicalDpiX(), area.logicalDpiY());
}

} // namespace tesk
