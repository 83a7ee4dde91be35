#pragma once

// How the window shows the puzzles: their menus and places there, their captions, where and how
// large their boards are drawn, and the order in which taking a piece locks their items. Plain
// C++: the window and tesk-solve, which names the puzzles by their captions, read the same table.

#include "model/Puzzles.h"
#include "texts/Texts.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <vector>

namespace tesk {

inline constexpr const char* PuzzlesMenu = "Puzzles1";
inline constexpr const char* TriplicationMenu = "Triplication1";
inline constexpr const char* DiversMenu = "Divers1";

inline constexpr const char* puzzleMenus[] = {PuzzlesMenu, TriplicationMenu, DiversMenu};

// Where the grid stands in the window's client area and how large its cells are.
struct BoardLooks {
    int LargeurCase;
    int Top;
    int Left;
    // Drawn at once when chosen rather than at the next repaint.
    bool repaint;
};

struct PuzzleLooks {
    const char* menu;
    int position; // in its menu, separators counted
    Text caption; // at start
    // The caption the language switch gives it; Text::Count when it keeps the one it starts with.
    Text renamed;
    // Where it stands in the order in which taking a piece locks the puzzle items.
    int lockRank;
    BoardLooks board;
};

// By catalogue index (model/Puzzles.h).
// clang-format off
inline constexpr PuzzleLooks puzzleLooks[] = {
    // menu            pos caption               renamed           lock  cell top  left repaint
    {PuzzlesMenu,       0, Text::Puzzle5x6_1,    Text::Count,        4, {37, 150, 245, false}},
    {PuzzlesMenu,       1, Text::Puzzle5x6_2,    Text::Count,        5, {37, 150, 245, false}},
    {PuzzlesMenu,       3, Text::Puzzle6x10,     Text::Count,        0, {35, 136, 224, false}},
    {PuzzlesMenu,       4, Text::Puzzle5x12,     Text::Count,        1, {31, 168, 208, false}},
    {PuzzlesMenu,       5, Text::Puzzle4x15,     Text::Count,        2, {26, 184, 184, false}},
    {PuzzlesMenu,       6, Text::Puzzle3x20,     Text::Count,        3, {22, 200, 136, false}},
    {PuzzlesMenu,       8, Text::Puzzle8x8_1,    Text::Count,        6, {28, 130, 230, false}},
    {PuzzlesMenu,       9, Text::Puzzle8x8_2,    Text::Count,        7, {28, 130, 230, false}},
    {PuzzlesMenu,      10, Text::Puzzle8x8_3,    Text::Count,        8, {28, 130, 230, false}},
    {PuzzlesMenu,      11, Text::Puzzle8x8_4,    Text::Count,        9, {28, 130, 230, false}},
    {TriplicationMenu,  0, Text::PuzzleU,        Text::Count,       11, {26,  80, 220, true}},
    {TriplicationMenu,  1, Text::PuzzleV,        Text::Count,       12, {26, 125, 220, true}},
    {TriplicationMenu,  2, Text::PuzzleT,        Text::Count,       13, {26, 125, 220, true}},
    {TriplicationMenu,  3, Text::PuzzleL,        Text::Count,       18, {26, 170, 220, true}},
    {TriplicationMenu,  4, Text::PuzzleY,        Text::Count,       19, {26, 170, 220, true}},
    {TriplicationMenu,  5, Text::PuzzleN,        Text::Count,       20, {26, 170, 220, true}},
    {TriplicationMenu,  6, Text::PuzzleI,        Text::Count,       21, {26, 205, 200, true}},
    {TriplicationMenu,  7, Text::PuzzleX,        Text::Count,       10, {26, 125, 220, true}},
    {TriplicationMenu,  8, Text::PuzzleP,        Text::Count,       14, {26,  80, 220, true}},
    {TriplicationMenu,  9, Text::PuzzleW,        Text::Count,       15, {26, 125, 220, true}},
    {TriplicationMenu, 10, Text::PuzzleF,        Text::Count,       16, {26, 125, 220, true}},
    {TriplicationMenu, 11, Text::PuzzleZ,        Text::Count,       17, {26, 125, 220, true}},
    {DiversMenu,        0, Text::PuzzleSquare,   Text::Carre1,      22, {28, 130, 230, true}},
    {DiversMenu,        1, Text::Puzzle7x11,     Text::Count,       23, {25, 150, 230, true}},
    {DiversMenu,        2, Text::PuzzleEllipse,  Text::Count,       24, {23, 124, 260, true}},
    {DiversMenu,        3, Text::PuzzleCircle,   Text::Circle1,     25, {25, 140, 240, true}},
    {DiversMenu,        4, Text::PuzzleCross,    Text::Cross1,      26, {25, 127, 230, true}},
    {DiversMenu,        5, Text::PuzzleCross2,   Text::Cross2,      27, {22, 118, 230, true}},
    {DiversMenu,        6, Text::PuzzleCross3,   Text::Cross3,      28, {23, 138, 210, true}},
    {DiversMenu,        7, Text::PuzzleTriangle, Text::Triangle1,   29, {23, 145, 210, true}},
};
// clang-format on

static_assert(std::size(puzzleLooks) == puzzleCatalogue.size(), "one row per puzzle");

// The puzzle that the language switch gives that caption, or -1.
constexpr int puzzleRenamedBy(Text id) {
    for (std::size_t i = 0; i < std::size(puzzleLooks); ++i)
        if (puzzleLooks[i].renamed == id)
            return int(i);
    return -1;
}

namespace detail {
// Every rank once, and the texts that rename a puzzle each the renamed caption of one.
constexpr bool looksAreWhole() {
    std::array<bool, std::size(puzzleLooks)> ranked{};
    for (const PuzzleLooks& looks : puzzleLooks) {
        if (looks.lockRank < 0 || looks.lockRank >= int(ranked.size()) ||
            ranked[std::size_t(looks.lockRank)])
            return false;
        ranked[std::size_t(looks.lockRank)] = true;
        if (looks.renamed != Text::Count &&
            texts[std::size_t(looks.renamed)].target != TextTarget::PuzzleCaption)
            return false;
    }
    for (const TextRow& row : texts)
        if (row.target == TextTarget::PuzzleCaption && puzzleRenamedBy(row.id) < 0)
            return false;
    return true;
}
} // namespace detail
static_assert(detail::looksAreWhole(),
              "a lock rank per puzzle, and its renamed caption a puzzle's");

// The caption a puzzle starts with, the same in either language.
constexpr const char* startCaption(int puzzle) {
    return textOf(puzzleLooks[std::size_t(puzzle)].caption, firstLanguage);
}

// How many positions a puzzle menu has (separators included): one past its last item.
constexpr int menuLength(std::string_view menu) {
    int length = 0;
    for (const PuzzleLooks& looks : puzzleLooks)
        if (menu == looks.menu && looks.position + 1 > length)
            length = looks.position + 1;
    return length;
}

// The catalogue's puzzles in the order in which taking a piece locks their items.
inline constexpr std::array<int, std::size(puzzleLooks)> puzzlesInLockOrder = [] {
    std::array<int, std::size(puzzleLooks)> order{};
    for (std::size_t i = 0; i < order.size(); ++i)
        order[std::size_t(puzzleLooks[i].lockRank)] = int(i);
    return order;
}();

// The cell size that fits a board of that size in the window, as the big puzzles are fitted.
constexpr int cellSizeFor(int rows, int columns) {
    // A cell and its line are LargeurCase + 2 pixels; the board keeps within 570 x 420 pixels
    // right of the tray and below the palette (so that the largest fits a maximized window on 800 x
    // 600), at most as large as the 6 x 10's cells.
    return std::clamp(std::min(570 / columns, 420 / rows) - 2, 12, 35);
}

// The part of a board the window shows: the whole of a puzzle of the catalogue, the bounding box
// of the free cells of one's own, so that a small board drawn in a large frame is drawn large.
struct ShownPart {
    Cell first;
    int rows;
    int columns;
};

inline ShownPart shownPart(const PuzzleEntry& board) {
    if (board.setup != Setup::Own)
        return {{1, 1}, board.Lignes, board.Colonnes};
    std::vector<bool> blocked(std::size_t(board.Lignes * board.Colonnes));
    forEachBlockedCell(board, [&](Cell c) {
        blocked[std::size_t((c.row - 1) * board.Colonnes + c.column - 1)] = true;
    });
    Cell first{board.Lignes, board.Colonnes}, last{1, 1};
    for (int r = 1; r <= board.Lignes; ++r)
        for (int c = 1; c <= board.Colonnes; ++c)
            if (!blocked[std::size_t((r - 1) * board.Colonnes + c - 1)]) {
                first = {std::min(first.row, r), std::min(first.column, c)};
                last = {std::max(last.row, r), std::max(last.column, c)};
            }
    if (first.row > last.row || first.column > last.column)
        return {{1, 1}, board.Lignes, board.Colonnes};
    return {first, last.row - first.row + 1, last.column - first.column + 1};
}

// A board of the catalogue as its row says, a board of one's own fitted to the part shown.
inline BoardLooks looksOf(const PuzzleEntry& board) {
    for (std::size_t i = 0; i < puzzleCatalogue.size(); ++i)
        if (&board == &puzzleCatalogue[i])
            return puzzleLooks[i].board;
    const ShownPart part = shownPart(board);
    return {cellSizeFor(part.rows, part.columns), 125, 215, true};
}

} // namespace tesk
