// The correction dictionary: the user's own stresses in skfs/skf, wif, wlf.
#pragma once

#include <cstdint>
#include <filesystem>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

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

  // Writes the three files, each under a temporary name renamed into place;
  // false when any of them could not be written (the old file stays whole).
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
  mutable std::shared_mutex mutex_;
  std::vector<char> heap_;
  size_t heapSize_ = 0;
  std::vector<int32_t> offsets_;
  std::vector<uint8_t> lengths_;
  bool changed_ = false;
};

}  // namespace zv
