// The 42 phonetic codes 210..251: one table of each code's name and classes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zv {

inline constexpr int kFirstCode = 210;
inline constexpr int kLastCode = 251;
inline constexpr int kCodeCount = 42;
inline constexpr int kPauseCode = 250;
inline constexpr int kPairCount = kCodeCount * kCodeCount;

// Classes of a phone, as bits.
enum PhoneClass : uint8_t {
  kVowel = 1,
  kStressed = 2,  // a stressed vowel
  kStop = 4,      // voiceless stop or affricate: ть ць к п т ц ч
  kVoiced = 8,    // voiced consonant
  kPause = 16,
  kSoft = 32,     // soft consonant: дь зь ль нь рь сь ть ць
  kConsonant = 64,
};

struct Phone {
  int code;
  // A stressed vowel is written as a capital, as in a spoken line.
  std::string_view name;
  uint8_t classes;
};

namespace phone_table {
constexpr uint8_t V = kVowel, S = kStressed, C = kConsonant, P = kStop, D = kVoiced, Sf = kSoft;

// The codes follow cp1251: а..ш are their own letters' bytes (224..248); the
// codes of the capitals Т..Я and of щ ъ ы carry the other sounds.
inline constexpr std::array<Phone, kCodeCount> kPhones{{
    {210, "А", V | S},      {211, "Е", V | S},      {212, "И", V | S},      {213, "І", V | S},
    {214, "О", V | S},      {215, "У", V | S},      {216, "дь", C | D | Sf}, {217, "зь", C | D | Sf},
    {218, "ль", C | D | Sf}, {219, "нь", C | D | Sf}, {220, "рь", C | D | Sf}, {221, "сь", C | Sf},
    {222, "ть", C | P | Sf}, {223, "ць", C | P | Sf}, {224, "а", V},        {225, "б", C | D},
    {226, "в", C | D},      {227, "г", C | D},      {228, "д", C | D},      {229, "е", V},
    {230, "ж", C | D},      {231, "з", C | D},      {232, "и", V},          {233, "й", C | D},
    {234, "к", C | P},      {235, "л", C | D},      {236, "м", C | D},      {237, "н", C | D},
    {238, "о", V},          {239, "п", C | P},      {240, "р", C | D},      {241, "с", C},
    {242, "т", C | P},      {243, "у", V},          {244, "ф", C},          {245, "х", C},
    {246, "ц", C | P},      {247, "ч", C | P},      {248, "ш", C},          {249, "і", V},
    {250, "пауза", kPause}, {251, "—", 0},  // 251: no sound, never produced
}};
}  // namespace phone_table

using phone_table::kPhones;

constexpr bool IsCode(int c) { return c >= kFirstCode && c <= kLastCode; }

constexpr const Phone& PhoneOf(int code) { return kPhones[static_cast<size_t>(code - kFirstCode)]; }

// The code of a phone named in the table; unknown names fail to compile.
consteval int CodeOf(std::string_view name) {
  for (const Phone& p : kPhones)
    if (p.name == name) return p.code;
  throw "no phone of that name";
}

constexpr bool HasClass(int c, uint8_t classes) { return IsCode(c) && (PhoneOf(c).classes & classes) != 0; }
constexpr bool IsVowelCode(int c) { return HasClass(c, kVowel); }
constexpr bool IsStressedVowelCode(int c) { return HasClass(c, kStressed); }
constexpr bool IsConsonantCode(int c) { return HasClass(c, kConsonant); }
constexpr bool IsStopCode(int c) { return HasClass(c, kStop); }

// Entry of the pair in the 42 x 42 unit tables.
constexpr int PairIndex(int first, int second) {
  return (first - kFirstCode) * kCodeCount + (second - kFirstCode);
}

}  // namespace zv
