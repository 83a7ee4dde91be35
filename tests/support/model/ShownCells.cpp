#include "tests/support/model/ShownCells.h"

#include "model/Pieces.h"

namespace tesk::test {

std::string shownCells(const Position& p) {
    std::string out;
    p.forEachCell([&](Cell c) {
        const int v = p.at(c);
        out += v == Position::Free ? '.'
               : v == Position::Blocked
                   ? '#'
                   : pieceOfButton(p.BoutonsPris[std::size_t(pieceOfSquare(v))]).letter;
    });
    return out;
}

} // namespace tesk::test
