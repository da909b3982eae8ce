// Builds small voice files with known units for the engine tests.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/phonetic_codes.h"
#include "tests/support/text.h"

namespace zv::test {

inline void PutInt32(std::string& out, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

class TinyVoice {
 public:
  // The unit of the pair, stored at the end of the sound data.
  void Add(int first, int second, const std::string& unit) {
    units_[PairIndex(first, second)] = {static_cast<int32_t>(sound_.size()), static_cast<int32_t>(unit.size())};
    sound_ += unit;
  }
  // A table entry that points wherever the test wants.
  void SetEntry(int first, int second, int32_t offset, int32_t length) {
    units_[PairIndex(first, second)] = {offset, length};
  }

  const std::string& sd2f() const { return sound_; }
  std::string ip2f() const { return Table(true); }
  std::string lp2f() const { return Table(false); }

 private:
  std::string Table(bool offsets) const {
    std::string out;
    for (int e = 0; e < kPairCount; ++e) {
      const auto it = units_.find(e);
      PutInt32(out, it == units_.end() ? 0 : (offsets ? it->second.first : it->second.second));
    }
    return out;
  }

  std::string sound_;
  std::map<int, std::pair<int32_t, int32_t>> units_;
};

// A voice "1" unit: header, segment descriptors, then the segments' samples.
struct Segment {
  uint8_t type;
  std::string samples;
  std::string periods;  // period lengths, for type 3
};

inline std::string Voice1Unit(const std::vector<Segment>& segments) {
  size_t descriptorBytes = 0;
  for (const auto& s : segments) descriptorBytes += 5 + (s.type == 3 ? 1 + s.periods.size() : 0);
  const size_t header = 2 + segments.size() + descriptorBytes;
  std::string unit(2 + segments.size(), '\0');
  unit[0] = static_cast<char>(header);
  unit[1] = static_cast<char>(segments.size());
  std::string samples;
  size_t descriptor = 2 + segments.size();
  for (size_t k = 0; k < segments.size(); ++k) {
    const auto& s = segments[k];
    unit[2 + k] = static_cast<char>(descriptor);
    const size_t start = header + samples.size();
    unit += static_cast<char>(s.type);
    unit += static_cast<char>(start & 0xFF);
    unit += static_cast<char>(start >> 8);
    unit += static_cast<char>(s.samples.size() & 0xFF);
    unit += static_cast<char>(s.samples.size() >> 8);
    if (s.type == 3) {
      unit += static_cast<char>(s.periods.size());
      unit += s.periods;
    }
    descriptor = unit.size();
    samples += s.samples;
  }
  return unit + samples;
}

// Frames of the given lengths, frame j filled with the value base + j.
inline std::string Frames(int count, int length, int base) {
  std::string out;
  for (int j = 1; j <= count; ++j) out += std::string(static_cast<size_t>(length), static_cast<char>(base + j));
  return out;
}

// Writes voice "1".."3" into the data folder with every pair one unit of 100
// samples around base: the voice is heard in them.
inline void WriteVoice(const TempDir& dir, char voice, uint8_t base) {
  std::string unit;
  for (int j = 0; j < 100; ++j) unit += static_cast<char>(base + j % 7);
  TinyVoice tiny;
  tiny.Add(kFirstCode, kFirstCode, voice == '1' ? Voice1Unit({{1, unit, {}}}) : unit);
  const int32_t length = static_cast<int32_t>(tiny.sd2f().size());
  for (int a = kFirstCode; a <= kLastCode; ++a)
    for (int b = kFirstCode; b <= kLastCode; ++b) tiny.SetEntry(a, b, 0, length);
  const std::string folder = std::string("snf") + voice;
  dir.Write(folder + "/sd2f", tiny.sd2f());
  dir.Write(folder + "/ip2f", tiny.ip2f());
  dir.Write(folder + "/lp2f", tiny.lp2f());
}

}  // namespace zv::test
