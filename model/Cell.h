#pragma once

namespace tesk {

// A cell of the board or of the tray: row and column, both counted from 1, row 1 at the top.
struct Cell {
    int row = 0;
    int column = 0;

    // Reading order: by row, then by column.
    friend constexpr auto operator<=>(const Cell&, const Cell&) = default;
    friend constexpr Cell operator+(Cell a, Cell b) { return {a.row + b.row, a.column + b.column}; }
    friend constexpr Cell operator-(Cell a, Cell b) { return {a.row - b.row, a.column - b.column}; }
};

} // namespace tesk
