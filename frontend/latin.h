// Latin-script words to Ukrainian text: the third step of the line road.
#pragma once

#include <string>
#include <string_view>

namespace zv {

class EnglishDictionary;

std::string LatinToWords(std::string_view line, const EnglishDictionary& english);
std::string TransliterateLatin(std::string_view word);
std::string SpellLatin(std::string_view word);

}  // namespace zv
