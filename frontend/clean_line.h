// Reduces a line to the alphabet of stress assignment and transcription.
#pragma once

#include <string>
#include <string_view>

namespace zv {

std::string CleanLine(std::string_view line);

}  // namespace zv
