// Synthesis of phoneme strings with espeak-ng, with its phoneme events.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zv::voicebuild {

struct PhonemeEvent {
  std::string name;  // espeak-ng's phoneme name
  int sample = 0;    // where the phoneme starts in the samples
};

struct Utterance {
  std::vector<float> samples;  // -1..1
  int sampleRate = 0;
  std::vector<PhonemeEvent> events;
};

struct SpeakerSettings {
  std::string voice;  // espeak-ng voice name, e.g. "uk+f1"
  int pitch = 50;     // espeak-ng pitch parameter 0..100
  int rate = 175;     // words per minute
};

// espeak-ng keeps one global engine per process: one Synthesizer at a time.
class Synthesizer {
 public:
  Synthesizer();
  Synthesizer(const Synthesizer&) = delete;
  Synthesizer& operator=(const Synthesizer&) = delete;

  // Selects the speaker; the pitch range is set to zero (flat pitch).
  void Select(const SpeakerSettings& speaker);
  // Speaks one word written in espeak-ng phonemes (without the [[ ]]).
  Utterance Speak(std::string_view phonemes);

 private:
  int sampleRate_ = 0;
};

}  // namespace zv::voicebuild
