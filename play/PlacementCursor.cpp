#include "play/PlacementCursor.h"

#include "controls/CellOutline.h"
#include "controls/TeskGrille.h"
#include "play/TableGeometry.h"

#include <algorithm>

namespace tesk {

PlacementCursor::PlacementCursor(const Rules& rules, TTeskGrille& grid, QWidget* parent)
    : rules_(rules), grid_(grid), outline_(new CellOutline(parent)) {}

// The outline goes with its parent.
PlacementCursor::~PlacementCursor() = default;

PlacementCursor::Range PlacementCursor::range() const {
    const Position& p = rules_.position();
    const Cell lead = p.squares[std::size_t(square())];
    // The part of the board the grid shows: all of it but what is blocked round it.
    const Cell low = {grid_.firstRow(), grid_.firstColumn()},
               high = low + Cell{grid_.Lignes() - 1, grid_.Colonnes() - 1};
    Range r{low, high};
    for (int s = Squares::of(piece_).first; s <= Squares::of(piece_).last; ++s) {
        const Cell offset = p.squares[std::size_t(s)] - lead;
        r.first.row = std::max(r.first.row, low.row - offset.row);
        r.first.column = std::max(r.first.column, low.column - offset.column);
        r.last.row = std::min(r.last.row, high.row - offset.row);
        r.last.column = std::min(r.last.column, high.column - offset.column);
    }
    r.last.row = std::max(r.last.row, r.first.row);
    r.last.column = std::max(r.last.column, r.first.column);
    return r;
}

void PlacementCursor::placeTrayPiece() {
    piece_ = rules_.position().trayPiece();
    if (!active())
        return end();
    const std::optional<Cell> fit = rules_.firstFit(square());
    cell_ = fit ? *fit : range().first;
    show();
}

void PlacementCursor::pickUp(int piece) {
    piece_ = piece;
    cell_ = rules_.position().squares[std::size_t(square())];
    show();
}

bool PlacementCursor::move(int dRow, int dColumn) {
    if (!active())
        return false;
    const Range r = range();
    const Cell next = cell_ + Cell{dRow, dColumn};
    if (next.row < r.first.row || next.row > r.last.row || next.column < r.first.column ||
        next.column > r.last.column)
        return false;
    cell_ = next;
    show();
    return true;
}

void PlacementCursor::follow() {
    if (!active())
        return;
    const Range r = range();
    cell_ = {std::clamp(cell_.row, r.first.row, r.last.row),
             std::clamp(cell_.column, r.first.column, r.last.column)};
    if (!fits())
        if (const std::optional<Cell> near = nearestFit())
            cell_ = *near;
    show();
}

std::optional<Cell> PlacementCursor::nearestFit() const {
    const Position& p = rules_.position();
    std::optional<Cell> best;
    int bestDistance = 0;
    for (int r = 1; r <= p.Lignes(); ++r)
        for (int c = 1; c <= p.Colonnes(); ++c) {
            const Cell d = Cell{r, c} - cell_;
            const int distance = d.row * d.row + d.column * d.column;
            if ((!best || distance < bestDistance) && rules_.fits(square(), {r, c})) {
                best = Cell{r, c};
                bestDistance = distance;
            }
        }
    return best;
}

void PlacementCursor::end() {
    piece_ = 0;
    hidden_ = false;
    outline_->setFrames({});
}

void PlacementCursor::hide() {
    if (!active())
        return;
    hidden_ = true;
    outline_->setFrames({});
}

void PlacementCursor::reveal() {
    if (!hidden_)
        return;
    hidden_ = false;
    show();
}

void PlacementCursor::show() {
    if (hidden_)
        return;
    const Position& p = rules_.position();
    const int side = squareSide(grid_.LargeurCase());
    std::vector<CellOutline::Frame> frames;
    const Cell first = {grid_.firstRow(), grid_.firstColumn()};
    for (const Cell c : rules_.cellsCovered(square(), cell_)) {
        const Cell in = c - first;
        if (!p.onBoard(c) || in.row < 0 || in.row >= grid_.Lignes() || in.column < 0 ||
            in.column >= grid_.Colonnes())
            continue;
        const QPoint at = boardPosition(grid_, c);
        const bool open = rules_.isOpenFor(square(), c);
        frames.push_back({{at.x(), at.y(), at.x() + side, at.y() + side},
                          open ? fitColour : clashColour,
                          !open});
    }
    outline_->setFrames(std::move(frames));
}

} // namespace tesk
