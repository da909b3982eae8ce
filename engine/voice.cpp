#include "engine/voice.h"

#include <algorithm>
#include <cstring>

#include "io/little_endian.h"
#include "io/read_file.h"

namespace zv {

// Units are only ever read below soundSize(), so the 2 MB are not cleared:
// only the pages a voice fills are ever touched.
VoiceData::VoiceData() : sound_(new uint8_t[kSoundCapacity]) {}

void VoiceData::LoadVoice(const std::filesystem::path& dataFolder, char n) {
  const auto folder = dataFolder / (std::string("snf") + n);
  if (const auto sd2f = ReadWholeFile(folder / "sd2f", kSoundCapacity)) ReadSound(*sd2f);
  if (const auto ip2f = ReadWholeFile(folder / "ip2f", kPairCount * 4)) ReadTable(*ip2f, offsets_);
  if (const auto lp2f = ReadWholeFile(folder / "lp2f", kPairCount * 4)) ReadTable(*lp2f, lengths_);
}

void VoiceData::LoadFromBytes(std::string_view sd2f, std::string_view ip2f, std::string_view lp2f) {
  ReadSound(sd2f);
  ReadTable(ip2f, offsets_);
  ReadTable(lp2f, lengths_);
}

void VoiceData::ReadSound(std::string_view bytes) {
  soundSize_ = std::min(bytes.size(), kSoundCapacity);
  std::memcpy(sound_.get(), bytes.data(), soundSize_);
}

// Little-endian int32 entries; a short file leaves the later entries as they were.
void VoiceData::ReadTable(std::string_view bytes, std::array<int32_t, kPairCount>& table) {
  const size_t entries = std::min(bytes.size() / 4, table.size());
  for (size_t e = 0; e < entries; ++e) table[e] = static_cast<int32_t>(ReadLe32(bytes.data() + 4 * e));
}

}  // namespace zv
