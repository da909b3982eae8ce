#include "lexicon/main_dictionary.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "frontend/huge_pages.h"
#include "io/read_file.h"

namespace zv {
namespace {

constexpr bool IsStressByte(uint8_t b) { return b >= 0x26 && b <= 0x50; }

// Calls found(p) for every stress byte at p in [from, size), in order, while
// found returns true. The image is 18 MB: it goes sixteen bytes at a time
// where the processor can.
template <class Found>
void ForEachStressByte(const uint8_t* image, size_t from, size_t size, Found found) {
  size_t p = from;
#if defined(__SSE2__)
  // As signed bytes, stress bytes are 0x26..0x50 and bytes from 0x80 on are negative.
  const __m128i below = _mm_set1_epi8(0x25);
  const __m128i above = _mm_set1_epi8(0x51);
  for (; p + 16 <= size; p += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(image + p));
    const __m128i stress = _mm_and_si128(_mm_cmpgt_epi8(bytes, below), _mm_cmplt_epi8(bytes, above));
    for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(stress)); mask != 0; mask &= mask - 1) {
      if (!found(p + static_cast<size_t>(std::countr_zero(mask)))) return;
    }
  }
#endif
  for (; p < size; ++p) {
    if (IsStressByte(image[p]) && !found(p)) return;
  }
}

// Every byte's expansion. 0x39..0x40 never occur in a sound file; read as
// "8" they make their entry behave as an absent word.
constexpr std::array<uint8_t, 256> MakeExpansion() {
  std::array<uint8_t, 256> table{};
  for (int b = 0; b < 256; ++b) {
    if (b < static_cast<int>(DictAlphabet.size())) {
      table[b] = static_cast<uint8_t>(DictAlphabet[b]);
    } else if (b <= 0x40) {
      table[b] = '8';
    } else {
      table[b] = static_cast<uint8_t>(b);
    }
  }
  return table;
}
constexpr std::array<uint8_t, 256> kExpansion = MakeExpansion();

}  // namespace

std::optional<PairCode> DecodePairCode(char code) {
  if (code < 'B' || code > 'O') return std::nullopt;
  const int x = code - 60;
  int g = x % 4;
  if (g == 0) g = 4;
  return PairCode{(x - g) / 4, g};
}

int MainDictionary::LoadMainDictionary(const std::filesystem::path& dataFolder) {
  image_.reset();
  // A file beyond the image keeps the complete entries of its first part.
  const auto read = ReadFileInto(dataFolder / "BSNbn", kImageCapacity, [&](size_t wanted) {
    image_ = std::make_unique_for_overwrite<uint8_t[]>(wanted);
    PreferHugePages(image_.get(), wanted);
    return std::span<uint8_t>(image_.get(), wanted);
  });
  size_ = read.value_or(0);
  std::error_code ec;
  cut_ = read && std::filesystem::file_size(dataFolder / "BSNbn", ec) > kImageCapacity && !ec;
  Index();
  return count_;
}

int MainDictionary::LoadFromBytes(std::string_view bytes) {
  size_ = std::min(bytes.size(), kImageCapacity);
  cut_ = bytes.size() > kImageCapacity;
  image_ = std::make_unique_for_overwrite<uint8_t[]>(size_);
  std::copy_n(reinterpret_cast<const uint8_t*>(bytes.data()), size_, image_.get());
  Index();
  return count_;
}

void MainDictionary::Index() {
  // One pass; the table's room beyond the entries found is never touched.
  // The byte at offset 0 always belongs to the first entry's word.
  slots_.clear();
  slots_.shrink_to_fit();
  slots_.reserve(std::min(size_ + 2, static_cast<size_t>(kSlotCount)));
  PreferHugePages(slots_.data(), slots_.capacity() * sizeof(int32_t));
  slots_.assign(2, 0);
  ForEachStressByte(image_.get(), 1, size_, [&](size_t p) {
    if (slots_.size() == static_cast<size_t>(kSlotCount)) return false;
    slots_.push_back(static_cast<int32_t>(p + 1));
    return true;
  });
  count_ = static_cast<int>(slots_.size()) - 2;
}

std::string MainDictionary::MainEntry(int k) const {
  if (k < 1 || k > count_) return {};
  std::string text;
  text.reserve(static_cast<size_t>(slots_[k + 1] - slots_[k]));
  for (int32_t p = slots_[k]; p < slots_[k + 1]; ++p) text.push_back(static_cast<char>(kExpansion[image_[p]]));
  return text;
}

char MainDictionary::MainLookup(std::string_view word) const {
  if (count_ < 2) return kNotFound;
  const uint8_t* image = image_.get();
  const auto* w = reinterpret_cast<const uint8_t*>(word.data());
  int lo = 1;
  int hi = count_ - 1;
  for (;;) {
    const int mid = (lo + hi) / 2;
    const uint8_t* entry = image + slots_[mid];
    const size_t length = static_cast<size_t>(slots_[mid + 1] - slots_[mid]) - 1;  // without the stress byte
    const size_t common = std::min(length, word.size());
    int order = 0;  // entry against word
    for (size_t i = 0; i < common && order == 0; ++i) order = int{kExpansion[entry[i]]} - int{w[i]};
    if (order == 0) {
      if (length == word.size()) return static_cast<char>(kExpansion[entry[length]]);
      order = length < word.size() ? -1 : 1;
    }
    if (order > 0) {
      hi = mid;
    } else {
      lo = mid;
    }
    if (hi - lo <= 1) return kNotFound;
  }
}

}  // namespace zv
