#include "tools/solve/PuzzleNames.h"

#include "looks/PuzzleLooks.h"
#include "model/Puzzles.h"
#include "model/Text.h"
#include "solver/Problem.h"
#include "solver/Text.h"
#include "texts/Texts.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace tesk::cli {

namespace {

// The letters of Latin-1 from U+00C0 on without their accents, lower case; '*' for those that
// stay as they are (the multiplication and division signs, thorn) and '+' for the two-letter
// ones.
constexpr std::string_view latin1Base = "aaaaaa+ceeeeiiiidnooooo*ouuuuy*+"
                                        "aaaaaa+ceeeeiiiidnooooo*ouuuuy*y";

// What is left of a name to compare: no blanks, lower case, no accents ("Carré" is "carre",
// "CROIX" is "croix"), a combining accent dropped as well; other characters as they are.
std::string key(std::string_view name) {
    std::string out;
    for (std::size_t at = 0; at < name.size();) {
        const solver::Utf8Char c = solver::utf8At(name, at);
        const std::string_view bytes = name.substr(at, c.size);
        at += c.size;
        const char32_t u = c.valid ? c.code : 0;
        if (c.valid && u < 0x80) {
            if (!std::isspace(int(u)))
                out += char(std::tolower(int(u)));
        } else if (u == 0xa0 || (u >= 0x300 && u <= 0x36f)) {
            // A no-break space is a blank; a combining accent goes with the accent.
        } else if (u >= 0xc0 && u <= 0xff && latin1Base[u - 0xc0] != '*') {
            const char base = latin1Base[u - 0xc0];
            out += base != '+' ? std::string(1, base) : u == 0xdf ? "ss" : "ae";
        } else if (u == 0x152 || u == 0x153) {
            out += "oe";
        } else if (u == 0x178) {
            out += 'y';
        } else {
            out += bytes;
        }
    }
    return out;
}

std::string collapseBlanks(std::string_view text) {
    std::string out;
    for (char ch : text)
        if (ch != ' ' || (!out.empty() && out.back() != ' '))
            out += ch;
    return out;
}

} // namespace

std::string captionOf(int puzzle) {
    return collapseBlanks(startCaption(puzzle));
}

namespace {

// The captions a puzzle is shown with: at start, then those of the language switch.
std::vector<std::string> captionsOf(int puzzle) {
    std::vector<std::string> captions{captionOf(puzzle)};
    const Text renamed = puzzleLooks[std::size_t(puzzle)].renamed;
    if (renamed != Text::Count)
        for (const char* caption : texts[std::size_t(renamed)].in)
            if (std::none_of(captions.begin(), captions.end(),
                             [&](const std::string& c) { return key(c) == key(caption); }))
                captions.push_back(caption);
    return captions;
}

// The puzzles with a name that `matches` the key typed.
template <typename Matches>
std::vector<int> puzzlesWhere(Matches&& matches) {
    std::vector<int> found;
    for (int i = 0; i < int(puzzleCatalogue.size()); ++i) {
        std::vector<std::string> names = captionsOf(i);
        names.push_back(puzzleCatalogue[std::size_t(i)].item);
        if (std::any_of(names.begin(), names.end(),
                        [&](const std::string& n) { return matches(key(n)); }))
            found.push_back(i);
    }
    return found;
}

} // namespace

std::string puzzleList() {
    std::string out;
    for (int i = 0; i < int(puzzleCatalogue.size()); ++i) {
        std::string entry;
        for (const std::string& caption : captionsOf(i))
            entry += (entry.empty() ? "" : " / ") + caption;
        out += (out.empty() ? "" : ", ") + entry;
    }
    return out;
}

int findPuzzle(std::string_view name) {
    const std::string typed = key(name);
    std::vector<int> found = puzzlesWhere([&](const std::string& k) { return k == typed; });
    if (found.empty() && !typed.empty())
        found = puzzlesWhere([&](const std::string& k) { return k.starts_with(typed); });
    if (found.size() == 1)
        return found.front();
    std::string why = "no puzzle is called \"" + shortened(name) + "\"";
    if (found.size() > 1) {
        why = "\"" + shortened(name) + "\" could be ";
        for (std::size_t k = 0; k < found.size(); ++k)
            why += (k == 0 ? "" : k + 1 == found.size() ? " or " : ", ") + captionOf(found[k]);
    }
    throw solver::BadInput(why + "; the puzzles are: " + puzzleList());
}

} // namespace tesk::cli
