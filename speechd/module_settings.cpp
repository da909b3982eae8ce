/*
 * Maps speech-dispatcher's SET lines onto ModuleSettings. The rate becomes a speed, the voice type
 * or voice name becomes one of three voice characters, and language, punctuation and spelling
 * modes go into their own fields. ApplySetting checks each line and changes a field only when the
 * value is valid. voice() then picks the voice by pitch first and by voice type second.
 */
#include "speechd/module_settings.h"

#include <charconv>
#include <cmath>

#include "engine/voice_names.h"
#include "frontend/unicode_cp1251.h"

namespace zv::sd {
namespace {

// Accepts one leading plus, which from_chars rejects, and fails on any trailing character: "+40"
// gives 40, while "40x" fails.
bool ParseInt(std::string_view text, int& value) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// Voice types onto our three voices: the low male voice, the higher one,
// and the Klatt voice for the second and third of a kind.
struct VoiceType {
  std::string_view name;
  char voice;
};
constexpr VoiceType kVoiceTypes[] = {
    {"male1", '1'},   {"male2", '3'},      {"male3", '3'},        {"female1", '2'},
    {"female2", '2'}, {"female3", '3'},    {"child_male", '2'},   {"child_female", '2'},
};

// A pitch this far from the middle picks the high or the low voice.
constexpr int kPitchForVoice = 50;

}  // namespace

// Example: pitch 60 gives '2', pitch -50 gives '1', and pitch 30 keeps the voice type's choice.
char ModuleSettings::voice() const {
  if (pitch >= kPitchForVoice) return '2';
  if (pitch <= -kPitchForVoice) return '1';
  return typeVoice;
}

// Rounds rate/25 to the nearest integer, so the speed moves at most 4 either way: rate 100 adds 4,
// and rate -37 gives -1.48, which rounds to -1.
int SpeedOfRate(int rate) {
  return kSpeedAtStart + static_cast<int>(std::lround(rate / 25.0));
}

bool ApplySetting(ModuleSettings& settings, std::string_view line) {
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos || eq == 0) return false;
  const std::string_view name = line.substr(0, eq);
  const std::string_view value = line.substr(eq + 1);
  // "NULL" is checked before the name, so it is accepted under any name, even an unknown one.
  if (value == "NULL") return true;
  if (name == "rate" || name == "pitch" || name == "pitch_range" || name == "volume") {
    int number = 0;
    // All four numeric names share the -100..100 range check; a bad number returns false before
    // any field is touched.
    if (!ParseInt(value, number) || number < -100 || number > 100) return false;
    if (name == "rate") settings.speed = SpeedOfRate(number);
    if (name == "pitch") settings.pitch = number;
    return true;
  }
  if (name == "voice_type" || name == "voice") {
    for (const VoiceType& type : kVoiceTypes) {
      if (value == type.name) {
        settings.typeVoice = type.voice;
        return true;
      }
    }
    return false;
  }
  if (name == "synthesis_voice") {
    // The value is converted to cp1251 to compare with VoiceName; a one-character value '1' to '3'
    // also picks that voice.
    const std::string cp = Utf8ToCp1251(value);
    for (char v = '1'; v <= '3'; ++v) {
      if (cp == VoiceName(v) || (cp.size() == 1 && cp[0] == v)) settings.typeVoice = v;
    }
    return true;  // a voice we do not have leaves ours
  }
  if (name == "language") {
    settings.language = value;
    return true;
  }
  if (name == "punctuation_mode") {
    if (value != "none" && value != "some" && value != "most" && value != "all") return false;
    settings.spelling.punctuationNamed = value == "all";
    return true;
  }
  if (name == "spelling_mode") {
    if (value != "on" && value != "off") return false;
    settings.spelling.spelled = value == "on";
    return true;
  }
  // Names not handled above are accepted and change nothing.
  return true;
}

}  // namespace zv::sd
