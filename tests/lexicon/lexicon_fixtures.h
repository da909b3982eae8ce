// Small dictionaries built in memory for the lexicon tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "lexicon/main_dictionary.h"
#include "tests/support/text.h"

namespace zv::test {

struct DictWord {
  std::string utf8;
  char code;
};

// The stored byte of a dictionary character: its alphabet code, or itself.
inline char DictByte(char c, bool coded) {
  const auto* at = std::find(DictAlphabet.begin(), DictAlphabet.end(), c);
  if (coded && at != DictAlphabet.end()) return static_cast<char>(at - DictAlphabet.begin());
  return c;
}

// One BSNbn entry; the stress code is stored coded whenever the alphabet has it.
inline std::string DictEntry(const std::string& cp1251, char code, bool coded) {
  std::string bytes;
  for (char c : cp1251) bytes.push_back(DictByte(c, coded));
  bytes.push_back(code >= 'A' && code <= 'P' ? code : DictByte(code, true));
  return bytes;
}

// BSNbn bytes of the words, sorted in cp1251 order; every other entry coded.
inline std::string DictBytes(std::vector<DictWord> words) {
  for (auto& w : words) w.utf8 = Cp(w.utf8);
  std::sort(words.begin(), words.end(), [](const DictWord& a, const DictWord& b) { return a.utf8 < b.utf8; });
  std::string bytes;
  bool coded = true;
  for (const auto& w : words) {
    bytes += DictEntry(w.utf8, w.code, coded);
    coded = !coded;
  }
  return bytes;
}

struct CorrFiles {
  std::string skf, wif, wlf;
};

inline void AppendInt32(std::string& out, int32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF));
}

// The three files of a correction dictionary whose entries are given in
// entry order (UTF-8 word, digit); the heap holds the records last to first.
inline CorrFiles CorrFilesFor(const std::vector<std::pair<std::string, char>>& entries) {
  CorrFiles files;
  std::vector<int32_t> offsets(entries.size());
  for (size_t i = entries.size(); i-- > 0;) {
    offsets[i] = static_cast<int32_t>(files.skf.size());
    files.skf += Cp(entries[i].first) + entries[i].second;
  }
  AppendInt32(files.wif, static_cast<int32_t>(entries.size()));
  files.wlf.push_back('\0');
  for (size_t i = 0; i < entries.size(); ++i) {
    AppendInt32(files.wif, offsets[i]);
    files.wlf.push_back(static_cast<char>(Cp(entries[i].first).size() + 1));
  }
  return files;
}

}  // namespace zv::test
