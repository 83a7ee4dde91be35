#include "model/Pieces.h"

#include <algorithm>

namespace tesk {

namespace {

std::array<Orientations, PieceCount> computeOrientations() {
    std::array<Orientations, PieceCount> table{};
    for (int k = 0; k < PieceCount; ++k) {
        std::array<Cell, 5> cells = pieces[std::size_t(k)].tray;
        Orientations& o = table[std::size_t(k)];
        std::array<Shape, 8>& found = o.made;
        for (int i = 0; i < 8; ++i) {
            if (i == 4)
                for (Cell& c : cells)
                    c = image(Symmetry::MirrorColumns, c, TrayBox, TrayBox);
            found[std::size_t(i)] = normalized(cells);
            for (Cell& c : cells)
                c = image(Symmetry::QuarterRight, c, TrayBox, TrayBox);
        }
        // Distinct ones first, then the repeats, each group in the order found.
        int n = 0;
        std::array<bool, 8> repeat{};
        for (int i = 0; i < 8; ++i) {
            for (int j = 0; j < i && !repeat[std::size_t(i)]; ++j)
                repeat[std::size_t(i)] = found[std::size_t(j)] == found[std::size_t(i)];
            if (!repeat[std::size_t(i)])
                o.all[std::size_t(n++)] = found[std::size_t(i)];
        }
        o.distinct = n;
        for (int i = 0; i < 8; ++i)
            if (repeat[std::size_t(i)])
                o.all[std::size_t(n++)] = found[std::size_t(i)];
    }
    return table;
}

} // namespace

const Orientations& orientationsOf(int button) {
    static const std::array<Orientations, PieceCount> table = computeOrientations();
    return table[std::size_t(button - 1)];
}

int orientationIndex(int button, const PieceCells& cells) {
    if (button < 1 || button > PieceCount)
        return -1;
    const Shape shape = normalized(cells);
    const std::array<Shape, 8>& made = orientationsOf(button).made;
    for (int i = 0; i < 8; ++i)
        if (made[std::size_t(i)] == shape)
            return i;
    return -1;
}

Orientation orientationOf(int button, const Shape& shape) {
    const int i = orientationIndex(button, shape);
    return i < 0 ? Orientation{} : Orientation{i >= 4, i % 4};
}

PieceCells cellsAt(int button, int orientation, Cell anchor) {
    return at(orientationsOf(button).made[std::size_t(orientation)], anchor);
}

LetterSquares letterSquares(const std::vector<std::string_view>& rows) {
    LetterSquares found;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            if (const int button = buttonOf(rows[r][c])) {
                std::vector<Cell>& cells = found.of[std::size_t(button)];
                if (cells.empty())
                    found.order.push_back(button);
                cells.push_back({int(r + 1), int(c + 1)});
            }
    return found;
}

} // namespace tesk
