#pragma once

// How many ways each puzzle of the catalogue can be solved, as the reference solver counts
// them (tests/solver/reference.cpp checks it against these numbers): every solution, and the
// solutions left when those that are turns or mirror images of one another through the
// board's own symmetries count once.
//
// The four rectangles of sixty cells and the square with its centre hole agree with the
// counts published for them (reference.cpp checks those too).

#include "looks/PuzzleLooks.h"
#include "model/Puzzles.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tesk::test {

struct PuzzleCount {
    const char* item;
    const char* caption;
    std::uint64_t all;
    std::uint64_t distinct;
};

// In catalogue order.
inline constexpr std::array<PuzzleCount, puzzleCatalogue.size()> puzzleCounts{{
    {"N5x6", "5 x 6  (1)", 8, 2},
    {"N5x62", "5 x 6  (2)", 4, 1},
    {"N6x10", "6 x 10", 9356, 2339},
    {"N5x12", "5 x 12", 4040, 1010},
    {"N4x15", "4 x 15", 1472, 368},
    {"N3x20", "3 x 20", 8, 2},
    {"N8x8", "8 x 8  (1)", 17360, 2170},
    {"N8x82", "8 x 8  (2)", 1504, 188},
    {"N8x83", "8 x 8  (3)", 504, 126},
    {"N8x84", "8 x 8  (4)", 168, 21},
    {"UPentamino1", "U Pentamino", 888, 444},
    {"VPentamino1", "V Pentamino", 964, 482},
    {"TPentamino1", "T Pentamino", 764, 382},
    {"LPentamino1", "L Pentamino", 938, 938},
    {"YPentamino1", "Y Pentamino", 809, 809},
    {"NPentamino1", "N Pentamino", 610, 610},
    {"IPentamino1", "I Pentamino", 804, 201},
    {"Xpentamino1", "X Pentamino", 160, 20},
    {"PPentamino1", "P Pentamino", 9144, 9144},
    {"WPentamino1", "W Pentamino", 404, 202},
    {"FPentamino1", "F Pentamino", 443, 443},
    {"ZPentamino1", "Z Pentamino", 790, 395},
    {"Carre1", "Square", 520, 65},
    {"N7x11", "7 x 11", 8, 2},
    {"Ellipse1", "Ellipse", 656, 164},
    {"Circle1", "Circle", 6380, 1595},
    {"Cross1", "Cross", 42, 21},
    {"Cross2", "Cross  (2)", 112, 14},
    {"Cross3", "Cross  (3)", 28, 14},
    {"Triangle1", "Triangle", 46, 46},
}};

// The rows stand where the catalogue has their puzzles.
static_assert([] {
    for (std::size_t i = 0; i < puzzleCounts.size(); ++i)
        if (std::string_view(puzzleCounts[i].item) != puzzleCatalogue[i].item ||
            std::string_view(puzzleCounts[i].caption) != startCaption(int(i)))
            return false;
    return true;
}());

} // namespace tesk::test
