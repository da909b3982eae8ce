#include "lexicon/word_lists.h"

#include <cstdint>
#include <utility>

#include "frontend/char_classes.h"
#include "frontend/cp1251_literal.h"

namespace zv {
namespace {

// Line numbers, from 0; numbers from lines.size() on are padding.
using Index = std::vector<uint32_t>;

class LineOrder {
 public:
  explicit LineOrder(const std::vector<std::string>& lines) : lines_(lines) {}
  // Padding sorts after every line and ties with padding.
  bool Less(uint32_t a, uint32_t b) const {
    if (a >= lines_.size()) return false;
    if (b >= lines_.size()) return true;
    return lines_[a] < lines_[b];
  }

 private:
  const std::vector<std::string>& lines_;
};

// Merges the runs [s1, s1 + w) and [s1 + w, s1 + 2w) of source into target.
void MergeRuns(const Index& source, Index& target, size_t s1, size_t w, const LineOrder& order) {
  size_t i = s1;
  size_t j = s1 + w;
  const size_t firstEnd = s1 + w;
  const size_t secondEnd = s1 + 2 * w;
  size_t out = s1;
  while (i < firstEnd && j < secondEnd) target[out++] = order.Less(source[i], source[j]) ? source[i++] : source[j++];
  while (i < firstEnd) target[out++] = source[i++];
  while (j < secondEnd) target[out++] = source[j++];
}

void AppendLine(std::string& out, std::string_view line) {
  out += line;
  out += "\r\n";
}

}  // namespace

std::vector<std::string> WordListLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;  // the current line has more than carriage returns
  for (const char c : text) {
    if (c == kLF) {
      lines.push_back(std::move(line));
      line.clear();
      open = false;
    } else if (c != kCR) {
      line.push_back(c);
      open = true;
    }
  }
  if (open) lines.push_back(std::move(line));
  return lines;
}

SortedList SortWordList(std::string_view text) {
  const std::vector<std::string> lines = WordListLines(text);
  SortedList sorted;
  sorted.lines = lines.size();
  int m = 1;
  while ((size_t{1} << m) < sorted.lines) ++m;
  const size_t padded = size_t{1} << m;
  sorted.padded = padded;
  sorted.passes = m;

  const LineOrder order(lines);
  Index t0(padded);
  Index t1(padded);
  for (size_t i = 0; i < padded; ++i) t0[i] = static_cast<uint32_t>(i);
  for (size_t i = 0; i + 1 < padded; i += 2) {
    if (order.Less(t0[i + 1], t0[i])) std::swap(t0[i], t0[i + 1]);
  }
  // The two tables take turns as source and target.
  for (int t = 2; t <= m; ++t) {
    const Index& source = t % 2 == 0 ? t0 : t1;
    Index& target = t % 2 == 0 ? t1 : t0;
    const size_t w = size_t{1} << (t - 1);
    for (size_t s1 = 0; s1 < padded; s1 += 2 * w) MergeRuns(source, target, s1, w, order);
  }
  const Index& result = m % 2 == 1 ? t0 : t1;
  for (size_t i = 0; i < sorted.lines; ++i) AppendLine(sorted.text, lines[result[i]]);
  return sorted;
}

std::string SortCaption(const SortedList& sorted) {
  return "n0=" + std::to_string(sorted.lines) + " n=" + std::to_string(sorted.padded) +
         " m=" + std::to_string(sorted.passes);
}

DistinctList KeepDistinct(std::string_view text) {
  const std::vector<std::string> lines = WordListLines(text);
  DistinctList distinct;
  distinct.lines = lines.size();
  // The first line is written even for an empty list, as one empty line.
  const std::string_view first = lines.empty() ? std::string_view() : lines[0];
  AppendLine(distinct.text, first);
  distinct.kept = 1;
  size_t last = 0;
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i] == lines[last]) continue;
    AppendLine(distinct.text, lines[i]);
    ++distinct.kept;
    last = i;
  }
  return distinct;
}

std::string DistinctCaption(const DistinctList& distinct) {
  return std::string("Слів "_cp) + std::to_string(distinct.lines) + std::string(" Різних "_cp) +
         std::to_string(distinct.kept);
}

}  // namespace zv
