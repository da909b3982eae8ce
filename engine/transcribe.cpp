#include "engine/transcribe.h"

#include "engine/phonetic_codes.h"
#include "frontend/char_classes.h"

namespace zv {
namespace {

constexpr char Code(int c) { return static_cast<char>(c); }

int SoftConsonantCode(unsigned char c) {
  switch (c) {
    case 0xE4: return 216;  // д
    case 0xE7: return 217;  // з
    case 0xEB: return 218;  // л
    case 0xED: return 219;  // н
    case 0xF0: return 220;  // р
    case 0xF1: return 221;  // с
    case 0xF2: return 222;  // т
    default: return 223;    // ц
  }
}

// The vowel spoken after a soft consonant, or 0 when the letter does not soften.
int VowelAfterSoftCode(unsigned char c) {
  switch (c) {
    case 0xAA: return 211;  // Є
    case 0xB2: return 213;  // І
    case 0xB3: return 249;  // і
    case 0xBA: return 229;  // є
    case 0xDE: return 215;  // Ю
    case 0xDF: return 210;  // Я
    case 0xFE: return 243;  // ю
    case 0xFF: return 224;  // я
    default: return 0;
  }
}

// The vowel spoken after й for є ї ю я in both cases, or 0.
int IotatedCode(unsigned char c) {
  switch (c) {
    case 0xAA: return 211;  // Є
    case 0xAF: return 213;  // Ї
    case 0xBA: return 229;  // є
    case 0xBF: return 249;  // ї
    case 0xDE: return 215;  // Ю
    case 0xDF: return 210;  // Я
    case 0xFE: return 243;  // ю
    case 0xFF: return 224;  // я
    default: return 0;
  }
}

// А Е И І О У and і, or 0.
int VowelLetterCode(unsigned char c) {
  switch (c) {
    case 0xC0: return 210;
    case 0xC5: return 211;
    case 0xC8: return 212;
    case 0xB2: return 213;
    case 0xCE: return 214;
    case 0xD3: return 215;
    case 0xB3: return 249;
    default: return 0;
  }
}

constexpr unsigned char kSoftSign = 0xFC;  // ь
constexpr unsigned char kChe = 0xF7;       // ч
constexpr unsigned char kZhe = 0xE6;       // ж
constexpr unsigned char kShcha = 0xF9;     // щ

// Pass 1: letters to codes.
std::string LettersToCodes(std::string_view line) {
  std::string out;
  out.reserve(line.size() * 2);
  const size_t n = line.size();
  auto at = [&](size_t i) -> unsigned char { return i < n ? Byte(line[i]) : 0; };
  if (n > 0 && line[0] == '.') out += Code(kPauseCode);
  size_t i = 0;
  while (i < n) {
    const unsigned char c = at(i);
    const unsigned char next = at(i + 1);
    const bool hasNext = i + 1 < n;
    if (InSoftConsonantSet(static_cast<char>(c)) && hasNext && next == kSoftSign) {
      out += Code(SoftConsonantCode(c));
      i += 2;
    } else if (InSoftConsonantSet(static_cast<char>(c)) && hasNext && VowelAfterSoftCode(next)) {
      out += Code(SoftConsonantCode(c));
      out += Code(VowelAfterSoftCode(next));
      i += 2;
    } else if (c == ' ' && hasNext && InVowelSet(static_cast<char>(next)) &&
               !(i > 0 && InPunctSet(line[i - 1]))) {
      out += Code(kPauseCode);
      i += 1;
    } else if (c == '\'') {
      i += 1;
    } else if ((c == kChe || c == kZhe) && next == c && i + 2 < n &&
               (at(i + 2) == 0xFF || at(i + 2) == 0xFE || at(i + 2) == 0xB3) &&
               !(c == kZhe && at(i + 2) == 0xFE)) {
      // чч/жж before я, ю (ч only) or і: one long soft consonant.
      const unsigned char v = at(i + 2);
      out += Code(c);
      out += Code(249);
      if (v != 0xB3) out += Code(v == 0xFF ? 224 : 243);
      i += 3;
    } else if (IotatedCode(c)) {
      out += Code(233);
      out += Code(IotatedCode(c));
      i += 1;
    } else if (c >= 0xE0 && c <= 0xF8) {
      out += Code(c);
      i += 1;
    } else if (VowelLetterCode(c)) {
      out += Code(VowelLetterCode(c));
      i += 1;
    } else if (c == kShcha) {
      out += Code(248);
      out += Code(247);
      i += 1;
    } else if (InPunctSet(static_cast<char>(c))) {
      out += Code(kPauseCode);
      out += Code(kPauseCode);
      i += 1;
    } else {
      i += 1;
    }
  }
  return out;
}

}  // namespace

std::string Transcribe(std::string_view line) {
  const std::string codes = LettersToCodes(line);
  if (codes.empty()) return std::string(1, Code(kPauseCode));
  std::string out;
  out.reserve(codes.size() * 2 + 2);
  out += Code(kPauseCode);
  for (size_t i = 0; i < codes.size(); ++i) {
    const int c = Byte(codes[i]);
    if (i == 0 && c == kPauseCode) continue;  // already in front
    out += codes[i];
    if (IsConsonantCode(c) && i + 1 < codes.size() && IsConsonantCode(Byte(codes[i + 1])))
      out += Code(kPauseCode);
  }
  out += Code(kPauseCode);
  return out;
}

}  // namespace zv
