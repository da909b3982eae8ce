#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "tests/stressgen/lexicon_fixture.h"
#include "tests/support/text.h"
#include "tools/stressgen/generator.h"
#include "tools/stressgen/hunspell.h"

namespace zv::stressgen {
namespace {

using test::Cp;
using test::Utf;
using test_lexicon::LexiconOf;

// Affix classes in the shape of Debian's Ukrainian dictionary: conditions with
// negated sets, stripping, a prefix that combines with suffixes, one that does not.
constexpr const char* kAff =
    "SET UTF-8\n"
    "SFX a Y 3\n"
    "SFX a а и а\n"
    "SFX a а ою а\n"
    "SFX a ка ці [^о]ка\n"
    "SFX V Y 2\n"
    "SFX V ий ого [^ц]ий\n"
    "SFX V ий им ий\n"
    "PFX Z Y 1\n"
    "PFX Z 0 не .\n"
    "PFX X N 1\n"
    "PFX X в у в\n";

std::map<std::string, std::vector<std::string>> Expand(const std::string& dic) {
  std::istringstream aff(kAff), in(dic);
  std::map<std::string, std::vector<std::string>> out;
  for (const StemForms& s : ExpandHunspell(aff, in))
    for (const StemForm& f : s.forms) out[Utf(s.stem)].push_back(Utf(f.word));
  return out;
}

TEST(Hunspell, ExpandsStemsWithTheirAffixes) {
  const auto got = Expand("4\nКнижка/a\nнова/a\nгарний/VZ\nвплив/X\nтрохи\nshop/a\n");
  const std::map<std::string, std::vector<std::string>> want = {
      {"книжка", {"книжка", "книжки", "книжкою", "книжці"}},
      {"нова", {"нова", "нови", "новою"}},  // [^о]ка holds not
      {"гарний", {"гарний", "гарного", "гарним", "негарний", "негарного", "негарним"}},
      {"вплив", {"вплив", "уплив"}},
      {"трохи", {"трохи"}},
  };
  EXPECT_EQ(got, want);
}

// Where each form keeps its stem, so a stress can move from the lemma to it.
TEST(Hunspell, FormsTellWhichStemBytesTheyKeep) {
  std::istringstream aff(kAff), dic("1\nгарний/VZ\n");
  const auto stems = ExpandHunspell(aff, dic);
  ASSERT_EQ(stems.size(), 1u);
  std::map<std::string, std::array<size_t, 3>> kept;
  for (const StemForm& f : stems[0].forms) kept[Utf(f.word)] = {f.keptFrom, f.keptTo, f.keptAt};
  EXPECT_EQ(kept["гарний"], (std::array<size_t, 3>{0, 6, 0}));
  EXPECT_EQ(kept["гарного"], (std::array<size_t, 3>{0, 4, 0}));
  EXPECT_EQ(kept["негарним"], (std::array<size_t, 3>{0, 4, 2}));
}

TEST(Hunspell, FormsTakeTheirLemmasStress) {
  // Known: carried to the forms its class lacks.
  const Lexicon lex = LexiconOf({"adj ий : ий а е ого"}, {"черво+ний adj"});
  std::istringstream aff(kAff), dic("3\nчервоний/VZ\nбандурка/a\nнова/a\n");
  const auto stems = ExpandHunspell(aff, dic);
  const std::vector<std::string> words = {Cp("червоний"), Cp("червоним"), Cp("нечервоного"),
                                          Cp("бандурка"), Cp("бандурки"), Cp("бандурці")};
  std::map<std::string, std::pair<std::string, Source>> got;
  for (const StressedForm& f : StressForms(words, lex, stems))
    got[Utf(f.word)] = {Utf(FormatEntry(f.word, f.guess.stress)), f.guess.source};
  EXPECT_EQ(got["червоний"], std::make_pair(std::string("черво+ний"), Source::Lexicon));
  EXPECT_EQ(got["червоним"], std::make_pair(std::string("черво+ним"), Source::Lemma));
  EXPECT_EQ(got["нечервоного"], std::make_pair(std::string("нечерво+ного"), Source::Lemma));
  // An unknown lemma is guessed once, and all its forms follow that guess.
  const std::string lemma = got["бандурка"].first;
  const size_t mark = lemma.find('+');
  EXPECT_EQ(got["бандурки"].first.find('+'), mark);
  EXPECT_EQ(got["бандурці"].first.find('+'), mark);
}

TEST(Hunspell, PoetryAndSpeechShortenInfinitivesAndPlurals) {
  const Lexicon lex = LexiconOf({"v-aty ти : ти ю єш є ємо"}, {"чита+ти v-aty", "смія+тися", "ідемо+"});
  std::istringstream aff(kAff), dic("2\nчитати\nсміятися\n");
  const auto stems = ExpandHunspell(aff, dic);
  std::map<std::string, std::string> got;
  for (const StressedForm& f : StressForms({Cp("читати"), Cp("читаємо")}, lex, stems))
    got[Utf(f.word)] = Utf(FormatEntry(f.word, f.guess.stress));
  EXPECT_EQ(got["читать"], "чита+ть");
  EXPECT_EQ(got["читаєм"], "чита+єм");
  EXPECT_EQ(got["сміяться"], "смія+ться");
  EXPECT_EQ(got["ідем"], "іде+м");  // a stressed final о gives its stress to the vowel before it
}

TEST(Hunspell, HyphenatedFormsAddTheirParts) {
  Lexicon lex;
  lex.ExpandLemmas();
  std::vector<std::string> words;
  for (const StressedForm& f : StressForms({Cp("науково-дослідний")}, lex)) words.push_back(Utf(f.word));
  EXPECT_EQ(words, (std::vector<std::string>{"дослідний", "науково", "науково-дослідний"}));
}

}  // namespace
}  // namespace zv::stressgen
