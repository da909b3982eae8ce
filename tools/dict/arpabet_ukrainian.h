// An English pronunciation written in Ukrainian letters, as an English word
// sounds in a Ukrainian speaker's mouth, with "\" after the stressed vowel.
#pragma once

#include <string>

#include "tools/dict/cmudict.h"

namespace zv::dict {

// cp1251 text for the reading road; the word's spelling (lower case "a".."z")
// picks the Ukrainian vowel of reduced and "o"-like vowels (problem -> про\блем).
std::string PronounceInUkrainian(const CmuEntry& entry, std::string_view spelling);

}  // namespace zv::dict
