/*
 * Holds two 256-entry name tables indexed by character code, which InitialName and CharacterName
 * read with a plain array index. MakeTable builds each table at compile time from code-name pairs,
 * so each code has at most one name. A code that is not listed stays empty, and callers read that
 * as no name.
 */
#include "frontend/name_tables.h"

#include <array>

#include "frontend/char_classes.h"
#include "frontend/cp1251_literal.h"

namespace zv {
namespace {

using NameTable = std::array<std::string_view, 256>;

// One entry of a table: the code used as the index and the name stored there.
struct Named {
  unsigned char code;
  std::string_view name;
};

consteval NameTable MakeTable(std::initializer_list<Named> entries) {
  NameTable table{};
  for (const auto& entry : entries) {
    // A throw inside a consteval function stops the compilation, so a duplicate code is caught at
    // build time instead of overwriting the earlier name.
    if (!table[entry.code].empty()) throw "a code named twice";
    table[entry.code] = entry.name;
  }
  return table;
}

// Initial names show the stress with a backslash after the stressed vowel, unlike the character
// names. An upper-case letter without an entry here, such as Ь, gives an empty name and is not
// read as an initial.
constexpr NameTable kInitialNames = MakeTable({
    {Letter("А"_cp), "а\\"_cp}, {Letter("Б"_cp), "бе\\"_cp}, {Letter("В"_cp), "ве\\"_cp},
    {Letter("Г"_cp), "ге\\"_cp}, {Letter("Д"_cp), "де\\"_cp}, {Letter("Е"_cp), "е\\"_cp},
    {Letter("Є"_cp), "є\\"_cp}, {Letter("Ж"_cp), "же\\"_cp}, {Letter("З"_cp), "зе\\"_cp},
    {Letter("И"_cp), "и\\"_cp}, {Letter("І"_cp), "і\\"_cp}, {Letter("Ї"_cp), "ї\\"_cp},
    {Letter("Й"_cp), "и\\й"_cp}, {Letter("К"_cp), "ка\\"_cp}, {Letter("Л"_cp), "е\\л"_cp},
    {Letter("М"_cp), "е\\м"_cp}, {Letter("Н"_cp), "е\\н"_cp}, {Letter("О"_cp), "о\\"_cp},
    {Letter("П"_cp), "пе\\"_cp}, {Letter("Р"_cp), "е\\р"_cp}, {Letter("С"_cp), "е\\с"_cp},
    {Letter("Т"_cp), "те\\"_cp}, {Letter("У"_cp), "у\\"_cp}, {Letter("Ф"_cp), "е\\ф"_cp},
    {Letter("Х"_cp), "ха\\"_cp}, {Letter("Ц"_cp), "це\\"_cp}, {Letter("Ч"_cp), "ча\\"_cp},
    {Letter("Ш"_cp), "ша\\"_cp}, {Letter("Щ"_cp), "ща\\"_cp}, {Letter("Ю"_cp), "ю\\"_cp},
    {Letter("Я"_cp), "я\\"_cp},
});

// Named by cp1251 code: signs, digits, Latin letters and Cyrillic letters. In each letter pair,
// the upper-case letter's name writes its stressed vowel in upper case, and the lower-case
// letter's name is the same word all in lower case. Codes below 32, 127 and 128..166 have no
// entry.
constexpr NameTable kCharacterNames = MakeTable({
    // Signs.
    {32, "прОб"_cp},     {33, "Оклик"_cp},      {34, "лапкИ"_cp},     {35, "діЄз"_cp},
    {36, "дОлар"_cp},    {37, "відсОт"_cp},     {38, "Амперс"_cp},    {39, "апОс"_cp},
    {40, "лІ дУж"_cp},   {41, "прА дУж"_cp},    {42, "зІр"_cp},       {43, "плЮс"_cp},
    {44, "кОма"_cp},     {45, "мІнус"_cp},      {46, "крАп"_cp},      {47, "дрІб"_cp},
    {58, "двокрАпка"_cp}, {59, "крапкОма"_cp},  {60, "мЕньше"_cp},    {61, "рІвно"_cp},
    {62, "бІльше"_cp},   {63, "зАпит"_cp},      {64, "Ет"_cp},        {91, "лІ квАд"_cp},
    {92, "слЕш"_cp},     {93, "прА квАд"_cp},   {94, "шлЯп"_cp},      {95, "пІд"_cp},
    {96, "звОр апО"_cp}, {123, "лІ фІд"_cp},    {124, "вертикАль"_cp}, {125, "прА фІд"_cp},
    {126, "тІльда"_cp},  {167, "парАграф"_cp},  {185, "нОмер"_cp},
    // Digits.
    {48, "нУль"_cp}, {49, "одИн"_cp},  {50, "двА"_cp},   {51, "трИ"_cp},   {52, "чотИри"_cp},
    {53, "п'Ять"_cp}, {54, "шІсть"_cp}, {55, "сІм"_cp},  {56, "вІсім"_cp}, {57, "дЕв'ять"_cp},
    // Latin letters.
    {65, "Ей"_cp},   {97, "ей"_cp},   {66, "бІ"_cp},   {98, "бі"_cp},   {67, "сІ"_cp},   {99, "сі"_cp},
    {68, "дІ"_cp},   {100, "ді"_cp},  {69, "І"_cp},    {101, "і"_cp},   {70, "Еф"_cp},   {102, "еф"_cp},
    {71, "джІ"_cp},  {103, "джі"_cp}, {72, "Ейч"_cp},  {104, "ейч"_cp}, {73, "Ай"_cp},   {105, "ай"_cp},
    {74, "джЕй"_cp}, {106, "джей"_cp}, {75, "кЕй"_cp}, {107, "кей"_cp}, {76, "Ель"_cp},  {108, "ель"_cp},
    {77, "Ем"_cp},   {109, "ем"_cp},  {78, "Ен"_cp},   {110, "ен"_cp},  {79, "Оу"_cp},   {111, "оу"_cp},
    {80, "пІ"_cp},   {112, "пі"_cp},  {81, "кУ"_cp},   {113, "ку"_cp},  {82, "Ар"_cp},   {114, "ар"_cp},
    {83, "Ес"_cp},   {115, "ес"_cp},  {84, "тІ"_cp},   {116, "ті"_cp},  {85, "Ю"_cp},    {117, "ю"_cp},
    {86, "вІ"_cp},   {118, "ві"_cp},  {87, "дАбл"_cp}, {119, "дабл"_cp}, {88, "Екс"_cp}, {120, "екс"_cp},
    {89, "вАй"_cp},  {121, "вай"_cp}, {90, "зЕт"_cp},  {122, "зет"_cp},
    // Cyrillic letters.
    {168, "йО"_cp},  {184, "йо"_cp},  {170, "Є"_cp},   {186, "є"_cp},   {175, "Ї"_cp},   {191, "ї"_cp},
    {178, "І"_cp},   {179, "і"_cp},   {192, "А"_cp},   {224, "а"_cp},   {193, "бЕ"_cp},  {225, "бе"_cp},
    {194, "вЕ"_cp},  {226, "ве"_cp},  {195, "гЕ"_cp},  {227, "ге"_cp},  {196, "дЕ"_cp},  {228, "де"_cp},
    {197, "Е"_cp},   {229, "е"_cp},   {198, "жЕ"_cp},  {230, "же"_cp},  {199, "зЕ"_cp},  {231, "зе"_cp},
    {200, "И"_cp},   {232, "и"_cp},   {201, "Ий"_cp},  {233, "ий"_cp},  {202, "кА"_cp},  {234, "ка"_cp},
    {203, "Ел"_cp},  {235, "ел"_cp},  {204, "Ем"_cp},  {236, "ем"_cp},  {205, "Ен"_cp},  {237, "ен"_cp},
    {206, "О"_cp},   {238, "о"_cp},   {207, "пЕ"_cp},  {239, "пе"_cp},  {208, "Ер"_cp},  {240, "ер"_cp},
    {209, "Ес"_cp},  {241, "ес"_cp},  {210, "тЕ"_cp},  {242, "те"_cp},  {211, "У"_cp},   {243, "у"_cp},
    {212, "Еф"_cp},  {244, "еф"_cp},  {213, "хА"_cp},  {245, "ха"_cp},  {214, "цЕ"_cp},  {246, "це"_cp},
    {215, "чА"_cp},  {247, "ча"_cp},  {216, "шА"_cp},  {248, "ша"_cp},  {217, "щА"_cp},  {249, "ща"_cp},
    {218, "твЕрд"_cp}, {250, "тверд"_cp}, {219, "И"_cp}, {251, "и"_cp}, {220, "м'Яг"_cp}, {252, "м'яг"_cp},
    {221, "Е"_cp},   {253, "е"_cp},   {222, "Ю"_cp},   {254, "ю"_cp},   {223, "Я"_cp},   {255, "я"_cp},
});

}  // namespace

// A letter without an entry returns an empty view, which SymbolsToWords takes as "not an initial".
std::string_view InitialName(char letter) { return kInitialNames[Byte(letter)]; }

// An unsigned char index always lies within the 256 entries. Unnamed codes give an empty view.
std::string_view CharacterName(unsigned char code) { return kCharacterNames[code]; }

}  // namespace zv
