// Initials and the six symbols to words: the first step of the line road.
#pragma once

#include <string>
#include <string_view>

namespace zv {

std::string SymbolsToWords(std::string_view line);

}  // namespace zv
