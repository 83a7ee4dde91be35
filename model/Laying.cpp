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

std::vector<Move> Rules::movesToLay(const Move& place) const {
    if (place.kind != Move::Kind::Place || canPlay(place) != Refusal::None)
        return {};
    std::vector<Move> moves;
    Rules r = *this;
    const int tray = p_.trayPiece();
    if (!tray || p_.BoutonsPris[std::size_t(tray)] != place.button) {
        moves.push_back(Move::take(place.button));
        r.take(place.button);
    }
    const PieceCells board = place.cells();
    for (Transform t : turnsTo(r.p_.cellsOf(r.p_.NbPieces), normalized(board))) {
        moves.push_back(Move::turn(t));
        r.turn(t);
    }
    // The tray and the placement are the same shape: their first cells in reading order match.
    const int square = squareOf(r.p_.NbPieces, 1);
    PieceCells inTray = r.p_.cellsOf(r.p_.NbPieces);
    std::sort(inTray.begin(), inTray.end());
    moves.push_back(Move::drop(square, r.p_.squares[std::size_t(square)] + (board[0] - inTray[0])));
    return moves;
}

} // namespace tesk
