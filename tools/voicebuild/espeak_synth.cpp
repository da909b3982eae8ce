/*
 * Wraps espeak-ng's synchronous synthesis so that one call returns a word's samples and its
 * phoneme events. The constructor initialises the engine once per process and registers Collect as
 * its callback. Speak points the file-level current at its own Utterance for the length of
 * espeak_Synth, during which Collect appends events and samples to it, and clears it afterwards.
 */
#include "tools/voicebuild/espeak_synth.h"

#include <espeak-ng/speak_lib.h>

#include <cstring>
#include <stdexcept>

namespace zv::voicebuild {
namespace {

// The utterance being spoken; the engine calls back on the speaking thread.
Utterance* current = nullptr;

int Collect(short* wav, int count, espeak_EVENT* events) {
  if (current == nullptr) return 0;
  for (espeak_EVENT* e = events; e != nullptr && e->type != espeakEVENT_LIST_TERMINATED; ++e) {
    if (e->type == espeakEVENT_PHONEME) {
      // id.string is a fixed-size field that need not end in a terminator, so strnlen bounds the
      // copy.
      const size_t len = strnlen(e->id.string, sizeof e->id.string);
      current->events.push_back({std::string(e->id.string, len), e->sample});
    }
  }
  // The 16-bit samples are divided by 32768 to fall in -1..1.
  for (int i = 0; wav != nullptr && i < count; ++i) current->samples.push_back(static_cast<float>(wav[i]) / 32768.0f);
  return 0;
}

void Check(espeak_ERROR status, const char* what) {
  if (status != EE_OK) throw std::runtime_error(std::string("espeak-ng: ") + what + " failed");
}

}  // namespace

Synthesizer::Synthesizer() {
  // espeak-ng hangs when initialised again after espeak_Terminate, so the
  // engine is set up once and lives as long as the process.
  static const int rate = [] {
    const int r = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_PHONEME_EVENTS);
    if (r > 0) espeak_SetSynthCallback(Collect);
    return r;
  }();
  // After a failed initialisation the static keeps the failed rate, so each later construction
  // throws without trying again.
  if (rate <= 0) throw std::runtime_error("espeak-ng: cannot initialise");
  sampleRate_ = rate;
}

void Synthesizer::Select(const SpeakerSettings& speaker) {
  Check(espeak_SetVoiceByName(speaker.voice.c_str()), "voice");
  Check(espeak_SetParameter(espeakRATE, speaker.rate, 0), "rate");
  Check(espeak_SetParameter(espeakPITCH, speaker.pitch, 0), "pitch");
  Check(espeak_SetParameter(espeakRANGE, 0, 0), "pitch range");
}

Utterance Synthesizer::Speak(std::string_view phonemes) {
  // With espeakPHONEMES the [[ ]] make espeak-ng read the text as phoneme names; the size passed
  // counts the terminator.
  const std::string text = "[[" + std::string(phonemes) + "]]";
  Utterance out;
  out.sampleRate = sampleRate_;
  current = &out;
  const espeak_ERROR status =
      espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakPHONEMES, nullptr, nullptr);
  // current is cleared before Check can throw, so Collect never writes into out after Speak
  // returns.
  current = nullptr;
  Check(status, "synthesis");
  return out;
}

}  // namespace zv::voicebuild
