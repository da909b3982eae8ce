// Building one voice's sd2f, ip2f and lp2f.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/phonetic_codes.h"
#include "tools/voicebuild/carrier.h"
#include "tools/voicebuild/espeak_synth.h"

namespace zv::voicebuild {

struct VoiceProfile {
  char name;                // "1".."3": folder snf<name>
  SpeakerSettings speaker;
  bool segmented;           // units carry the speed headers (voice "1")
  // The concatenation speaks a vowel before a stop with the voice's (vowel,
  // pause) unit (voice "2"): that unit is the vowel going into т's closure.
  bool vowelPauseIsClosure;
  // Where the carriers put a pair's stressed vowel. Voice "3" keeps it at the
  // clause's end: its vowels inside a sentence are louder, which turns the
  // whole voice down and away from espeak-ng's spectrum.
  StressPlace stress;
};

// Гудко, Дзвінко and Співанка.
const std::array<VoiceProfile, 3>& VoiceProfiles();

struct VoiceFiles {
  std::string sound;  // sd2f
  std::array<int32_t, kPairCount> offsets{};
  std::array<int32_t, kPairCount> lengths{};
};

inline constexpr size_t kMaxSoundBytes = 2'000'004;

// Cuts every required unit of the voice. Throws when a carrier does not come
// out as asked or the sound data outgrows its limit.
VoiceFiles BuildVoice(Synthesizer& synth, const VoiceProfile& profile);

// An ip2f or lp2f table as its file holds it.
std::string TableBytes(const std::array<int32_t, kPairCount>& table);

// Writes <dataDir>/snf<name>/{sd2f,ip2f,lp2f}.
void WriteVoice(const std::filesystem::path& dataDir, char name, const VoiceFiles& files);

}  // namespace zv::voicebuild
