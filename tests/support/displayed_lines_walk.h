// The displayed-line answers from a walk over every line: the reference that
// the window's kept counts are checked against.
#pragma once

#include <algorithm>
#include <vector>

#include "shell/editor_lines.h"

namespace zv {

// The number of lines; an empty last line, after a final break, is not one.
inline int CountedLines(const std::vector<DisplayedLine>& lines) {
  const auto n = static_cast<int>(lines.size());
  return n > 0 && lines.back().length == 0 ? n - 1 : n;
}

// The line, counted from 1, that holds the document position.
inline int LineOfPosition(const std::vector<DisplayedLine>& lines, int position) {
  const auto after = std::upper_bound(lines.begin(), lines.end(), position,
                                      [](int p, const DisplayedLine& line) { return p < line.start; });
  return std::max(1, static_cast<int>(after - lines.begin()));
}

}  // namespace zv
