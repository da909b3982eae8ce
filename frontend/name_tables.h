// Spoken names of initials and of characters.
#pragma once

#include <string_view>

namespace zv {

// Name of an upper-case letter standing as an initial ("бе\"), or empty.
std::string_view InitialName(char letter);

// Name of a character code 32..255 with its stress as an upper-case vowel
// ("кОма"), or empty for codes without a name and codes below 32.
std::string_view CharacterName(unsigned char code);

}  // namespace zv
