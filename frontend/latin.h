// Latin-script words to Ukrainian text: the third step of the line road.
#pragma once

#include <string>
#include <string_view>

namespace zv {

class EnglishDictionary;

// Words of two or more capitals are spelled, others looked up in the English
// dictionary and, when missing, transliterated.
std::string LatinToWords(std::string_view line, const EnglishDictionary& english);
// A lower-case word in Cyrillic letters, its first vowel marked "\".
std::string TransliterateLatin(std::string_view word);
// The names of a lower-case word's letters, each followed by a space.
std::string SpellLatin(std::string_view word);
// The rendering of the letters after an English apostrophe ("s" in "it's");
// an unknown suffix is returned as it is.
std::string_view RenderContraction(std::string_view suffix);

}  // namespace zv
