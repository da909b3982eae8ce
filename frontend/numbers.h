// Runs of digits to Ukrainian number words, nominative case.
#pragma once

#include <string>
#include <string_view>

namespace zv {

// Replaces every run of digits with one space and the run's words.
std::string NumbersToWords(std::string_view line);

// The words of one run of digits ("нуль", "багато" for more than 30 digits).
std::string NumberToWords(std::string_view run);

// The words of one group of one to three digits at the given scale index
// (0 units, 1 thousands, 2..9 millions to octillions).
std::string GroupToWords(std::string_view group, int scale);

}  // namespace zv
