// Word lists, one word per line: sorting in byte order and keeping one of
// each run of equal neighbours. Lists of any length are handled whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// The lines of a list: cut at line feeds, carriage returns dropped wherever
// they stand. Text after the last line feed is a line of its own unless
// nothing but carriage returns is left there.
std::vector<std::string> WordListLines(std::string_view text);

struct SortedList {
  std::string text;   // the lines in ascending byte order, each with CR LF
  size_t lines = 0;   // c
  size_t padded = 0;  // P = 2^m, the index filled up with filler slots
  int passes = 0;     // m
};

// A bottom-up merge sort over an index padded to a power of two. The padding
// slots sort after every real line, so none of them can take a line's place.
SortedList SortWordList(std::string_view text);

// "n0=" c " n=" P " m=" m.
std::string SortCaption(const SortedList& sorted);

struct DistinctList {
  std::string text;  // the first line, then every line unlike the one kept before it
  size_t lines = 0;
  size_t kept = 0;
};

DistinctList KeepDistinct(std::string_view text);

// "Слів " n " Різних " kept, in cp1251.
std::string DistinctCaption(const DistinctList& distinct);

}  // namespace zv
