#include "tools/voicebuild/phoneme_table.h"

#include <array>
#include <stdexcept>

#include "engine/phonetic_codes.h"

namespace zv::voicebuild {
namespace {

// espeak-ng's Ukrainian voice speaks with the Russian phoneme table; names
// checked with `espeak-ng -v uk -X` and phoneme events. Unstressed vowels
// carry the mark "%", which also keeps "j" + "a#" from reading as "ja#".
// Soft consonants use
// one-event phonemes where one exists: "n;" and "l;" split into two events and
// lose the second one at a word end.
constexpr std::array<EspeakPhoneme, 40> kTable{{
    {"'A", "A", "ja", true},   // 210 stressed а
    {"'E", "E", "", true},     // 211 stressed е
    {"'I", "I", "", true},     // 212 stressed и
    {"'i", "i", "", true},     // 213 stressed і
    {"'o", "o", "", true},     // 214 stressed о
    {"'u", "u", "", true},     // 215 stressed у
    {"d;", "d;", "", true},    // 216 дь
    {"z;", "z;", "", true},    // 217 зь
    {"l^", "l^", "", true},    // 218 ль
    {"n^", "n^", "", true},    // 219 нь
    {"r;", "r", "", true},     // 220 рь (its ";" event may follow)
    {"s;", "s;", "", false},   // 221 сь
    {"t;", "t;", "", false},   // 222 ть
    {"ts;", "ts", "", false},  // 223 ць (its ";" event may follow)
    {"%a#", "a#", "", true},   // 224 а ("a" turns into и or я after soft consonants)
    {"b", "b", "", true},      // 225 б
    {"v", "v", "", true},      // 226 в
    {"h", "h", "", false},     // 227 г
    {"d", "d", "", true},      // 228 д
    {"%E", "E", "", true},     // 229 е
    {"Z", "Z", "Z;", true},    // 230 ж (Z; before і)
    {"z", "z", "", true},      // 231 з
    {"%I", "I", "", true},     // 232 и
    {"j", "j", "", true},      // 233 й
    {"k", "k", "", false},     // 234 к
    {"l", "l", "", true},      // 235 л
    {"m", "m", "", true},      // 236 м
    {"n", "n", "", true},      // 237 н
    {"%o", "o", "", true},     // 238 о
    {"p", "p", "", false},     // 239 п
    {"r", "r", "", true},      // 240 р
    {"s", "s", "", false},     // 241 с
    {"t", "t", "", false},     // 242 т
    {"%u", "u", "", true},     // 243 у
    {"f", "f", "", false},     // 244 ф
    {"x", "x", "", false},     // 245 х
    {"ts", "ts", "", false},   // 246 ц
    {"tS", "tS", "", false},   // 247 ч
    {"S", "S", "", false},     // 248 ш
    {"%i", "i", "", true},     // 249 unstressed і
}};

}  // namespace

std::string PhonemeInContext(int code, int previous, int next) {
  constexpr int kZh = 230;
  std::string input(PhonemeOf(code).input);
  if (code == kZh && (next == 213 || next == 249)) return "Z;";
  const bool afterE = previous == 211 || previous == 229;
  if (afterE && IsVowelCode(code) && !IsStressedVowelCode(code) && input.front() == '%') input.front() = ',';
  return input;
}

bool HasPhoneme(int code) { return code >= kFirstCode && code < kPauseCode; }

bool HasClosure(int code) { return IsStopCode(code) || code == 216 || code == 225 || code == 228; }  // + дь б д

const EspeakPhoneme& PhonemeOf(int code) {
  if (!HasPhoneme(code)) throw std::out_of_range("no phoneme for code " + std::to_string(code));
  return kTable[static_cast<size_t>(code - kFirstCode)];
}

}  // namespace zv::voicebuild
