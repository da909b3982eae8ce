#include "lexicon/main_dictionary.h"

#include <algorithm>
#include <fstream>

namespace zv {
namespace {

constexpr bool IsStressByte(uint8_t b) { return b >= 0x26 && b <= 0x50; }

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
  size_ = 0;
  std::ifstream in(dataFolder / "BSNbn", std::ios::binary);
  if (in) {
    in.seekg(0, std::ios::end);
    const std::streamoff fileSize = in.tellg();
    in.seekg(0, std::ios::beg);
    if (fileSize > 0) {
      // A file beyond the image keeps the complete entries of its first part.
      const size_t wanted = std::min(static_cast<size_t>(fileSize), kImageCapacity);
      image_ = std::make_unique_for_overwrite<uint8_t[]>(wanted);
      in.read(reinterpret_cast<char*>(image_.get()), static_cast<std::streamsize>(wanted));
      size_ = static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0));
    }
  }
  Index();
  return count_;
}

int MainDictionary::LoadFromBytes(std::string_view bytes) {
  size_ = std::min(bytes.size(), kImageCapacity);
  image_ = std::make_unique_for_overwrite<uint8_t[]>(size_);
  std::copy_n(reinterpret_cast<const uint8_t*>(bytes.data()), size_, image_.get());
  Index();
  return count_;
}

void MainDictionary::Index() {
  const uint8_t* image = image_.get();
  // Counting first lets the table take exactly the slots the file needs.
  size_t stresses = size_ > 1 ? static_cast<size_t>(std::count_if(image + 1, image + size_, IsStressByte)) : 0;
  const size_t entries = std::min(stresses, static_cast<size_t>(kSlotCount - 2));

  slots_.assign(entries + 2, 0);
  // The byte at offset 0 always belongs to the first entry's word.
  size_t k = 1;
  for (size_t p = 1; k <= entries; ++p) {
    if (IsStressByte(image[p])) slots_[++k] = static_cast<int32_t>(p + 1);
  }
  count_ = static_cast<int>(entries);
}

std::string MainDictionary::MainEntry(int k) const {
  if (k < 1 || k > count_) return {};
  std::string text;
  text.reserve(static_cast<size_t>(slots_[k + 1] - slots_[k]));
  for (int32_t p = slots_[k]; p < slots_[k + 1]; ++p) text.push_back(static_cast<char>(kExpansion[image_[p]]));
  return text;
}

char MainDictionary::MainLookup(std::string_view word) const {
  if (count_ < 2) return '8';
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
    if (hi - lo <= 1) return '8';
  }
}

}  // namespace zv
