/*
 * Covers StressLine on whole lines and StressWord given a previous word. It also covers the
 * helpers tested with them: NextWord scanning, hand marks, the ending fallback, the upper-vowel
 * table and the two word lists. The stressed vowel is shown by capitalising it. The fixture gives
 * main-dictionary codes, with pair codes 'E', ':' and '#', and a correction dictionary whose digit
 * 0 for мова overrides the main dictionary's 1.
 */
#include "lexicon/stress.h"

#include <gtest/gtest.h>

#include "lexicon/corr_dictionary.h"
#include "lexicon/main_dictionary.h"
#include "tests/lexicon/lexicon_fixtures.h"
#include "tests/support/text.h"

namespace zv {
namespace {

using test::Cp;
using test::Utf;

class StressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // аа, яяя and яяяя only hold the search's bounds.
    main_.LoadFromBytes(test::DictBytes({
        {"аа", '1'}, {"без", '1'}, {"будь", '1'}, {"до", '1'}, {"мене", '2'}, {"мова", '1'},
        {"ніщо", '#'}, {"нова", '2'}, {"рука", 'E'}, {"сила", ':'}, {"синя", 'E'},
        {"сміятися", '3'}, {"так", '1'}, {"який", '2'}, {"яяя", '1'}, {"яяяя", '1'},
    }));
    const auto corr = test::CorrFilesFor({{"аа", '0'}, {"мова", '0'}, {"яяя", '0'}});
    corr_.LoadFromBytes(corr.skf, corr.wif, corr.wlf);
  }

  // StressLine receives both dictionaries together and works on cp1251 text.
  std::string Stress(const char* utf8) { return Utf(StressLine(Cp(utf8), {main_, corr_})); }

  MainDictionary main_;
  CorrDictionary corr_;
};

TEST_F(StressTest, StressesEveryWordOfALine) {
  // Each word of the output is followed by a space. Hyphens become spaces, a comma or question
  // mark stands as its own item, and a trailing dot disappears, so the empty line gives one space.
  const std::pair<const char*, const char*> cases[] = {
      // Pronouns after a preposition; elsewhere the dictionary decides.
      {"до мене ", "дО мЕне "},
      {"від тебе за себе ", "вІд тЕбе зА сЕбе "},
      {"мене ", "менЕ "},
      {"так мене ", "тАк менЕ "},
      {"нема мене ", "нЕмА менЕ "},
      // A hand-marked word is not the previous word of the next one.
      {"до мо\\ва мене ", "дО мОва мЕне "},
      {"до мо'ва мене ", "дО мОва мЕне "},
      // Pair codes: genitive context after its words and after -ої -єї -ого.
      {"рука ", "рукА "},
      {"без рука ", "бЕз рУка "},
      {"нема рука ", "нЕмА рУка "},
      {"нового рука ", "нОвОгО рУка "},
      {"моєї рука ", "мОЄЇ рУка "},
      {"великої рука ", "вЕлИкОЇ рУка "},
      {"ої рука ", "ОЇ рукА "},
      {"так рука ", "тАк рукА "},
      // The shortened ending: -сь as -ся, long adjective endings.
      {"сміятись ", "сміятИсь "},
      {"новая ", "новАя "},
      // Pair codes found through the shortened ending keep their meaning.
      {"синяя ", "синЯя "},
      {"без синяя ", "бЕз сИняя "},
      {"нового синяя ", "нОвОгО сИняя "},
      // Other codes: ":" is vowel 1, "#" marks none.
      {"сила ніщо ", "сИла ніщо "},
      // The correction digit 0 overrides the main dictionary.
      {"мова ", "мова "},
      // Absent words: all vowels, unless one letter long.
      {"ж ой кіно ", "ж Ой кІнО "},
      {"так–так ", "тАк–тАк "},
      // Separators.
      {"будь-який ", "бУдь якИй "},
      {"так?!", "тАк ?  "},
      {"так, мова. так ", "тАк , мова . тАк "},
      {"так.", "тАк "},
      {"так , ", "тАк  "},
      {",так ", ", тАк "},
      {"", " "},
  };
  // мене has code 2. Only after a preposition from the list does its first vowel take the stress.
  // Pair code 'E' gives the second vowel when the previous word is on the genitive list or ends in
  // -ої, -єї or -ого, and the first vowel otherwise.
  for (const auto& [line, stressed] : cases) EXPECT_EQ(Stress(line), stressed) << line;
}

TEST_F(StressTest, StressWordUsesThePreviousWordGiven) {
  const Lexicon lexicon{main_, corr_};
  // без is on the genitive list, so рука takes the first vowel of its pair.
  EXPECT_EQ(Utf(StressWord(Cp("рука"), Cp("без"), lexicon)), "рУка");
  // ьь is on neither list, so the default second vowel stands.
  EXPECT_EQ(Utf(StressWord(Cp("рука"), Cp("ьь"), lexicon)), "рукА");
  EXPECT_EQ(Utf(StressWord(Cp("мене"), Cp("у"), lexicon)), "мЕне");
  // The list test is a text search: neighbours in the list count too.
  EXPECT_EQ(Utf(StressWord(Cp("мене"), Cp("до на"), lexicon)), "мЕне");
  // "на до" does not occur in that order in the list, so мене keeps its dictionary stress.
  EXPECT_EQ(Utf(StressWord(Cp("мене"), Cp("на до"), lexicon)), "менЕ");
  EXPECT_EQ(Utf(StressWord(Cp("мене"), "", lexicon)), "менЕ");
  // An empty word gives an empty result.
  EXPECT_EQ(StressWord("", "", lexicon), "");
}

TEST(NextWordTest, SkipsSeparatorsAndStopsAtTheNextOne) {
  struct Case {
    const char* text;
    size_t p;
    const char* word;
    size_t next;
  };
  // Positions are 1-based. p is where scanning starts, and next is the separator that ended the
  // word, or one past the text. A space, comma, hyphen, bracket or dot ends a word, while an en
  // dash and a line feed stay inside it.
  const Case cases[] = {
      {"  ,до мова", 1, "до", 6},
      {"до", 1, "до", 3},
      {"до-ре", 3, "ре", 6},
      {"a–b\nc d", 1, "a–b\nc", 6},
      {"(так)…", 1, "так", 5},
      {" . ", 1, "", 4},
      {"", 1, "", 1},
  };
  for (const auto& c : cases) {
    const ScannedWord scanned = NextWord(Cp(c.text), c.p);
    EXPECT_EQ(Utf(scanned.word), c.word) << c.text;
    EXPECT_EQ(scanned.next, c.next) << c.text;
  }
}

TEST(HandMarkTest, FindsAndAppliesMarks) {
  struct Case {
    const char* word;
    bool marked;
    const char* applied;
  };
  // ApplyHandMarks capitalises the vowel before each mark and drops the mark. A mark after a
  // consonant, or at the start of the word, stays as it is. The apostrophe of п'ять is kept as a
  // letter.
  const Case cases[] = {
      {"мо\\ва", true, "мОва"},
      {"мо'ва", true, "мОва"},
      {"мова\\", true, "мовА"},
      {"ма'ма'", true, "мАмА"},
      {"б\\а", true, "б\\а"},
      {"п'ять", false, "п'ять"},
      {"\\мо\\ва", false, "\\мОва"},
      {"'мова", false, "'мова"},
      {"мова", false, "мова"},
      {"Мо\\ва", true, "МОва"},
      {"ї'жа", true, "Їжа"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HasHandMark(Cp(c.word)), c.marked) << c.word;
    EXPECT_EQ(Utf(ApplyHandMarks(Cp(c.word))), c.applied) << c.word;
  }
}

TEST(EndingFallbackTest, ShortensReflexiveAndLongEndings) {
  const std::pair<const char*, const char*> cases[] = {
      {"сміялись", "сміялися"}, {"новая", "нова"}, {"новую", "нову"}, {"синеє", "сине"},
      {"синії", "сині"}, {"синяя", "синя"}, {"своєє", "своє"}, {"мова", "мова"},
      {"сь", "ся"}, {"ь", "ь"}, {"", ""},
  };
  // -сь becomes -ся, and a doubled adjective ending loses its last letter: -ая becomes -а, -яя
  // becomes -я, -ії becomes -і. ь and the empty word are left unchanged.
  for (const auto& [word, shortened] : cases) EXPECT_EQ(Utf(EndingFallback(Cp(word))), shortened) << word;
}

TEST(StressTablesTest, UpperVowelAndWordLists) {
  const std::string lower = Cp("аеиіїоуєюя");
  const std::string upper = Cp("АЕИІЇОУЄЮЯ");
  for (size_t i = 0; i < lower.size(); ++i) EXPECT_EQ(UpperVowel(lower[i]), upper[i]) << i;
  // Consonants, capitals, marks, a space and a digit pass through unchanged.
  for (char c : Cp("бьґйА'\\ Ї1")) EXPECT_EQ(UpperVowel(c), c);
  // Both lists are padded with spaces on each side, so a text search for a word wrapped in spaces
  // matches whole words only.
  EXPECT_EQ(Utf(PronounPrepositions()), " у в до на по від од про для за під із з біля крім без повз окрім коло ");
  EXPECT_EQ(Utf(GenitiveContextWords()), " до від од з із біля коло для без крім нема немає окрім поблизу ");
}

}  // namespace
}  // namespace zv
