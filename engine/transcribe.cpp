#include "engine/transcribe.h"

#include <array>
#include <cstdint>

#include "engine/phonetic_codes.h"
#include "frontend/char_classes.h"
#include "frontend/cp1251_literal.h"

namespace zv {
namespace {

constexpr char Code(int c) { return static_cast<char>(c); }

struct LetterCode {
  unsigned char letter;
  int code;
};

// A table of letters as a map from every byte; 0 for the letters not in it.
template <size_t N>
consteval std::array<uint8_t, 256> ByteMap(const LetterCode (&table)[N]) {
  std::array<uint8_t, 256> map{};
  for (const LetterCode& e : table) map[e.letter] = static_cast<uint8_t>(e.code);
  return map;
}

// A soft consonant letter followed by ь or a softening vowel.
constexpr LetterCode kSoftConsonants[] = {
    {Letter("д"_cp), CodeOf("дь")}, {Letter("з"_cp), CodeOf("зь")}, {Letter("л"_cp), CodeOf("ль")},
    {Letter("н"_cp), CodeOf("нь")}, {Letter("р"_cp), CodeOf("рь")}, {Letter("с"_cp), CodeOf("сь")},
    {Letter("т"_cp), CodeOf("ть")}, {Letter("ц"_cp), CodeOf("ць")},
};
constexpr auto kSoftConsonantCode = ByteMap(kSoftConsonants);

// The vowel of є ї ю я and і: spoken after a softened consonant (є ю я і) or
// after й (є ї ю я); a capital is the stressed vowel.
struct SofteningVowel {
  unsigned char letter;
  int vowel;
  bool afterSoft;
  bool iotated;
};
constexpr SofteningVowel kSofteningVowels[] = {
    {Letter("Є"_cp), CodeOf("Е"), true, true},  {Letter("є"_cp), CodeOf("е"), true, true},
    {Letter("Ю"_cp), CodeOf("У"), true, true},  {Letter("ю"_cp), CodeOf("у"), true, true},
    {Letter("Я"_cp), CodeOf("А"), true, true},  {Letter("я"_cp), CodeOf("а"), true, true},
    {Letter("І"_cp), CodeOf("І"), true, false}, {Letter("і"_cp), CodeOf("і"), true, false},
    {Letter("Ї"_cp), CodeOf("І"), false, true}, {Letter("ї"_cp), CodeOf("і"), false, true},
};
consteval std::array<uint8_t, 256> SofteningMap(bool iotated) {
  std::array<uint8_t, 256> map{};
  for (const SofteningVowel& e : kSofteningVowels)
    if (iotated ? e.iotated : e.afterSoft) map[e.letter] = static_cast<uint8_t>(e.vowel);
  return map;
}
constexpr auto kVowelAfterSoft = SofteningMap(false);
constexpr auto kIotatedVowel = SofteningMap(true);

// The stressed vowels as capitals, and the unstressed і; the other lower-case
// letters а..ш are their own codes.
constexpr LetterCode kVowelLetters[] = {
    {Letter("А"_cp), CodeOf("А")}, {Letter("Е"_cp), CodeOf("Е")}, {Letter("И"_cp), CodeOf("И")},
    {Letter("І"_cp), CodeOf("І")}, {Letter("О"_cp), CodeOf("О")}, {Letter("У"_cp), CodeOf("У")},
    {Letter("і"_cp), CodeOf("і")},
};
constexpr auto kVowelLetterCode = ByteMap(kVowelLetters);

constexpr unsigned char kSoftSign = Letter("ь"_cp);
constexpr unsigned char kChe = Letter("ч"_cp);
constexpr unsigned char kZhe = Letter("ж"_cp);
constexpr unsigned char kShcha = Letter("щ"_cp);
constexpr unsigned char kYa = Letter("я"_cp);
constexpr unsigned char kYu = Letter("ю"_cp);
constexpr unsigned char kI = Letter("і"_cp);
// а..ш: the letters whose cp1251 byte is their code.
constexpr unsigned char kFirstOwnCode = Letter("а"_cp);
constexpr unsigned char kLastOwnCode = Letter("ш"_cp);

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
      out += Code(kSoftConsonantCode[c]);
      i += 2;
    } else if (InSoftConsonantSet(static_cast<char>(c)) && hasNext && kVowelAfterSoft[next]) {
      out += Code(kSoftConsonantCode[c]);
      out += Code(kVowelAfterSoft[next]);
      i += 2;
    } else if (c == ' ' && hasNext && InVowelSet(static_cast<char>(next)) &&
               !(i > 0 && InPunctSet(line[i - 1]))) {
      out += Code(kPauseCode);
      i += 1;
    } else if (c == '\'') {
      i += 1;
    } else if ((c == kChe || c == kZhe) && next == c && i + 2 < n &&
               (at(i + 2) == kYa || at(i + 2) == kYu || at(i + 2) == kI) &&
               !(c == kZhe && at(i + 2) == kYu)) {
      // чч/жж before я, ю (ч only) or і: one long soft consonant.
      const unsigned char v = at(i + 2);
      out += Code(c);
      out += Code(CodeOf("і"));
      if (v != kI) out += Code(v == kYa ? CodeOf("а") : CodeOf("у"));
      i += 3;
    } else if (kIotatedVowel[c]) {
      out += Code(CodeOf("й"));
      out += Code(kIotatedVowel[c]);
      i += 1;
    } else if (c >= kFirstOwnCode && c <= kLastOwnCode) {
      out += Code(c);
      i += 1;
    } else if (kVowelLetterCode[c]) {
      out += Code(kVowelLetterCode[c]);
      i += 1;
    } else if (c == kShcha) {
      out += Code(CodeOf("ш"));
      out += Code(CodeOf("ч"));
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
