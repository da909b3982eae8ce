/*
 * CompileStressList turns a stress list into the main dictionary's bytes and reports counts and
 * errors. In the list, each line is a form with "+" or a combining accent after the stressed
 * vowel, "|" between the two sides of a pair, and "?" after an ambiguous form. MainDictionary
 * loads those bytes, and lookups return each form's stress code. DumpMainDictionary writes a list
 * back that compiles to the same bytes, and puts any entry it cannot state as a comment.
 */
#include "tools/dict/main_compile.h"

#include <gtest/gtest.h>

#include "lexicon/main_dictionary.h"
#include "tests/support/text.h"

namespace zv::dict {
namespace {

using test::Cp;

// Single, several, pair, apostrophe, both marks, a one-vowel and a no-vowel
// form, a repeated form, and lines that are skipped.
constexpr const char* kList =
    "# a small list\n"
    "мо+ва\n"
    "\n"
    "за+мо+к\n"
    "ру+ки|руки+\n"
    "п’я+ть\n"
    "голова\xCC\x81\n"
    "Ки+їв\n"
    "мо+ва\n"
    "кіт\n"
    "в\n"
    "ру́ка\n"
    "ру+ка\r\n"
    "слово\n"
    "h2o\n"
    "перевеселенимися+\n"    // eighth vowel: only the ambiguous "A" says it
    "перевеселеніснуватиму+ся\n";  // tenth vowel: no code

// Listed in stored order, which the MainEntry checks rely on. ':' is two marked vowels, and 'B' is
// the "|" pair.
struct Expected {
  const char* form;
  char code;
};
constexpr Expected kExpected[] = {
    {"в", '0'}, {"голова", '3'}, {"замок", ':'}, {"кіт", '0'}, {"київ", '1'},
    {"мова", '1'}, {"п'ять", '1'}, {"перевеселенимися", 'A'}, {"рука", '1'}, {"руки", 'B'},
};

TEST(CompileStressList, EveryFormIsFoundWithItsCode) {
  // There are 10 stored forms. The 2 duplicates are the second "мо+ва" and "ру+ка" after "ру́ка".
  // "h2o" is unrepresentable, "слово" has no mark, and the tenth-vowel form has no code.
  const CompileResult r = CompileStressList(kList);
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.counts.forms, 10);
  EXPECT_EQ(r.counts.duplicates, 2);
  EXPECT_EQ(r.counts.unrepresentable, 1);
  EXPECT_EQ(r.counts.unmarked, 1);
  EXPECT_EQ(r.counts.noCode, 1);

  MainDictionary dictionary;
  // The stored entries are 10 forms plus 3 bounds. Entry 1 is the bound "!0", and entries 12 and
  // 13 are the bounds "я0" and "яя0". "слово" was never stored, so its lookup gives '8'.
  ASSERT_EQ(dictionary.LoadFromBytes(r.bytes), 10 + 3);
  for (const auto& e : kExpected) EXPECT_EQ(dictionary.MainLookup(Cp(e.form)), e.code) << e.form;
  // Entries 2.. in order, with the bounds around them.
  EXPECT_EQ(dictionary.MainEntry(1), "!0");
  for (int k = 0; k < 10; ++k) EXPECT_EQ(dictionary.MainEntry(k + 2), Cp(kExpected[k].form) + kExpected[k].code);
  EXPECT_EQ(dictionary.MainEntry(12), Cp("я0"));
  EXPECT_EQ(dictionary.MainEntry(13), Cp("яя0"));
  EXPECT_EQ(dictionary.MainLookup(Cp("слово")), '8');
}

// A list of one form compiles to 12 bytes. A list with only a comment loads as the 3 bounds alone.
TEST(CompileStressList, StoresLettersCodedAndTheEmptyListHasOnlyBounds) {
  const CompileResult one = CompileStressList("мо+ва\n");
  EXPECT_EQ(one.bytes, std::string("\x00\x26\x11\x13\x03\x01\x27\x21\x26\x21\x21\x26", 12));
  const CompileResult none = CompileStressList("# nothing\n");
  MainDictionary dictionary;
  EXPECT_EQ(dictionary.LoadFromBytes(none.bytes), 3);
}

// Forms made only of "я" must still be found, and the entry count stays 4 forms + 3 bounds = 7.
TEST(CompileStressList, BoundsStayAfterFormsThatBeginWithYa) {
  const CompileResult r = CompileStressList("я+\nя+я\nя+яя\nа+\n");
  ASSERT_EQ(r.error, "");
  MainDictionary dictionary;
  ASSERT_EQ(dictionary.LoadFromBytes(r.bytes), 7);
  for (const char* form : {"а", "я", "яя", "яяя"}) EXPECT_EQ(dictionary.MainLookup(Cp(form)), '1') << form;
}

TEST(CompileStressList, ReportsTheFirstMalformedLineByNumber) {
  const CompileResult r = CompileStressList("мо+ва\n# comment\n\nмов+а\nру+ки|ноги+\n");
  EXPECT_EQ(r.error, "line 4: a stress mark that does not follow a vowel");
  EXPECT_TRUE(r.bytes.empty());
  EXPECT_EQ(CompileStressList("мо+ва\r\nру+ки|ноги+").error, "line 2: the two sides of \"|\" are different forms");
}

// Three forms and three bounds make 6 entries, so a limit of 5 fails with that message. A byte
// limit equal to the real size passes, and one byte less fails.
TEST(CompileStressList, RefusesWhatTheDictionaryCannotHold) {
  const std::string list = "мо+ва\nру+ка\nно+га\n";  // 15 bytes of forms, 6 entries with bounds
  EXPECT_EQ(CompileStressList(list, {.bytes = 100, .entries = 6}).error, "");
  const CompileResult tooMany = CompileStressList(list, {.bytes = 100, .entries = 5});
  EXPECT_EQ(tooMany.error, "the dictionary would hold 6 entries (3 of them bounds); at most 5 fit");
  EXPECT_TRUE(tooMany.bytes.empty());
  const size_t size = CompileStressList(list).bytes.size();
  EXPECT_EQ(CompileStressList(list, {.bytes = size, .entries = 6}).error, "");
  EXPECT_NE(CompileStressList(list, {.bytes = size - 1, .entries = 6}).error, "");
}

// A dump gives "+" after the stressed vowel. ':' becomes the first marked vowel and "?", and a
// pair becomes "first|second". Compiling the dump gives the same bytes back.
TEST(DumpMainDictionary, GivesBackAListThatCompilesToTheSameBytes) {
  const CompileResult first = CompileStressList(kList);
  const DumpResult dump = DumpMainDictionary(first.bytes);
  EXPECT_EQ(dump.text,
            "в\nголова+\nза+мок?\nкіт\nки+їв\nмо+ва\nп'я+ть\nперевеселенимися+?\nру+ка\nру+ки|руки+\n");
  EXPECT_EQ(dump.unlisted, 0);
  EXPECT_EQ(CompileStressList(dump.text).bytes, first.bytes);
}

// Code 8, an uppercase form and code "#" cannot be written as list lines. They go out as comments
// and are counted as unlisted, while the bounds are left out.
TEST(DumpMainDictionary, WritesEntriesTheListCannotStateAsComments) {
  // Bound, "мова" with "8", "Ліс" upper case, "дім" with "#", and two bounds.
  const std::string bytes = std::string("\x00\x26", 2) + Cp("мова") + "\x2E" + Cp("Ліс") + "\x27" + Cp("дім") +
                            "\x37" + Cp("я") + "\x26" + Cp("яя") + "\x26";
  const DumpResult dump = DumpMainDictionary(bytes);
  EXPECT_EQ(dump.unlisted, 3);
  EXPECT_EQ(dump.text,
            "# not listable: мова (stress code 8)\n# not listable: Ліс (stress code 1)\n"
            "# not listable: дім (stress code #)\n");
}

}  // namespace
}  // namespace zv::dict
