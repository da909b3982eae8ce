// Carrier utterances: the two sounds of a pair side by side in a neutral word.
#pragma once

#include <string>
#include <vector>

namespace zv::voicebuild {

struct Carrier {
  std::vector<int> codes;  // every sound of the word, as phonetic codes
  size_t first = 0;        // index of the pair's first code in codes
  std::string phonemes;    // the word in espeak-ng's phoneme notation
};

// The carrier of a pair; the pause code has no entry in codes. Beside a
// vowel it stands for the word's start (as first) or end (as second);
// beside a consonant, for another consonant of a cluster. Every word
// carries one stress: the pair's own stressed vowel, or a stressed "та"
// beside the pair when it has none. Not for the pair of two pauses.
//
// espeak-ng draws out the last stress of a clause: as the word's only
// stress a vowel comes out about 1.6 times as long as inside a sentence,
// and softer. With kMidClause a stressed "та" follows a pair whose stressed
// vowel is not at the word's end, so that the vowel sounds as in running
// speech.
enum class StressPlace { kClauseEnd, kMidClause };
Carrier CarrierFor(int first, int second, StressPlace stress = StressPlace::kClauseEnd);

}  // namespace zv::voicebuild
