#pragma once

#include <cstddef>
#include <iterator>

namespace tesk {

// The languages the game speaks, in the order of the text table's columns; a further language
// is one more value here, one more column there and its row in the language list.
enum class Language : unsigned char { English, French };

// The language every run starts in.
inline constexpr Language firstLanguage = Language::English;

struct LanguageRow {
    Language language;
    // The menu item that switches to it.
    const char* item;
};

inline constexpr LanguageRow languages[] = {
    {Language::English, "Anglais1"},
    {Language::French, "Franais1"},
};

inline constexpr std::size_t languageCount = std::size(languages);

} // namespace tesk
