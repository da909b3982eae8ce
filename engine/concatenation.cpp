#include "engine/concatenation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/phonetic_codes.h"
#include "engine/voice.h"
#include "io/little_endian.h"

namespace zv {
namespace {

constexpr int kFadeLength = 2 * Concatenator::kJoin + 1;
constexpr int kFadeRest = kFadeLength - 1;  // the unit's first sample copied after the fade
constexpr int kPrefilled = 7'001;
constexpr int kT = CodeOf("т");  // its frames are half as long

enum SegmentType : uint8_t { kSilence = 1, kFrames = 2, kPeriods = 3 };

int Speed(int f, int s, int speed) {
  if (speed < 5) return speed;
  return (f < 6 || s < 6) ? 11 - speed : 12 - speed;
}

// Exact halves go to the even neighbour.
int Nearest(double x) { return static_cast<int>(std::nearbyint(x)); }

// Reads one voice "1" unit of the sound data within its bounds.
class UnitReader {
 public:
  UnitReader(const uint8_t* unit, int32_t length) : unit_(unit), length_(length) {}
  bool Has(int offset, int count = 1) const { return offset >= 0 && offset + count <= length_; }
  uint8_t At(int offset) const { return unit_[offset]; }
  int Word(int offset) const { return ReadLe16(unit_ + offset); }
  const uint8_t* Ptr(int offset) const { return unit_ + offset; }

 private:
  const uint8_t* unit_;
  int32_t length_;
};

}  // namespace

Concatenator::Concatenator() : samples_(new uint8_t[kSampleCapacity]) {
  std::memset(samples_.get(), 128, kSampleCapacity);
}

void Concatenator::FillWeights() {
  for (int j = 0; j < kFadeLength; ++j) weights_[j] = j / 8.0 / 2.0;
}

int Concatenator::Join(std::string_view codes, const VoiceData& voice, char voiceName, int speed) {
  // Every sample is 128 again: a join writes no sample past its T, so only
  // the last line's samples need it.
  std::memset(samples_.get(), 128, static_cast<size_t>(count_));
  count_ = 0;
  speed = std::clamp(speed, 1, 9);
  for (size_t p = 0; p + 1 < codes.size(); ++p) {
    const int first = static_cast<unsigned char>(codes[p]);
    const int second = static_cast<unsigned char>(codes[p + 1]);
    if (!IsCode(first) || !IsCode(second)) continue;
    const int length = BuildUnit(voice, voiceName, speed, first, second);
    if (length < 0) continue;
    if (!JoinUnit(length)) break;
  }
  return count_;
}

// Builds the pair's unit into the unit buffer; its length, or -1 when the
// voice has no usable unit for the pair.
int Concatenator::BuildUnit(const VoiceData& voice, char voiceName, int speed, int first, int second) {
  const int f = first - kFirstCode;
  int s = second - kFirstCode;
  if (voiceName == '2' && IsVowelCode(first) && IsStopCode(second)) s = kPauseCode - kFirstCode;
  const int b = Speed(f, s, speed);
  const int e = f * kCodeCount + s;
  const int32_t off = voice.offset(e);
  const int32_t len = voice.length(e);
  if (len <= 0) return -1;
  if (off < 0 || static_cast<size_t>(off) + static_cast<size_t>(len) > voice.soundSize()) return -1;
  const uint8_t* unit = voice.sound() + off;
  if (voiceName != '1') {
    if (len > kUnitCapacity) return -1;
    std::memcpy(unit_.data(), unit, static_cast<size_t>(len));
    return len;
  }
  if (speed == 5) {
    const int h = unit[0];
    const int l = len - h;
    if (l < 0 || l > kUnitCapacity) return -1;
    std::memcpy(unit_.data(), unit + h, static_cast<size_t>(l));
    return l;
  }
  return RebuildVoice1Unit(voice, off, len, first, b, speed);
}

// Stretches or shortens a voice "1" unit by doubling or dropping every b-th
// frame or period; any field outside the unit or the limits passes it over.
int Concatenator::RebuildVoice1Unit(const VoiceData& voice, int32_t off, int32_t len, int first, int b,
                                    int speed) {
  const UnitReader u(voice.sound() + off, len);
  if (!u.Has(1)) return -1;
  const int segments = u.At(1);
  std::memset(unit_.data(), 128, kPrefilled);
  int w = 0;
  // Copies frame j of length f from the segment buffer: once, twice, or not at all.
  auto emit = [&](int j, int f, int& r) {
    const int copies = j % b != 0 ? 1 : (speed > 5 ? 0 : 2);
    if (w + copies * f > kUnitCapacity) return false;
    for (int c = 0; c < copies; ++c, w += f) std::memcpy(unit_.data() + w, segment_.data() + r, f);
    r += f;
    return true;
  };
  for (int k = 1; k <= segments; ++k) {
    if (!u.Has(1 + k)) return -1;
    const int d = u.At(1 + k);
    if (!u.Has(d, 5)) return -1;
    const int type = u.At(d);
    const int start = u.Word(d + 1);
    const int size = u.Word(d + 3);
    if (size > kSegmentCapacity || !u.Has(start, size)) return -1;
    std::memcpy(segment_.data(), u.Ptr(start), static_cast<size_t>(size));
    int r = 0;
    if (type == kSilence) {
      const int m = speed <= 5 ? size + size / b : size - size / b;
      if (w + m > kUnitCapacity) return -1;
      std::memset(unit_.data() + w, 128, static_cast<size_t>(m));
      w += m;
    } else if (type == kFrames) {
      const int frame = first == kT ? 35 : 70;
      for (int j = 1; j <= size / frame; ++j)
        if (!emit(j, frame, r)) return -1;
    } else if (type == kPeriods) {
      if (!u.Has(d + 5)) return -1;
      const int periods = u.At(d + 5);
      if (periods > kMaxPeriods || !u.Has(d + 6, periods)) return -1;
      if (k == 1) {
        if (size < kJoin) return -1;
        std::memcpy(unit_.data(), segment_.data(), kJoin);
        r = kJoin;
        w = kJoin;
      }
      for (int j = 1; j <= periods; ++j) {
        const int period = u.At(d + 5 + j);
        if (r + period > size) break;  // a listed period beyond the samples
        if (!emit(j, period, r)) return -1;
      }
    }
  }
  return w;
}

// Joins the unit buffer's first `length` samples with a cross-fade over the
// last kFadeLength samples; false when it no longer fits the sample buffer.
bool Concatenator::JoinUnit(int length) {
  // Shorter units cannot carry a cross-fade and only come from faulty voices.
  if (length < kFadeLength) return true;
  uint8_t* samples = samples_.get();
  if (count_ == 0) {
    std::memcpy(samples, unit_.data(), static_cast<size_t>(length));
    count_ = length;
    return true;
  }
  if (count_ + length - kFadeRest >= kSampleCapacity) return false;
  const int from = count_ - kFadeLength;
  for (int j = 0; j < kFadeLength; ++j) {
    const int before = samples[from + j];
    const int after = unit_[j];
    const int mixed = Nearest((1 - weights_[j]) * (before - 128) + 128) + Nearest(weights_[j] * (after - 128));
    samples[from + j] = static_cast<uint8_t>(mixed & 0xFF);
  }
  // The copy starts again at the fade's last unit sample.
  std::memcpy(samples + count_, unit_.data() + kFadeRest, static_cast<size_t>(length - kFadeLength));
  count_ += length - kFadeLength;
  return true;
}

}  // namespace zv
