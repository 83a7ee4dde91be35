#pragma once

#include "model/Cell.h"

#include <string>
#include <utility>
#include <vector>

namespace tesk::test {

// A solved board: the puzzle's caption, its size, and one tiling of it.
struct SolvedBoard {
    const char* puzzle;
    int rows;
    int columns;
    const char* grid;
};

// Known tilings of some boards, written as text grids: a letter per covered cell, '#' for a blocked
// cell.
inline constexpr SolvedBoard solvedBoards[] = {
    {"6 x 10", 6, 10,
     "PYYYYXLLLL\n"
     "PPYFXXXWWL\n"
     "PPFFFXWWUU\n"
     "VZFTTTWNNU\n"
     "VZZZTNNNUU\n"
     "VVVZTIIIII"},
    {"5 x 6  (1)", 5, 6,
     "UUXVVV\n"
     "UXXXFV\n"
     "UUXFFV\n"
     "PPNNFF\n"
     "PPPNNN"},
    {"8 x 8  (1)", 8, 8,
     "#VVVNNN#\n"
     "YVTNNZZP\n"
     "YVTTTZPP\n"
     "YYTFZZPP\n"
     "YWWFFXUU\n"
     "WWFFXXXU\n"
     "WLLLLXUU\n"
     "#LIIIII#"},
    {"Square", 8, 8,
     "LLNNNXUU\n"
     "LNNFXXXU\n"
     "LTFFFXUU\n"
     "LTF##PPI\n"
     "TTT##PPI\n"
     "VVVZWWPI\n"
     "VZZZYWWI\n"
     "VZYYYYWI"},
    {"Cross  (2)", 11, 11,
     "####UUU####\n"
     "####UXU####\n"
     "####XXX####\n"
     "###FFXWW###\n"
     "VVVZFFIWWPP\n"
     "VZZZF#ITWPP\n"
     "VZYYYYITTTP\n"
     "###YLNIT###\n"
     "####LNI####\n"
     "####LNN####\n"
     "####LLN####"},
    {"X Pentamino", 9, 9,
     "###PPP###\n"
     "###PPT###\n"
     "###TTT###\n"
     "LLLLYTFUU\n"
     "LNNNYYFFU\n"
     "NNZZYFFUU\n"
     "###ZYV###\n"
     "###ZZV###\n"
     "###VVV###"},
    {"L Pentamino", 6, 12,
     "VVVFPPNNYYYY\n"
     "VFFFPPPNNNYL\n"
     "VXFIIIIILLLL\n"
     "XXX#########\n"
     "UXU#########\n"
     "UUU#########"},
};

// The (row, column) cells covered by `letter`, both counted from 1, in row-major order.
inline std::vector<Cell> cellsOf(const SolvedBoard& board, char letter) {
    std::vector<Cell> cells;
    int row = 1;
    int column = 1;
    for (const char* p = board.grid; *p != '\0'; ++p) {
        if (*p == '\n') {
            ++row;
            column = 1;
            continue;
        }
        if (*p == letter)
            cells.emplace_back(row, column);
        ++column;
    }
    return cells;
}

// The distinct piece letters of the board in order of first appearance.
inline std::string lettersOf(const SolvedBoard& board) {
    std::string letters;
    for (const char* p = board.grid; *p != '\0'; ++p) {
        if (*p == '\n' || *p == '#')
            continue;
        if (letters.find(*p) == std::string::npos)
            letters.push_back(*p);
    }
    return letters;
}

} // namespace tesk::test
