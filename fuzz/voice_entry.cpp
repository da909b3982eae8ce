#include <memory>
#include <string>

#include "engine/concatenation.h"
#include "engine/voice.h"
#include "fuzz/entries.h"
#include "fuzz/input_parts.h"

namespace zv::fuzz {

void VoiceAndCodes(std::string_view input) {
  const char voiceName = input.size() > 0 ? static_cast<char>('1' + static_cast<unsigned char>(input[0]) % 3) : '1';
  const int speed = input.size() > 1 ? 1 + static_cast<unsigned char>(input[1]) % 9 : 5;
  input.remove_prefix(std::min<size_t>(input.size(), 2));
  const auto parts = InputParts(input, 4);

  // Made once: their buffers are large. Zero tables first, so that a short
  // table file leaves no entries of the previous input behind.
  static const auto voice = std::make_unique<VoiceData>();
  static const auto concatenator = [] {
    auto c = std::make_unique<Concatenator>();
    c->FillWeights();
    return c;
  }();
  static const std::string zeros(kPairCount * 4, '\0');
  voice->LoadFromBytes("", zeros, zeros);
  voice->LoadFromBytes(parts[0], parts[1], parts[2]);
  const int count = concatenator->Join(parts[3], *voice, voiceName, speed);
  Require(count >= 0 && count <= Concatenator::kSampleCapacity);
  Require(concatenator->samples().size() == static_cast<size_t>(count));
}

}  // namespace zv::fuzz
