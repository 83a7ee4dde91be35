#include "model/Step.h"

#include "model/Pieces.h"

#include <algorithm>
#include <array>

namespace tesk {

namespace {

// The pieces as the player sees them: the cells of each placed piece by its button, and the
// tray piece's button and shape.
struct Layout {
    std::array<PieceCells, PieceCount + 1> placed{};
    int trayButton = 0;
    PieceCells tray{};
};

PieceCells sorted(PieceCells cells) {
    std::sort(cells.begin(), cells.end());
    return cells;
}

Layout layoutOf(const Position& p) {
    Layout l;
    for (int k = 1; k <= p.NbPieces; ++k) {
        const int button = p.BoutonsPris[std::size_t(k)];
        if (k == p.trayPiece()) {
            l.trayButton = button;
            l.tray = sorted(p.cellsOf(k));
        } else
            l.placed[std::size_t(button)] = sorted(p.cellsOf(k));
    }
    return l;
}

} // namespace

Step stepBetween(const Position& before, const Position& after) {
    const Layout was = layoutOf(before), is = layoutOf(after);
    const PieceCells none{};
    Step step;
    int changed = 0;
    for (int b = 1; b <= PieceCount; ++b) {
        const PieceCells& from = was.placed[std::size_t(b)];
        const PieceCells& to = is.placed[std::size_t(b)];
        if (from == to)
            continue;
        ++changed;
        if (step.kind != Step::Kind::None)
            continue;
        if (from == none) {
            // Dropped as it stood in the tray, or taken and turned on the way.
            const bool asItStood = was.trayButton == b && normalized(was.tray) == normalized(to);
            step = {asItStood ? Step::Kind::Drop : Step::Kind::Lay, b};
        } else
            step = {to == none ? Step::Kind::TakeBack : Step::Kind::Move, b};
    }
    // A solution laid in one step, or several pieces at once: the player sees them all.
    if (changed > 1) {
        const bool complete = after.placed() > 0 && after.placed() == after.NbPiecesTotal;
        return {complete ? Step::Kind::Solution : Step::Kind::Pieces, changed};
    }
    if (changed == 1)
        return step;
    if (is.trayButton == 0 || is.tray == was.tray)
        return {};
    if (is.trayButton != was.trayButton)
        return {Step::Kind::Take, is.trayButton};
    const Orientation from = orientationOf(was.trayButton, normalized(was.tray));
    const Orientation to = orientationOf(is.trayButton, normalized(is.tray));
    // Taken again fresh from the palette, or turned: the player sees a turn either way.
    return {from.mirrored != to.mirrored ? Step::Kind::Mirror : Step::Kind::Turn, is.trayButton};
}

} // namespace tesk
