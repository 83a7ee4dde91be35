#pragma once

#include "model/Cell.h"

#include <array>
#include <span>
#include <string_view>

namespace tesk {

// A triplication block (a, b): rows 3a-2..3a, columns 3b-2..3b.
struct Block {
    int a;
    int b;
};

// One step of a board's holes: a single cell (Vide) or a rectangle of cells (VideRect).
struct HoleStep {
    enum Kind { Vide, VideRect } kind;
    int row1;
    int column1;
    int row2;
    int column2;
};

constexpr HoleStep vide(int r, int c) {
    return {HoleStep::Vide, r, c, r, c};
}
constexpr HoleStep videRect(int r1, int c1, int r2, int c2) {
    return {HoleStep::VideRect, r1, c1, r2, c2};
}

namespace boards {

inline constexpr Cell Trous7x11[] = {{1, 1},  {1, 11}, {7, 1}, {7, 11}, {3, 2}, {5, 2},
                                     {3, 10}, {5, 10}, {2, 4}, {2, 6},  {2, 8}, {4, 4},
                                     {4, 6},  {4, 8},  {6, 4}, {6, 6},  {6, 8}};
inline constexpr Cell TrousEllipse[] = {{1, 1}, {1, 7}, {10, 1}, {10, 7}, {5, 3},
                                        {5, 4}, {5, 5}, {6, 3},  {6, 4},  {6, 5}};
inline constexpr Cell TrousCircle[] = {{1, 1}, {1, 2}, {2, 1}, {1, 8}, {1, 9}, {2, 9},
                                       {7, 1}, {8, 1}, {8, 2}, {7, 9}, {8, 8}, {8, 9}};

inline constexpr HoleStep square[] = {vide(4, 4), vide(4, 5), vide(5, 4), vide(5, 5)};
inline constexpr HoleStep cross1[] = {videRect(1, 1, 3, 8), videRect(7, 1, 9, 8),
                                      videRect(1, 12, 3, 14), videRect(7, 12, 9, 14)};
inline constexpr HoleStep cross2[] = {
    videRect(1, 1, 4, 3),   videRect(8, 1, 11, 3), videRect(1, 9, 4, 11),
    videRect(8, 9, 11, 11), videRect(1, 4, 3, 4),  videRect(1, 8, 3, 8),
    videRect(9, 4, 11, 4),  videRect(9, 8, 11, 8), vide(6, 6)};
inline constexpr HoleStep cross3[] = {
    videRect(1, 1, 3, 8), videRect(1, 12, 3, 16), videRect(7, 1, 9, 8), videRect(7, 12, 9, 16),
    videRect(4, 1, 4, 2), videRect(6, 1, 6, 2),   vide(4, 16),          vide(6, 16)};
// Rows 1..7 lose (i,1)-(i,8-i), then (i,i+8)-(i,15); then the 2 x 2 hole (6,8)-(7,9).
inline constexpr HoleStep triangle[] = {
    videRect(1, 1, 1, 7),   videRect(2, 1, 2, 6),   videRect(3, 1, 3, 5),   videRect(4, 1, 4, 4),
    videRect(5, 1, 5, 3),   videRect(6, 1, 6, 2),   videRect(7, 1, 7, 1),   videRect(1, 9, 1, 15),
    videRect(2, 10, 2, 15), videRect(3, 11, 3, 15), videRect(4, 12, 4, 15), videRect(5, 13, 5, 15),
    videRect(6, 14, 6, 15), videRect(7, 15, 7, 15), videRect(6, 8, 7, 9)};

inline constexpr Cell black8x8_1[] = {{1, 1}, {1, 8}, {8, 1}, {8, 8}};
inline constexpr Cell black8x8_2[] = {{2, 2}, {2, 7}, {7, 2}, {7, 7}};
inline constexpr Cell black8x8_3[] = {{3, 4}, {4, 6}, {5, 3}, {6, 5}};
inline constexpr Cell black8x8_4[] = {{3, 3}, {3, 6}, {6, 3}, {6, 6}};

inline constexpr Block tripleX[] = {{1, 1}, {1, 3}, {3, 1}, {3, 3}};
inline constexpr Block tripleU[] = {{1, 1}, {1, 2}, {1, 3}, {2, 2}};
inline constexpr Block tripleV[] = {{2, 2}, {2, 3}, {3, 2}, {3, 3}};
inline constexpr Block tripleT[] = {{1, 1}, {1, 2}, {3, 1}, {3, 2}};
inline constexpr Block tripleP[] = {{1, 1}, {1, 2}, {1, 3}, {3, 3}};
inline constexpr Block tripleW[] = {{1, 3}, {2, 1}, {3, 1}, {3, 2}};
inline constexpr Block tripleF[] = {{1, 2}, {1, 3}, {3, 1}, {3, 3}};
inline constexpr Block tripleZ[] = {{1, 2}, {1, 3}, {3, 1}, {3, 2}};
inline constexpr Block tripleL[] = {{2, 2}, {2, 3}, {2, 4}};
inline constexpr Block tripleY[] = {{2, 1}, {2, 2}, {2, 4}};
inline constexpr Block tripleN[] = {{1, 3}, {1, 4}, {2, 1}};

inline constexpr int only5x6_1[] = {3, 7, 4, 5, 10, 12}; // T, I, L, Y, W, Z off
inline constexpr int only5x6_2[] = {1, 2, 6, 8, 9, 11};  // U, V, N, X, P, F off

} // namespace boards

// How a puzzle blocks its cells once the grid is sized.
enum class Setup {
    None,       // a plain rectangle
    Buttons,    // a 5 x 6 board: some palette buttons off
    BlackCells, // an 8 x 8 board: four black cells
    Carres,     // a triplication outline of four blocks
    Carres3,    // a triplication outline of three blocks
    Holes,      // a list of hole steps
    HoleList,   // a named list of single holes (Trous7x11, TrousEllipse, TrousCircle)
    Own,        // a board of the player's own: its holes, and the pieces not in play held back
};

struct PuzzleEntry {
    // The puzzle's name in a position's text and in game files; its menu item has it too.
    const char* item;
    int Lignes;
    int Colonnes;
    int NbPiecesTotal;
    Setup setup;
    std::span<const Cell> cells;     // BlackCells, HoleList, Own
    std::span<const Block> blocks;   // Carres, Carres3
    std::span<const HoleStep> holes; // Holes
    std::span<const int> disabled;   // Buttons, Own: palette buttons off, in order
};

namespace detail {
using S = Setup;
namespace b = boards;
inline constexpr std::span<const Cell> noCells;
inline constexpr std::span<const Block> noBlocks;
inline constexpr std::span<const HoleStep> noHoles;
inline constexpr std::span<const int> noButtons;
} // namespace detail

// The thirty puzzles, in the order of the window's menus; how it shows them is its own
// (looks/PuzzleLooks.h).
inline constexpr std::array<PuzzleEntry, 30> puzzleCatalogue = [] {
    using namespace detail;
    // clang-format off
    return std::array<PuzzleEntry, 30>{{
    // item         rows cols pieces setup
    {"N5x6",         5,  6,  6, S::Buttons,    noCells, noBlocks, noHoles, b::only5x6_1},
    {"N5x62",        5,  6,  6, S::Buttons,    noCells, noBlocks, noHoles, b::only5x6_2},
    {"N6x10",        6, 10, 12, S::None,       noCells, noBlocks, noHoles, noButtons},
    {"N5x12",        5, 12, 12, S::None,       noCells, noBlocks, noHoles, noButtons},
    {"N4x15",        4, 15, 12, S::None,       noCells, noBlocks, noHoles, noButtons},
    {"N3x20",        3, 20, 12, S::None,       noCells, noBlocks, noHoles, noButtons},
    {"N8x8",         8,  8, 12, S::BlackCells, b::black8x8_1, noBlocks, noHoles, noButtons},
    {"N8x82",        8,  8, 12, S::BlackCells, b::black8x8_2, noBlocks, noHoles, noButtons},
    {"N8x83",        8,  8, 12, S::BlackCells, b::black8x8_3, noBlocks, noHoles, noButtons},
    {"N8x84",        8,  8, 12, S::BlackCells, b::black8x8_4, noBlocks, noHoles, noButtons},
    {"UPentamino1",  9,  9,  9, S::Carres,     noCells, b::tripleU, noHoles, noButtons},
    {"VPentamino1",  9,  9,  9, S::Carres,     noCells, b::tripleV, noHoles, noButtons},
    {"TPentamino1",  9,  9,  9, S::Carres,     noCells, b::tripleT, noHoles, noButtons},
    {"LPentamino1",  6, 12,  9, S::Carres3,    noCells, b::tripleL, noHoles, noButtons},
    {"YPentamino1",  6, 12,  9, S::Carres3,    noCells, b::tripleY, noHoles, noButtons},
    {"NPentamino1",  6, 12,  9, S::Carres3,    noCells, b::tripleN, noHoles, noButtons},
    {"IPentamino1",  3, 15,  9, S::None,       noCells, noBlocks, noHoles, noButtons},
    {"Xpentamino1",  9,  9,  9, S::Carres,     noCells, b::tripleX, noHoles, noButtons},
    {"PPentamino1",  9,  9,  9, S::Carres,     noCells, b::tripleP, noHoles, noButtons},
    {"WPentamino1",  9,  9,  9, S::Carres,     noCells, b::tripleW, noHoles, noButtons},
    {"FPentamino1",  9,  9,  9, S::Carres,     noCells, b::tripleF, noHoles, noButtons},
    {"ZPentamino1",  9,  9,  9, S::Carres,     noCells, b::tripleZ, noHoles, noButtons},
    {"Carre1",       8,  8, 12, S::Holes,      noCells, noBlocks, b::square, noButtons},
    {"N7x11",        7, 11, 12, S::HoleList,   b::Trous7x11, noBlocks, noHoles, noButtons},
    {"Ellipse1",    10,  7, 12, S::HoleList,   b::TrousEllipse, noBlocks, noHoles, noButtons},
    {"Circle1",      8,  9, 12, S::HoleList,   b::TrousCircle, noBlocks, noHoles, noButtons},
    {"Cross1",       9, 14, 12, S::Holes,      noCells, noBlocks, b::cross1, noButtons},
    {"Cross2",      11, 11, 12, S::Holes,      noCells, noBlocks, b::cross2, noButtons},
    {"Cross3",       9, 16, 12, S::Holes,      noCells, noBlocks, b::cross3, noButtons},
    {"Triangle1",    8, 15, 12, S::Holes,      noCells, noBlocks, b::triangle, noButtons},
    }};
    // clang-format on
}();

// The catalogue index of a puzzle item, or -1.
constexpr int puzzleIndex(std::string_view item) {
    for (std::size_t i = 0; i < puzzleCatalogue.size(); ++i)
        if (item == puzzleCatalogue[i].item)
            return int(i);
    return -1;
}

// The puzzle the game starts with.
inline constexpr int startPuzzle = puzzleIndex("N6x10");

// Calls block(cell) for each cell of a hole step, row by row; none when a range runs backwards.
template <typename Block_>
constexpr void forEachCell(const HoleStep& step, Block_&& block) {
    for (int r = step.row1; r <= step.row2; ++r)
        for (int c = step.column1; c <= step.column2; ++c)
            block(Cell{r, c});
}

// The same for a triplication block (a, b).
template <typename Block_>
constexpr void forEachCell(const Block& b, Block_&& block) {
    forEachCell(videRect(3 * b.a - 2, 3 * b.b - 2, 3 * b.a, 3 * b.b), block);
}

// Calls block(cell) for every cell a puzzle blocks (its holes, black cells or blocks), in the
// order in which the puzzle lays them down.
template <typename Block_>
constexpr void forEachBlockedCell(const PuzzleEntry& puzzle, Block_&& block) {
    switch (puzzle.setup) {
    case Setup::Holes:
        for (const HoleStep& step : puzzle.holes)
            forEachCell(step, block);
        break;
    case Setup::HoleList:
    case Setup::BlackCells:
    case Setup::Own:
        for (const Cell& cell : puzzle.cells)
            block(cell);
        break;
    case Setup::Carres:
    case Setup::Carres3:
        for (const Block& b : puzzle.blocks)
            forEachCell(b, block);
        break;
    case Setup::None:
    case Setup::Buttons:
        break;
    }
}

} // namespace tesk
