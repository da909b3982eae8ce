// Where each sound of a carrier lies, from espeak-ng's phoneme events.
#pragma once

#include <vector>

#include "tools/voicebuild/espeak_synth.h"

namespace zv::voicebuild {

struct SoundSpan {
  int begin = 0;  // first sample of the sound
  int end = 0;    // first sample of what follows it
  int burst = 0;  // a stop's first sample after its closure; begin for other sounds
};

// One span per code. Throws std::runtime_error when the events do not
// spell the codes: espeak-ng's rules changed a phoneme we asked for.
std::vector<SoundSpan> AlignEvents(const std::vector<int>& codes, const std::vector<PhonemeEvent>& events);

// espeak-ng reports a stop or affricate at its release, so its
// closure sits at the end of the sound before it. Moves the start of each
// such sound back to the silence where its closure begins.
void AttachClosures(const std::vector<int>& codes, const std::vector<float>& samples, std::vector<SoundSpan>& spans);

}  // namespace zv::voicebuild
