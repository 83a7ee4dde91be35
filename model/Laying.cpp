// Laying a placement as the player lays a piece: take, turn, drop.
#include "model/Rules.h"

#include <algorithm>

namespace tesk {

namespace {

// The fewest turns that give the tray piece the shape wanted, tried in the order of the menu.
std::vector<Transform> turnsTo(const PieceCells& start, const Shape& wanted) {
    constexpr Transform order[] = {Transform::RotationPlus90, Transform::RotationMoins90,
                                   Transform::SymetrieV, Transform::SymetrieH};
    struct Node {
        PieceCells cells;
        std::vector<Transform> turns;
    };
    std::vector<Node> level{{start, {}}};
    std::vector<Shape> seen;
    for (int depth = 0; depth <= 4; ++depth) {
        std::vector<Node> next;
        for (const Node& node : level) {
            const Shape shape = normalized(node.cells);
            if (shape == wanted)
                return node.turns;
            if (std::find(seen.begin(), seen.end(), shape) != seen.end())
                continue;
            seen.push_back(shape);
            for (Transform t : order) {
                Node turned{node.cells, node.turns};
                for (Cell& c : turned.cells)
                    c = image(symmetryOf(t), c, TrayBox, TrayBox);
                turned.turns.push_back(t);
                next.push_back(std::move(turned));
            }
        }
        level = std::move(next);
    }
    return {};
}

} // namespace

void Rules::lay(const Move& place, const Laid& each) {
    const auto step = [&](const Move& m) { each(m, apply(m)); };
    const int tray = p_.trayPiece();
    if (!tray || p_.BoutonsPris[std::size_t(tray)] != place.button)
        step(Move::take(place.button));
    const PieceCells board = place.cells();
    for (Transform t : turnsTo(p_.cellsOf(p_.NbPieces), normalized(board)))
        step(Move::turn(t));
    // The tray and the placement are the same shape: their first cells in reading order match.
    const PieceCells held = p_.cellsOf(p_.NbPieces);
    PieceCells inTray = held;
    std::sort(inTray.begin(), inTray.end());
    step(Move::drop(place.button, 1, held[0] + (board[0] - inTray[0])));
}

std::vector<Move> Rules::movesToLay(const Move& place) const {
    if (place.kind != Move::Kind::Place || canPlay(place) != Refusal::None)
        return {};
    std::vector<Move> moves;
    Rules r = *this;
    r.lay(place, [&](const Move& m, const Change&) { moves.push_back(m); });
    return moves;
}

} // namespace tesk
