#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tesk::cli {

// What the tool answers about a board.
enum class Mode { First, All, Count, Exists, Hint, Challenge };

struct Options {
    bool help = false;
    std::optional<std::string> puzzle;
    // A file name; "-" for standard input.
    std::optional<std::string> board;
    std::optional<std::string> pieces;
    Mode mode = Mode::First;
    bool distinct = false;
    // With distinct: each as its class's smallest image, in the order of those, numbered.
    bool numbered = false;
    int threads = 1; // every core unless --threads says
    bool json = false;
    // Challenge: its number and the pieces it leaves to place.
    std::uint32_t number = 0;
    int left = 0;
};

// The command line after the program name. Throws solver::BadInput naming the option at fault;
// --help ends the reading there.
Options parseOptions(std::span<const char* const> arguments);

// Whether the command line asks for --json, read as parseOptions reads it, even where it is
// refused: a refusal is then written as JSON too.
bool asksForJson(std::span<const char* const> arguments);

// What --help prints.
std::string usage();

// What the mode does, as a message says it: "count the solutions".
const char* taskOf(Mode mode);

// The mode's name as the JSON report gives it.
const char* modeName(Mode mode);

} // namespace tesk::cli
