#include "tools/voicebuild/carrier.h"

#include <stdexcept>

#include "engine/phonetic_codes.h"
#include "tools/voicebuild/phoneme_table.h"

namespace zv::voicebuild {
namespace {

constexpr int kA = 224;         // unstressed а
constexpr int kStressedA = 210;
constexpr int kB = 225;
constexpr int kL = 235;
constexpr int kD = 228;
constexpr int kZ = 231;
constexpr int kP = 239;
constexpr int kS = 241;
constexpr int kT = 242;
constexpr int kF = 244;

bool IsVoicedStop(int code) { return HasClosure(code) && !IsStopCode(code); }

// The transcription puts a pause between two consonants, so the units of a
// consonant and a pause make clusters: they are cut from a cluster, where
// the consonant sounds as it does there. The neighbour in the carrier marks
// the consonant's edge (a stop's closure, a fricative's noise), agrees with
// it in voicing (espeak-ng would change the consonant otherwise), and never
// reads together with it as one phoneme (т с would be ц).
int Follower(int consonant) {
  if (IsStopCode(consonant)) return kF;
  if (IsVoicedStop(consonant)) return kL;  // the shortest voice bar before it
  return PhonemeOf(consonant).voiced ? kD : kT;
}
// Before a stop, с: the silence after it is the stop's closure, as long as
// espeak-ng makes it in a cluster.
int Leader(int consonant) {
  if (IsStopCode(consonant)) return kS;
  if (IsVoicedStop(consonant)) return kZ;
  return PhonemeOf(consonant).voiced ? kB : kP;
}

}  // namespace

Carrier CarrierFor(int first, int second, StressPlace stress) {
  if (first == kPauseCode && second == kPauseCode) throw std::invalid_argument("pause pair has no carrier");
  const bool stressed = IsStressedVowelCode(first) || IsStressedVowelCode(second);
  Carrier c;
  if (first != kPauseCode) {
    // Away from the pair, so that its stress does not colour the pair.
    if (!stressed) c.codes.insert(c.codes.end(), {kT, kStressedA, kP});
    c.codes.push_back(IsVowelCode(first) ? kT : kA);
  } else if (IsConsonantCode(second)) {
    // The stress goes before the cluster: espeak-ng lengthens a closure
    // before a stressed vowel.
    c.codes.insert(c.codes.end(), {kT, kStressedA, Leader(second)});
  }
  c.first = c.codes.size();
  if (first != kPauseCode) c.codes.push_back(first);
  if (second != kPauseCode) c.codes.push_back(second);
  if (second != kPauseCode) {
    // At the word's start the stress goes after the pair instead.
    const int vowel = (first == kPauseCode && !stressed && !IsConsonantCode(second)) ? kStressedA : kA;
    if (IsVowelCode(second)) {
      c.codes.insert(c.codes.end(), {kT, vowel});
    } else {
      c.codes.insert(c.codes.end(), {vowel, kT});
    }
  } else if (IsConsonantCode(first)) {
    c.codes.insert(c.codes.end(), {Follower(first), kA});
  }
  if (stress == StressPlace::kMidClause && stressed && second != kPauseCode) {
    if (IsVowelCode(c.codes.back())) c.codes.push_back(kT);
    c.codes.push_back(kStressedA);
  }
  for (size_t k = 0; k < c.codes.size(); ++k) {
    c.phonemes += PhonemeInContext(c.codes[k], k > 0 ? c.codes[k - 1] : 0, k + 1 < c.codes.size() ? c.codes[k + 1] : 0);
  }
  return c;
}

}  // namespace zv::voicebuild
