// Grapheme-to-phoneme transcription of a stress-marked spoken line.
#pragma once

#include <string>
#include <string_view>

namespace zv {

// The code string of a spoken line: bytes 210..250, pause code at both ends.
std::string Transcribe(std::string_view line);

}  // namespace zv
