// The correction dictionary: the user's own stresses in skfs/skf, wif, wlf.
#pragma once

#include <cstdint>
#include <filesystem>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/not_found.h"

namespace zv {

// Lower-cases the stress-relevant letters and drops everything else.
std::string CleanWord(std::string_view text);

struct CorrLocation {
  bool found = false;
  int k = 0;   // entry number when found
  int lo = 0;  // neighbours when absent
  int hi = 0;
};

enum class AddStatus {
  Changed,    // an existing entry got the new stress digit
  Inserted,   // a new entry was inserted
  NoBounds,   // fewer than two entries: nothing changes
  Full,       // the heap or the tables are full: nothing changes
  TooLong,    // the word does not fit a record's length byte: nothing changes
};

class CorrDictionary {
 public:
  static constexpr size_t kHeapCapacity = 1'000'004;
  static constexpr int kMaxEntries = 100'000;

  CorrDictionary();

  // Reads skfs/skf, skfs/wif and skfs/wlf; returns N.
  int LoadCorrDictionary(const std::filesystem::path& dataFolder);
  // The same from the three files' bytes (tests, fuzzing).
  int LoadFromBytes(std::string_view skf, std::string_view wif, std::string_view wlf);

  // Writes the three files into skfs.new, which then trades places with skfs
  // at once; false when they could not be written (the old set stays whole).
  bool SaveCorrDictionary(const std::filesystem::path& dataFolder) const;

  int Count() const;
  bool CorrChanged() const;

  char CorrLookup(std::string_view word) const;
  CorrLocation CorrLocate(std::string_view word) const;

  // The add command's algorithm over the editor's selected text.
  AddStatus AddFromSelection(std::string_view selectedText);

  // The list command's text: one line per entry, bounds included, CR LF each.
  std::string ListText() const;

 private:
  // Entry k's record lies wholly inside the heap.
  bool Valid(int k) const;
  // Entry k's word against the given word: <0, 0, >0.
  int Compare(int k, std::string_view word) const;
  CorrLocation Locate(std::string_view word) const;

  mutable std::shared_mutex mutex_;
  std::vector<char> heap_;        // the heap size is heap_.size()
  std::vector<int32_t> offsets_;  // slots 0..N, slot 0 holds N
  std::vector<uint8_t> lengths_;  // slots 0..N
  // The tables' files as loaded: bytes past the slots in use are written back.
  std::string oldWif_;
  std::string oldWlf_;
  bool changed_ = false;
};

}  // namespace zv
