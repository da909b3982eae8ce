/*
 * Builds the spoken echo text for keys, typed characters, layouts and hints. Key codes are matched
 * against a fixed name table or the F1..F12 range. Typed characters go through the Russian-layout
 * substitution, then the control names, then the shared character-name table. Layouts map to short
 * names, and hints pass through the number reader. An empty result means silence.
 */
#include "frontend/echo_texts.h"

#include "frontend/char_classes.h"
#include "frontend/cp1251_literal.h"
#include "frontend/name_tables.h"
#include "frontend/numbers.h"

namespace zv {
namespace {

struct KeyName {
  int virtualKey;
  std::string_view name;
};

// KeyEcho searches this table linearly. None of these codes falls in 112..123, so a table match
// never competes with a function-key name.
constexpr KeyName kKeyNames[] = {
    {9, "тАб"_cp},       {17, "кОнтрол"_cp},    {18, "Олт"_cp},     {19, "пАуза"_cp},
    {20, "кАпс лОк"_cp}, {33, "пейдж Ап"_cp},   {34, "пЕйдж дАун"_cp}, {35, "Енд"_cp},
    {36, "гОум"_cp},    {37, "влІво"_cp},      {38, "вгОру"_cp},   {39, "впрАво"_cp},
    {40, "внИз"_cp},    {45, "інсьОрт"_cp},    {46, "делІт"_cp},
};

constexpr int kF1 = 112;
constexpr int kF12 = 123;

// Control characters the character table leaves unnamed.
std::string_view ControlName(unsigned char character) {
  switch (character) {
    case 8: return "забІй"_cp;
    case 9: return "тАб"_cp;
    case 13: return "Ентер"_cp;
    case 27: return "іскЕйп"_cp;
    default: return {};
  }
}

// With the Russian layout these letters stand where the Ukrainian ones are.
std::string_view RussianSubstitute(unsigned char character) {
  switch (character) {
    case Letter("Е"_cp): return "Є"_cp;
    case Letter("И"_cp): return "І"_cp;
    case Letter("е"_cp): return "є"_cp;
    case Letter("и"_cp): return "і"_cp;
    default: return {};
  }
}

}  // namespace

std::string KeyEcho(int virtualKey) {
  std::string text;
  // F5 is 116, and 116 - 112 + 1 gives 5, so the text becomes "Еф5". NumbersToWords then replaces
  // the 5 with its word.
  if (virtualKey >= kF1 && virtualKey <= kF12) text = std::string("Еф"_cp) + std::to_string(virtualKey - kF1 + 1);
  for (const KeyName& key : kKeyNames) {
    if (key.virtualKey == virtualKey) text = key.name;
  }
  return text.empty() ? text : NumbersToWords(text);
}

std::string_view CharacterEcho(unsigned char character, uint32_t layout) {
  if (layout == kLayoutRussian) {
    // The substitute is checked before the control names and the character table, so under the
    // Russian layout it replaces the table's name for those four codes.
    if (const std::string_view substitute = RussianSubstitute(character); !substitute.empty()) return substitute;
  }
  if (const std::string_view control = ControlName(character); !control.empty()) return control;
  return CharacterName(character);
}

std::string_view LayoutEcho(uint32_t layout) {
  switch (layout) {
    case kLayoutEnglish: return "лАт"_cp;
    case kLayoutRussian: return "рОс"_cp;
    case kLayoutUkrainian: return "Укр"_cp;
    default: return {};
  }
}

std::string HintEcho(std::string_view hint) { return hint.empty() ? std::string() : NumbersToWords(hint); }

}  // namespace zv
