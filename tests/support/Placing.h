#pragma once

#include "model/Cell.h"

#include <QDebug>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <utility>
#include <vector>

class QWidget;

namespace tesk {
class TMain;
class TTeskShape;
} // namespace tesk

namespace tesk {
// Failure messages show a cell as (row, column), lists of cells too.
QDebug operator<<(QDebug debug, const Cell& cell);
} // namespace tesk

namespace tesk::test {

struct MainWindow;

// (row, column) pairs, both counted from 1: cells of the board or positions of the tray.
using Cells = std::vector<Cell>;

// The tray positions of the squares of the piece waiting in the tray, in square-number order,
// read back from where the squares stand.
Cells trayCells(TMain& main);
// The board cells of the squares of piece `piece`, in square-number order, read from Plateau;
// (0, 0) for a square that covers no cell.
Cells boardCells(TMain& main, int piece);
// The shape of some cells moved so that its top row and left column are 1, in row-major order:
// two sets of cells have the same shape up to translation when these are equal.
Cells shapeOf(Cells cells);

// "3,3 3,4" -> {(3,3), (3,4)}
Cells cellsFrom(const QString& text);

// Takes a piece written as its letter followed by turns in the tray: R a quarter turn plus 90
// degrees, L minus 90, H and V the symmetries ("IR" is the straight piece stood upright).
void take(MainWindow& w, const QString& piece);

// How many of the eight turning and mirroring controls are enabled.
int turningEnabledCount(TMain& main);

// Takes the pentomino `letter` from the palette, turns and mirrors it in the tray until it has
// the shape of `cells` (board cells), and drags one of its squares onto the matching cell with
// real mouse events. True when the piece then covers exactly those cells.
bool placePiece(MainWindow& w, char letter, const Cells& cells);

// A drag held between real mouse events, for looking at the game while it goes on: pressed on
// the square at construction, moved and released when asked. Events go to the grabbed square,
// as the mouse grab sends them; once the square is gone they go to the control under the pointer.
class HeldDrag {
public:
    HeldDrag(MainWindow& w, TTeskShape* square);
    // Points are in the main window's client area.
    void moveTo(QPoint to);
    void release(QPoint at);
    void release() { release(last_); }

private:
    QWidget* receiver(QPoint at) const;

    MainWindow& w_;
    QPointer<QWidget> grabbed_;
    QPoint last_;
};

} // namespace tesk::test
