#pragma once

#include <cstddef>

namespace tesk {

// The languages the game speaks, in the order of the text table's columns. A further language
// is one more value here, one more column of the text table and its row in the language list
// (texts/Texts.h).
enum class Language : unsigned char { English, French, Count };

inline constexpr std::size_t languageCount = std::size_t(Language::Count);

// The language every run starts in.
inline constexpr Language firstLanguage = Language::English;

} // namespace tesk
