#include "tools/solve/PuzzleNames.h"

#include "app/Texts.h"
#include "model/Puzzles.h"
#include "solver/Problem.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace tesk::cli {

namespace {

// What is left of a name to compare: no blanks, lower case.
std::string key(std::string_view name) {
    std::string out;
    for (unsigned char ch : name)
        if (!std::isspace(ch))
            out += char(std::tolower(ch));
    return out;
}

std::string collapseBlanks(std::string_view text) {
    std::string out;
    for (char ch : text)
        if (ch != ' ' || (!out.empty() && out.back() != ' '))
            out += ch;
    return out;
}

// The captions a puzzle is shown with: at start, then those of the language switch.
std::vector<std::string> captionsOf(int puzzle) {
    const PuzzleEntry& p = puzzleCatalogue[std::size_t(puzzle)];
    std::vector<std::string> captions{collapseBlanks(p.caption)};
    for (const TextRow& t : texts)
        if (t.target == TextTarget::Caption && std::string_view(t.component) == p.item)
            for (const char* caption : {t.english, t.french})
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

std::string captionOf(int puzzle) {
    return collapseBlanks(puzzleCatalogue[std::size_t(puzzle)].caption);
}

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
    std::string why = "no puzzle is called \"" + std::string(name) + "\"";
    if (found.size() > 1) {
        why = "\"" + std::string(name) + "\" could be ";
        for (std::size_t k = 0; k < found.size(); ++k)
            why += (k == 0 ? "" : k + 1 == found.size() ? " or " : ", ") + captionOf(found[k]);
    }
    throw solver::BadInput(why + "; the puzzles are: " + puzzleList());
}

} // namespace tesk::cli
