// Cuts one fuzz input into the pieces an entry needs.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zv::fuzz {

// Pieces are separated by this line, so seeds stay readable text.
inline constexpr std::string_view kPartBreak = "\n====\n";

// The input cut at its first count - 1 breaks; missing pieces are empty.
inline std::vector<std::string_view> InputParts(std::string_view input, size_t count) {
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < count) {
    const size_t at = input.find(kPartBreak);
    if (at == std::string_view::npos) break;
    parts.push_back(input.substr(0, at));
    input.remove_prefix(at + kPartBreak.size());
  }
  parts.push_back(input);
  parts.resize(count);
  return parts;
}

// The lines of a piece, LF or CR LF.
inline std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t at = text.find('\n');
    std::string_view line = text.substr(0, at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + 1);
  }
  return lines;
}

// Stops the run the way a sanitizer would, for a result that must not happen.
inline void Require(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace zv::fuzz
