// The player's own boards and games in files, in the main window.
#include "app/Main.h"

#include "controls/TeskGrille.h"
#include "platform/StatusBar.h"

namespace tesk {

void TMain::fitBoard() {
    if (!isOwnBoard(game_.position().puzzle) ||
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    // The margins round the board as the largest puzzles leave them.
    constexpr int margin = 12;
    const QSize needed(Grille->x() + Grille->width() + margin,
                       Grille->y() + Grille->height() + margin + StatusBar2->height());
    const QSize grow = needed.expandedTo(ClientArea->size()) - ClientArea->size();
    if (grow.width() > 0 || grow.height() > 0)
        resize(size() + grow);
}

} // namespace tesk
