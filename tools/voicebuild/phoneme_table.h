// How each phonetic code is spoken by espeak-ng's Ukrainian voice.
#pragma once

#include <string>
#include <string_view>

namespace zv::voicebuild {

struct EspeakPhoneme {
  // Written into the carrier, stress mark included ("'A").
  std::string_view input;
  // The phoneme event espeak-ng reports for it, and another name its rules may
  // give it in some contexts (unstressed a after a soft consonant becomes "ja").
  std::string_view event;
  std::string_view eventAlt;
  // Periodic sound: cut into pitch periods for the speed rebuild.
  bool voiced;
};

// How a code is written between two others (0: none) so that espeak-ng
// speaks it as Ukrainian does: і after ж stays [i] (espeak-ng's Russian
// rules make it [ɨ] after a hard ж), and е before an unstressed vowel keeps
// its colour (a secondary stress on that vowel stops espeak-ng reducing е).
std::string PhonemeInContext(int code, int previous, int next);

// The phoneme of a code 210..249; the pause and 251 have none.
const EspeakPhoneme& PhonemeOf(int code);
bool HasPhoneme(int code);
// Stops and affricates, voiced or not: espeak-ng reports them at their
// release, after a closure of silence.
bool HasClosure(int code);

}  // namespace zv::voicebuild
