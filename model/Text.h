#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Outside text as the readers of boards see it: UTF-8 one character at a time, and the safe form
// of any bytes that a message repeats.
namespace tesk {

// One character of UTF-8 text. A byte that starts no well-formed sequence (a stray continuation
// byte, an overlong or cut-off sequence, a surrogate, a code point past U+10FFFF) is a character
// of its own, invalid, with `code` the byte's value.
struct Utf8Char {
    char32_t code = 0;
    std::size_t size = 1;
    bool valid = true;
};

// The character that starts at byte `at` of `text` (at < text.size()).
Utf8Char utf8At(std::string_view text, std::size_t at);

// Whether a message may show the character as it is: printable ASCII and the printable
// characters past it; not controls, not the invisible ones that reorder or hide text.
bool isShown(Utf8Char c);

// The text as a message shows it, one line safe for a terminal: what isShown() keeps stays as
// it is, a control byte reads \0, \t, \r, \n or \x1b, another hidden character \u200e, and a
// byte that is not UTF-8 \xff. The result holds only shown characters, so it passes through
// again unchanged.
std::string printable(std::string_view text);

// The text's first `most` characters (a UTF-8 character counts one), with "…" after them when
// there were more: what a message repeats of a value that may be huge.
std::string shortened(std::string_view text, std::size_t most = 60);

// Words of the messages about boards: "1 free cell", "7 free cells".
std::string counted(std::size_t n, const std::string& what);
// A letter's name with its article, "an" where it is said with a vowel first: "an F", "an X",
// but "a U".
std::string withArticle(char letter);

} // namespace tesk
