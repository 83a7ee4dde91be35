#pragma once

#include "app/WindowDescription.h"

#include <QIcon>
#include <QImage>

#include <functional>

class QPainter;

namespace tesk {

struct Piece;

// The palette glyph of a piece: its squares in tray orientation, outlined in black and filled
// with its colour, on a white ground (silver for the silver and white pieces); lettered, with
// the piece's letter, the key that takes it, in the top left corner.
QImage paletteGlyph(const Piece& piece, int size = 33, bool lettered = false);

// A piece's toggle in the board editor: its lettered glyph, ticked in a strong black frame with
// a check mark (the icon's On state), unticked faded towards white in a thin grey frame (Off).
QIcon pieceToggleIcon(const Piece& piece, int size = 33);

// An icon-bar picture with its own disabled look.
QIcon iconBarPicture(Picture picture, int size = 18);

// A tiling of `rows` x `columns` cells of `cell` pixels with its top left corner at `at`: each
// piece in its colour, its squares merged, on black lines; the cells without a piece's letter
// left black. Lettered, each square shows its letter wherever the letters fit in a cell.
void paintTiling(QPainter& painter, QPoint at, int cell, int rows, int columns,
                 const std::function<char(int row, int column)>& letterAt, bool lettered);

// A solved 6 x 10 board in the pieces' colours, 201 x 121, in the sixteen classic colours.
QImage solvedBoardPicture();

// The application icon: a few pieces on a board, drawn at each size it is installed in.
inline constexpr int applicationIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
QImage applicationIconImage(int size);
// The window's own icon: the small sizes only, which are all a title bar or a task bar shows;
// the desktop finds the large ones in the installed icon theme. Every size goes to the window
// manager when the window is shown, so the large ones would delay it.
inline constexpr int windowIconSizes[] = {16, 24, 32, 48, 64};
QIcon applicationIcon();

} // namespace tesk
