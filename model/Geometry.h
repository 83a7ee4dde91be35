#pragma once

#include "model/Cell.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tesk {

// The eight maps of a box of cells onto itself: the turns about its centre and the mirrors. The
// quarter turns and the diagonal mirrors swap the box's height and width, so they map a box onto
// itself only when it is square. The tray, the pieces' orientations and the board's symmetries
// all come from these.
enum class Symmetry : std::uint8_t {
    Identity,
    QuarterLeft, // a quarter turn anticlockwise
    HalfTurn,
    QuarterRight,  // a quarter turn clockwise
    MirrorColumns, // left and right change places
    MirrorRows,    // top and bottom change places
    Transpose,     // about the diagonal from the top left
    AntiTranspose, // about the diagonal from the top right
};
inline constexpr int SymmetryCount = 8;

constexpr bool swapsSides(Symmetry s) {
    return s == Symmetry::QuarterLeft || s == Symmetry::QuarterRight || s == Symmetry::Transpose ||
           s == Symmetry::AntiTranspose;
}

// Where cell c of a box of `rows` x `columns` cells (counted from 1) goes.
constexpr Cell image(Symmetry s, Cell c, int rows, int columns) {
    switch (s) {
    case Symmetry::Identity:
        return c;
    case Symmetry::QuarterLeft:
        return {columns + 1 - c.column, c.row};
    case Symmetry::HalfTurn:
        return {rows + 1 - c.row, columns + 1 - c.column};
    case Symmetry::QuarterRight:
        return {c.column, rows + 1 - c.row};
    case Symmetry::MirrorColumns:
        return {c.row, columns + 1 - c.column};
    case Symmetry::MirrorRows:
        return {rows + 1 - c.row, c.column};
    case Symmetry::Transpose:
        return {c.column, c.row};
    case Symmetry::AntiTranspose:
        return {columns + 1 - c.column, rows + 1 - c.row};
    }
    return c;
}

// The four ways of turning the piece in the tray, each a map of the tray's 5 x 5 box onto itself
// about its centre cell (3, 3).
enum class Transform { RotationPlus90, RotationMoins90, SymetrieH, SymetrieV };
inline constexpr int TrayBox = 5;

constexpr Symmetry symmetryOf(Transform t) {
    switch (t) {
    case Transform::RotationPlus90:
        return Symmetry::QuarterRight;
    case Transform::RotationMoins90:
        return Symmetry::QuarterLeft;
    case Transform::SymetrieH:
        return Symmetry::MirrorRows;
    case Transform::SymetrieV:
        return Symmetry::MirrorColumns;
    }
    return Symmetry::Identity;
}

// The five cells of a pentomino.
using PieceCells = std::array<Cell, 5>;

// A shape of five cells moved so that its top row and left column are 0, in reading order: two
// shapes are the same up to translation when these are equal.
using Shape = PieceCells;
constexpr Shape normalized(const PieceCells& cells) {
    Shape s = cells;
    int top = s[0].row, left = s[0].column;
    for (const Cell& c : s) {
        top = std::min(top, c.row);
        left = std::min(left, c.column);
    }
    for (Cell& c : s)
        c = c - Cell{top, left};
    std::sort(s.begin(), s.end());
    return s;
}

// A shape laid with its first cell in reading order on `anchor`, in reading order.
constexpr PieceCells at(const Shape& shape, Cell anchor) {
    PieceCells cells{};
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = anchor + (shape[i] - shape[0]);
    return cells;
}

// The first cell of five in reading order: where a placement of them is anchored.
constexpr Cell anchorOf(const PieceCells& cells) {
    return *std::min_element(cells.begin(), cells.end());
}

} // namespace tesk
