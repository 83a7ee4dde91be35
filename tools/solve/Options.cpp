#include "tools/solve/Options.h"

#include "tools/solve/PuzzleNames.h"

#include "model/Text.h"
#include "solver/Challenge.h"
#include "solver/Problem.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <thread>

namespace tesk::cli {

namespace {

using solver::BadInput;

constexpr int maxThreads = 256;

// The options read so far, and which of them were given, to refuse a repeated or lone one.
struct Reading {
    Options options;
    std::string modeFlag;
    bool threadsGiven = false;
    bool leftGiven = false;
};

struct Flag {
    const char* name;
    const char* value; // the name of its argument; nullptr for a switch
    const char* help;
    void (*apply)(Reading&, std::string_view flag, std::string_view value);
};

template <Mode mode>
void setMode(Reading& r, std::string_view flag, std::string_view) {
    if (!r.modeFlag.empty() && r.modeFlag != flag)
        throw BadInput(r.modeFlag + " and " + std::string(flag) + " ask for two answers; give one");
    r.modeFlag = flag;
    r.options.mode = mode;
}

template <std::optional<std::string> Options::*field>
void setText(Reading& r, std::string_view flag, std::string_view value) {
    if (r.options.*field)
        throw BadInput(std::string(flag) + " is given twice");
    r.options.*field = std::string(value);
}

void setThreads(Reading& r, std::string_view flag, std::string_view value) {
    int n = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (error != std::errc() || end != value.data() + value.size() || n < 1 || n > maxThreads)
        throw BadInput(std::string(flag) + " takes a whole number from 1 to " +
                       std::to_string(maxThreads) + ", not \"" + shortened(value) + "\"");
    r.options.threads = n;
    r.threadsGiven = true;
}

// A whole number from `low` to `high`, or the option's fault.
long long wholeNumber(std::string_view flag, std::string_view value, long long low,
                      long long high) {
    long long n = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (error != std::errc() || end != value.data() + value.size() || n < low || n > high)
        throw BadInput(std::string(flag) + " takes a whole number from " + std::to_string(low) +
                       " to " + std::to_string(high) + ", not \"" + shortened(value) + "\"");
    return n;
}

void setChallenge(Reading& r, std::string_view flag, std::string_view value) {
    setMode<Mode::Challenge>(r, flag, value);
    if (r.options.number != 0)
        throw BadInput(std::string(flag) + " is given twice");
    r.options.number =
        std::uint32_t(wholeNumber(flag, value, solver::FirstNumber, solver::LastNumber));
}

void setLeft(Reading& r, std::string_view flag, std::string_view value) {
    if (r.leftGiven)
        throw BadInput(std::string(flag) + " is given twice");
    r.options.left = int(wholeNumber(flag, value, 1, 11));
    r.leftGiven = true;
}

template <bool Options::*field>
void setSwitch(Reading& r, std::string_view, std::string_view) {
    r.options.*field = true;
}

// clang-format off
constexpr Flag flags[] = {
    {"--puzzle",   "NAME",    "one of the game's puzzles by its menu caption, English or French, or its item name; blanks, case and accents do not matter (\"6x10\", \"croix(2)\", \"rond\", \"carré\"); a unique beginning will do",
                              setText<&Options::puzzle>},
    {"--board",    "FILE",    "a board as a text grid, one line per row: '.' a free cell, '#' a blocked one, a piece letter for a square of a piece already placed; lines starting with ';' are comments, and a line \"pieces: LETTERS\" names the pieces as --pieces does (the option wins); the game's .tesk files read as they stand; - reads standard input",
                              setText<&Options::board>},
    {"--pieces",   "LETTERS", "the pieces to fill the board with (default: all twelve, UVTLYNIXPWFZ; with --puzzle, the puzzle's own)",
                              setText<&Options::pieces>},
    {"--first",    nullptr,   "print one solution (the default)", setMode<Mode::First>},
    {"--all",      nullptr,   "print every solution, separated by blank lines", setMode<Mode::All>},
    {"--distinct", nullptr,   "with --all: one solution of each set that the board's rotations and mirrors map onto each other",
                              setSwitch<&Options::distinct>},
    {"--numbered", nullptr,   "with --all --distinct: each solution as the smallest of its images, after a line \"solution N\", in the order of their rows' letters read row by row, so that a solution has the same number everywhere",
                              setSwitch<&Options::numbered>},
    {"--count",    nullptr,   "print how many solutions there are, in all and up to the board's rotations and mirrors",
                              setMode<Mode::Count>},
    {"--threads",  "N",       "with --count or --all: search on N threads (default: every core)", setThreads},
    {"--exists",   nullptr,   "print yes or no", setMode<Mode::Exists>},
    {"--hint",     nullptr,   "print one piece of a solution (its letter and cells as row,column) and the board with it",
                              setMode<Mode::Hint>},
    {"--challenge", "N",      "print challenge number N (1 to 99999) of the board as a game file: the board with the pieces the challenge gives placed, and a line \"given: LETTERS\" naming them; exactly one way to finish it; the same challenge as the game's Tools > Challenge gives for that number",
                              setChallenge},
    {"--left",     "K",       "with --challenge: the pieces left to place, from 1 to one fewer than the board takes (the game's levels leave 3, 5, 7 and 9)",
                              setLeft},
    {"--json",     nullptr,   "print one JSON object instead: the board, the counts, the elapsed milliseconds and the solutions as arrays of rows; it is UTF-8 whatever the input, a byte of a file name that is not UTF-8 written as \\ufffd",
                              setSwitch<&Options::json>},
    {"--help",     nullptr,   "print this help", setSwitch<&Options::help>},
};
// clang-format on

const Flag& flagNamed(std::string_view name) {
    for (const Flag& f : flags)
        if (name == f.name)
            return f;
    throw BadInput("unknown option " + shortened(name) + " (see --help)");
}

// The parts of `text` between separators on lines of at most `width` characters, each line
// after the first indented; a separator that ends a line keeps only its non-blank part.
std::string wrap(std::string_view text, std::size_t indent, std::size_t width,
                 std::string_view separator = " ") {
    std::string out;
    std::size_t column = indent;
    const std::string_view lineEnd = separator.substr(0, separator.find_last_not_of(' ') + 1);
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = std::min(text.find(separator, at), text.size());
        const std::string_view part = text.substr(at, end - at);
        if (column > indent && column + separator.size() + part.size() > width) {
            out += std::string(lineEnd) + '\n' + std::string(indent, ' ');
            column = indent;
        } else if (column > indent) {
            out += separator;
            column += separator.size();
        }
        out += part;
        column += part.size();
        at = end + separator.size();
    }
    return out;
}

} // namespace

Options parseOptions(std::span<const char* const> arguments) {
    Reading r;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view word = arguments[i];
        if (!word.starts_with("--"))
            throw BadInput("unexpected argument \"" + shortened(word) + "\" (see --help)");
        // Both --name value and --name=value.
        std::optional<std::string_view> value;
        if (const std::size_t eq = word.find('='); eq != std::string_view::npos) {
            value = word.substr(eq + 1);
            word = word.substr(0, eq);
        }
        const Flag& flag = flagNamed(word);
        if (flag.value && !value) {
            if (i + 1 == arguments.size())
                throw BadInput(std::string(flag.name) + " needs " + flag.value);
            value = arguments[++i];
        }
        if (!flag.value && value)
            throw BadInput(std::string(flag.name) + " takes no value");
        flag.apply(r, flag.name, value.value_or(""));
        if (r.options.help)
            return r.options;
    }
    const Options& o = r.options;
    if (o.puzzle.has_value() == o.board.has_value())
        throw BadInput(o.puzzle ? "give --puzzle or --board, not both"
                                : "give a board: --puzzle NAME or --board FILE (see --help)");
    if (o.distinct && o.mode != Mode::All)
        throw BadInput("--distinct goes with --all");
    if (o.numbered && !o.distinct)
        throw BadInput("--numbered goes with --all --distinct");
    if (r.threadsGiven && o.mode != Mode::Count && o.mode != Mode::All)
        throw BadInput("--threads goes with --count or --all");
    if (o.mode == Mode::Challenge && !r.leftGiven)
        throw BadInput("--challenge needs --left K, the pieces left to place");
    if (r.leftGiven && o.mode != Mode::Challenge)
        throw BadInput("--left goes with --challenge");
    if (o.mode == Mode::Challenge && o.pieces)
        throw BadInput("--pieces does not go with --challenge: a challenge uses the board's own");
    if (!r.threadsGiven)
        r.options.threads = std::clamp(int(std::thread::hardware_concurrency()), 1, maxThreads);
    return o;
}

std::string usage() {
    constexpr std::size_t indent = 22, width = 100;
    std::string out =
        "Usage: tesk-solve (--puzzle NAME | --board FILE) [--pieces LETTERS]\n"
        "                  [--first | --all [--distinct [--numbered]] | --count | --exists |\n"
        "                   --hint | --challenge N --left K] [--threads N] [--json]\n"
        "Solves a pentomino board of Tesk: one of the game's puzzles or a board of "
        "your own.\n\n";
    for (const Flag& f : flags) {
        std::string head = std::string("  ") + f.name + (f.value ? std::string(" ") + f.value : "");
        head.resize(indent, ' ');
        out += head + wrap(f.help, indent, width) + '\n';
    }
    out +=
        "\nExit status: 0 when a solution exists, 1 when none does (a board that cannot be tiled\n"
        "at all says why) or when the board has no challenge with one way to finish leaving K\n"
        "pieces (it says why), 2 for input that is not a board, for bad options, and when the\n"
        "answer cannot be given: output that cannot be written, memory or threads refused.\n\n"
        "Puzzles: " +
        wrap(puzzleList(), 9, width, ", ") + '\n';
    return out;
}

bool asksForJson(std::span<const char* const> arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view word = arguments[i];
        if (word == "--json")
            return true;
        // The value of an option given as the next word is no option.
        i += std::any_of(std::begin(flags), std::end(flags),
                         [&](const Flag& f) { return f.value && word == f.name; });
    }
    return false;
}

const char* taskOf(Mode mode) {
    constexpr const char* tasks[] = {"find a solution",     "list the solutions",
                                     "count the solutions", "search for a solution",
                                     "find a hint",         "make the challenge"};
    return tasks[std::size_t(mode)];
}

const char* modeName(Mode mode) {
    constexpr const char* names[] = {"first", "all", "count", "exists", "hint", "challenge"};
    return names[std::size_t(mode)];
}

} // namespace tesk::cli
