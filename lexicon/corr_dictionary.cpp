/*
 * Holds the user's corrections as a heap of records, each a word followed by one stress digit,
 * indexed by two tables: offsets_ into the heap and lengths_ of the records, with slot 0 of
 * offsets_ holding the entry count N. The tables stay in word order while new records go to the
 * heap's end, so lookups binary-search the tables rather than the heap. Lookups share the mutex;
 * load and add take it alone, and Valid, Compare and Locate expect the caller to hold it.
 */
#include "lexicon/corr_dictionary.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "frontend/char_classes.h"
#include "io/little_endian.h"
#include "io/read_file.h"
#include "io/write_file.h"

namespace zv {
namespace {

constexpr size_t kMaxRecordLength = 255;

// The new table bytes, followed by whatever the old file held beyond them.
std::string WithOldTail(std::string table, const std::string& old) {
  // Example: a 40-byte old wif under a 24-byte new table keeps old bytes 24..39 after it; a table
  // as long as the old file or longer drops the old bytes entirely.
  if (old.size() > table.size()) table.append(old, table.size());
  return table;
}

}  // namespace

std::string CleanWord(std::string_view text) {
  std::string word;
  word.reserve(text.size());
  for (char c : text) {
    if (const char mapped = kWordLetterTable[Byte(c)]) word.push_back(mapped);
  }
  return word;
}

CorrDictionary::CorrDictionary() : offsets_{0}, lengths_{0} {}

int CorrDictionary::LoadCorrDictionary(const std::filesystem::path& dataFolder) {
  const auto folder = dataFolder / "skfs";
  const auto read = [&](const char* name) { return ReadWholeFile(folder / name).value_or(std::string()); };
  return LoadFromBytes(read("skf"), read("wif"), read("wlf"));
}

int CorrDictionary::LoadFromBytes(std::string_view skf, std::string_view wif, std::string_view wlf) {
  std::unique_lock lock(mutex_);
  heap_.assign(skf.begin(), skf.begin() + static_cast<std::ptrdiff_t>(std::min(skf.size(), kHeapCapacity)));

  // N counts only the entries whose offset slot was read and fits the tables.
  const size_t slotsRead = std::min(wif.size() / 4, static_cast<size_t>(kMaxEntries) + 1);
  const int32_t declared = slotsRead > 0 ? static_cast<int32_t>(ReadLe32(wif.data())) : 0;
  // Example: a 20-byte wif holds 5 slots, so a declared count of 10 becomes 4 and a negative one
  // becomes 0; a wif under 4 bytes gives N = 0.
  const int n = std::clamp(declared, 0, std::max(static_cast<int>(slotsRead) - 1, 0));

  offsets_.resize(static_cast<size_t>(n) + 1);
  for (int k = 1; k <= n; ++k) offsets_[k] = static_cast<int32_t>(ReadLe32(wif.data() + 4 * k));
  // Slot 0 gets the clamped N, not the declared value, so a later save writes the corrected count.
  offsets_[0] = n;
  // A missing length is 0, which makes its entry absent.
  lengths_.assign(static_cast<size_t>(n) + 1, 0);
  std::copy_n(wlf.begin(), std::min(wlf.size(), lengths_.size()), lengths_.begin());

  // Kept so that a save writes back their bytes past the tables.
  oldWif_.assign(wif);
  oldWlf_.assign(wlf);
  changed_ = false;
  return n;
}

bool CorrDictionary::SaveCorrDictionary(const std::filesystem::path& dataFolder) const {
  std::shared_lock lock(mutex_);
  std::string wif;
  wif.reserve(offsets_.size() * 4);
  for (int32_t offset : offsets_) AppendLe32(wif, static_cast<uint32_t>(offset));
  std::string wlf(lengths_.begin(), lengths_.end());

  const std::array<NamedBytes, 3> files = {{
      {"skf", std::string(heap_.begin(), heap_.end())},
      {"wif", WithOldTail(std::move(wif), oldWif_)},
      {"wlf", WithOldTail(std::move(wlf), oldWlf_)},
  }};
  // The three files change together: a save that fails or is killed leaves
  // the old set or the new one, never a mix.
  std::error_code ec;
  std::filesystem::create_directories(dataFolder, ec);
  return ReplaceFolder(dataFolder / "skfs", files);
}

int CorrDictionary::Count() const {
  std::shared_lock lock(mutex_);
  return offsets_[0];
}

bool CorrDictionary::CorrChanged() const {
  std::shared_lock lock(mutex_);
  return changed_;
}

bool CorrDictionary::Valid(int k) const {
  const int64_t offset = offsets_[k];
  const int length = lengths_[k];
  // Summed in 64 bits so a large offset cannot overflow; the length counts the stress digit, so it
  // must be at least 1.
  return offset >= 0 && length >= 1 && offset + length <= static_cast<int64_t>(heap_.size());
}

int CorrDictionary::Compare(int k, std::string_view word) const {
  if (!Valid(k)) return -1;  // never matched; the search just moves past it
  const std::string_view entry(heap_.data() + offsets_[k], lengths_[k] - 1u);
  return entry.compare(word);
}

CorrLocation CorrDictionary::Locate(std::string_view word) const {
  const int n = offsets_[0];
  int lo = 1;
  int hi = n;
  if (n == 0) return {false, 0, lo, hi};
  for (;;) {
    // For N of 3 or more, mid always falls strictly between lo and hi, so entries 1 and N act as
    // bounds and are never compared. Example, N = 5 and a word between entries 3 and 4: mid 3 sets
    // lo to 3, mid 4 sets hi to 4, giving {false, 0, 3, 4}.
    const int mid = (lo + hi) / 2;
    const int order = Compare(mid, word);
    if (order == 0) return {true, mid, 0, 0};
    if (order > 0) {
      hi = mid;
    } else {
      lo = mid;
    }
    if (hi - lo <= 1) return {false, 0, lo, hi};
  }
}

CorrLocation CorrDictionary::CorrLocate(std::string_view word) const {
  std::shared_lock lock(mutex_);
  return Locate(word);
}

char CorrDictionary::CorrLookup(std::string_view word) const {
  std::shared_lock lock(mutex_);
  const CorrLocation where = Locate(word);
  if (!where.found) return kNotFound;
  return heap_[offsets_[where.k] + lengths_[where.k] - 1];
}

AddStatus CorrDictionary::AddFromSelection(std::string_view selectedText) {
  const std::string s = CleanWord(selectedText);
  // A mark right after a vowel names that vowel; the last mark decides.
  int n = 0;
  int vowels = 0;
  std::string w;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (InVowelSet(c)) ++vowels;
    // The mark is dropped and n becomes the count of vowels so far: a mark after the second vowel
    // gives 2, and no mark leaves 0.
    if ((c == '\'' || c == '\\') && i > 0 && InVowelSet(s[i - 1])) {
      n = vowels;
    } else {
      w.push_back(c);
    }
  }
  const char digit = static_cast<char>('0' + n);

  std::unique_lock lock(mutex_);
  const CorrLocation where = Locate(w);
  if (where.found) {
    heap_[offsets_[where.k] + lengths_[where.k] - 1] = digit;
    changed_ = true;
    return AddStatus::Changed;
  }
  // With fewer than two entries, or a word sorting before entry 1, lo and hi coincide and there is
  // no gap to insert into.
  if (where.hi != where.lo + 1) return AddStatus::NoBounds;
  const size_t recordLength = w.size() + 1;
  if (recordLength > kMaxRecordLength) return AddStatus::TooLong;
  if (heap_.size() + recordLength > kHeapCapacity || offsets_[0] >= kMaxEntries) return AddStatus::Full;

  const auto offset = static_cast<int32_t>(heap_.size());
  heap_.insert(heap_.end(), w.begin(), w.end());
  heap_.push_back(digit);
  // Only the tables are kept sorted: the offset and length go in at slot hi, shifting later slots
  // up while slot 0 stays put.
  offsets_.insert(offsets_.begin() + where.hi, offset);
  lengths_.insert(lengths_.begin() + where.hi, static_cast<uint8_t>(recordLength));
  offsets_[0] += 1;
  changed_ = true;
  return AddStatus::Inserted;
}

std::string CorrDictionary::ListText() const {
  std::shared_lock lock(mutex_);
  std::string text;
  for (int k = 1; k <= offsets_[0]; ++k) {
    if (!Valid(k)) continue;
    const std::string_view record(heap_.data() + offsets_[k], lengths_[k]);
    // The apostrophe goes after the n-th vowel, reversing AddFromSelection's reading of marks; a
    // digit of 0 writes none.
    const int n = Byte(record.back()) - '0';
    int vowels = 0;
    for (char c : record.substr(0, record.size() - 1)) {
      text.push_back(c);
      if (InVowelSet(c) && ++vowels == n) text.push_back('\'');
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace zv
