/*
 * Lists the code pairs a voice needs units for: both codes must have a sound class, and they may
 * not both be consonants.
 */
#include "tools/voicebuild/required_pairs.h"

#include "engine/phonetic_codes.h"

namespace zv::voicebuild {
namespace {

// The one code without a sound has no class.
bool CanBeProduced(int code) { return IsCode(code) && PhoneOf(code).classes != 0; }

}  // namespace

bool IsRequiredPair(int first, int second) {
  return CanBeProduced(first) && CanBeProduced(second) &&
         !(IsConsonantCode(first) && IsConsonantCode(second));
}

std::vector<std::pair<int, int>> RequiredPairs() {
  std::vector<std::pair<int, int>> pairs;
  // Pairs come out with the first code major, in code order.
  for (int first = kFirstCode; first <= kLastCode; ++first) {
    for (int second = kFirstCode; second <= kLastCode; ++second) {
      if (IsRequiredPair(first, second)) pairs.emplace_back(first, second);
    }
  }
  return pairs;
}

}  // namespace zv::voicebuild
