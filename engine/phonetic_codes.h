// The 42 phonetic codes 210..251 and their classes.
#pragma once

#include <cstdint>

namespace zv {

inline constexpr int kFirstCode = 210;
inline constexpr int kLastCode = 251;
inline constexpr int kCodeCount = 42;
inline constexpr int kPauseCode = 250;
inline constexpr int kPairCount = kCodeCount * kCodeCount;

constexpr bool IsCode(int c) { return c >= kFirstCode && c <= kLastCode; }
constexpr bool IsStressedVowelCode(int c) { return c >= 210 && c <= 215; }
constexpr bool IsVowelCode(int c) {
  return IsStressedVowelCode(c) || c == 224 || c == 229 || c == 232 || c == 238 || c == 243 ||
         c == 249;
}
constexpr bool IsConsonantCode(int c) {
  return (c >= 216 && c <= 248) && !IsVowelCode(c);
}
// Voiceless stops and affricates: ть ць к п т ц ч.
constexpr bool IsStopCode(int c) {
  return c == 222 || c == 223 || c == 234 || c == 239 || c == 242 || c == 246 || c == 247;
}

// Entry of the pair in the 42 x 42 unit tables.
constexpr int PairIndex(int first, int second) {
  return (first - kFirstCode) * kCodeCount + (second - kFirstCode);
}

}  // namespace zv
