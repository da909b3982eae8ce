#include "tools/voicebuild/carrier.h"

#include <stdexcept>

#include "engine/phonetic_codes.h"
#include "tools/voicebuild/phoneme_table.h"

namespace zv::voicebuild {
namespace {

constexpr int kA = 224;         // unstressed а
constexpr int kStressedA = 210;
constexpr int kP = 239;
constexpr int kT = 242;

}  // namespace

Carrier CarrierFor(int first, int second) {
  if (first == kPauseCode && second == kPauseCode) throw std::invalid_argument("pause pair has no carrier");
  const bool stressed = IsStressedVowelCode(first) || IsStressedVowelCode(second);
  Carrier c;
  if (first != kPauseCode) {
    // Away from the pair, so that its stress does not colour the pair.
    if (!stressed) c.codes.insert(c.codes.end(), {kT, kStressedA, kP});
    c.codes.push_back(IsVowelCode(first) ? kT : kA);
  }
  c.first = c.codes.size();
  if (first != kPauseCode) c.codes.push_back(first);
  if (second != kPauseCode) c.codes.push_back(second);
  if (second != kPauseCode) {
    // At the word's start the stress goes after the pair instead.
    const int vowel = (first == kPauseCode && !stressed) ? kStressedA : kA;
    if (IsVowelCode(second)) {
      c.codes.insert(c.codes.end(), {kT, vowel});
    } else {
      c.codes.insert(c.codes.end(), {vowel, kT});
    }
  }
  for (int code : c.codes) c.phonemes += PhonemeOf(code).input;
  return c;
}

}  // namespace zv::voicebuild
