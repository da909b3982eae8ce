// The stress list compiled into the main stress dictionary BSNbn, and back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "lexicon/main_dictionary.h"

namespace zv::dict {

struct CompileCounts {
  int forms = 0;            // real entries written (bounds not counted)
  int duplicates = 0;       // lines whose form was already listed, merged
  int unrepresentable = 0;  // skipped: a character the dictionary cannot hold
  int unmarked = 0;         // skipped: several vowels and no stress mark
  int noCode = 0;           // skipped: no stress code says the stress
};

struct CompileResult {
  std::string bytes;  // the file's bytes; empty when error is set
  CompileCounts counts;
  std::string error;  // "line N: ..." or a capacity that would be exceeded
};

// What the program can load: the image's bytes and the offset table's entries.
struct Capacity {
  size_t bytes = MainDictionary::kImageCapacity;
  size_t entries = MainDictionary::kSlotCount - 2;  // slot count+1 must exist
};

// The dictionary holds the sorted forms between three bound entries: one
// before them all and two after, since the search never returns those.
CompileResult CompileStressList(std::string_view listText, Capacity capacity = {});

struct DumpResult {
  std::string text;    // UTF-8 stress list, one entry a line
  int unlisted = 0;    // entries the list cannot state, written as comments
};

// Every entry but the first and the last two (the search bounds).
DumpResult DumpMainDictionary(std::string_view bytes);

}  // namespace zv::dict
