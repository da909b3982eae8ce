/*
 * Tests for the stress generator. A Lexicon is filled from paradigm, rule, prefix and word lines,
 * then expanded with ExpandLemmas. Only after that are its forms read or a Guesser built on it.
 * The Guesser's answer carries both the stress and the Source that produced it, and these cases
 * check the two together. Further tests cover stem changes, the sorted and repeatable stress list,
 * the parsing of marked text, the shipped lexicon and annotated sets, and list lookup that depends
 * on the previous word.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tests/support/text.h"
#include "tools/stressgen/devset.h"
#include "tools/stressgen/generator.h"
#include "tools/stressgen/guesser.h"
#include "tools/stressgen/lexicon.h"
#include "tests/stressgen/lexicon_fixture.h"

namespace zv::stressgen {
namespace {

using test::Cp;
using test::Utf;
using test_lexicon::LexiconOf;
using test_lexicon::Stressed;

// A small lexicon in the files' own syntax.
Lexicon SmallLexicon() {
  Lexicon lex;
  // Each paradigm line gives a class name, the ending cut from the lemma, and after the colon the
  // endings of its forms with their marks.
  for (const char* line : {
           "a    а : а и@g ^і у ою о и@p ам ами ах",
           "a-m  а : а/e и/e@g ^і/e у/s ою/e о/s и/s@p ам/e ами/e ах/e",
           "o-sp о : о/s а/s@g у/s ом/s і/s а/e@p ам/e ами/e ах/e",
           "m    0 : 0 а@g у ові ом і е и@p ів ам ами ах",
           "adj  ий : ий а е ого ої ому ій ім у ою і их им ими",
           "v-aty ти : ти ю єш є ємо єте ють в ла ло ли й йте ймо ючи вши",
           "v-uva вати : вати ю/l єш/l є/l ємо/l єте/l ють/l вав вала вало вали й/l",
           "v-yty-m ити : ити/e ~ю/e иш/l ить/l %ять/l ив/e ила/e",
           "v-2m ти : ти/l в/l ла/l ли/l 2у/e 2еш/l 2е/l 2уть/l 2и/e",
       })
    lex.AddParadigmLine(line, "paradigms");
  // This rule is what gives the unlisted "полтавського" an answer, with Source::Rule in the table
  // below.
  lex.AddRuleLine("<ськ adj", "rules");
  // The marked "ви+" carries its own stress into "вичитати". The unmarked "пере" leaves
  // "перечитати" with the stem's stress.
  lex.AddPrefixLine("ви+", "prefixes");
  lex.AddPrefixLine("пере", "prefixes");
  // "ruka" is the single line expected to fail. "писа+ти v-2m пиш" supplies the second stem "пиш"
  // that the 2-endings build on, as in "пишу". "доро+гу" is listed as a form of its own, with no
  // class.
  for (const char* line : {"кни+жка a", "ру+ка a-m", "ruka", "мі+сто o-sp", "телефо+н m", "дороги+й adj",
                           "доро+га a", "доро+гу", "чита+ти v-aty", "працюва+ти v-uva", "роби+ти v-yty-m",
                           "писа+ти v-2m пиш", "яки+й adj", "на"})
    lex.AddWordLine(line, "words");
  // Called only after every line has been added, which is the same order LexiconOf keeps.
  lex.ExpandLemmas();
  return lex;
}

TEST(StressGenerator, RulesOnATableOfForms) {
  const Lexicon lex = SmallLexicon();
  ASSERT_EQ(lex.errors().size(), 1u);  // "ruka" is no Ukrainian form
  const Guesser guesser(lex);
  struct Case {
    const char* word;
    const char* expected;
    Source source;
  };
  const Case cases[] = {
      {"книжки", "кни+жки", Source::Lexicon},
      {"книжці", "кни+жці", Source::Lexicon},           // к → ц before the dative і
      {"руки", "ру+ки|руки+", Source::Lexicon},          // plural and genitive written alike
      {"руці", "руці+", Source::Lexicon},
      {"міста", "міста+|мі+ста", Source::Lexicon},
      {"дорогу", "доро+гу", Source::Lexicon},           // the listed form beats the adjective's
      {"дорогого", "дорого+го", Source::Lexicon},
      {"читаються", "чита+ються", Source::Lexicon},     // reflexive forms come with verbs
      {"працюю", "працю+ю", Source::Lexicon},
      {"працював", "працюва+в", Source::Lexicon},
      {"роблю", "роблю+", Source::Lexicon},             // б → бл in the first person
      {"робиш", "ро+биш", Source::Lexicon},
      {"роблять", "ро+блять", Source::Lexicon},
      {"пишу", "пишу+", Source::Lexicon},
      {"пишеш", "пи+шеш", Source::Lexicon},
      {"писали", "писа+ли", Source::Lexicon},
      {"телефоною", "телефо+ною", Source::Stem},        // a known stem with another class's ending
      {"перечитати", "перечита+ти", Source::Prefix},
      {"вичитати", "ви+читати", Source::Prefix},        // the perfective ви- takes the stress
      {"полтавського", "полта+вського", Source::Rule},
      {"бубуба", "бубу+ба", Source::Default},
      {"будь-який", "будь-яки+й", Source::Lexicon},
      {"на", "на", Source::Lexicon},                    // a clitic keeps no stress
      {"бу", "бу+", Source::Default},
      {"в", "в", Source::None},
  };
  for (const Case& c : cases) {
    const Guess g = guesser.StressOf(Cp(c.word));
    // FormatEntry writes "+" after a stressed vowel and "|" between readings. A word with no
    // stress, such as "на", is written bare.
    EXPECT_EQ(Utf(FormatEntry(Cp(c.word), g.stress)), c.expected) << c.word;
    // The source is checked too, so each answer must come from the expected step: the lexicon, a
    // stem, a prefix, a rule or the default.
    EXPECT_EQ(g.source, c.source) << c.word;
  }
}

// Where one form has two readings, the usual one is stored: the singular of
// a form in -і (also dative and locative), the noun's over the adjective's.
TEST(StressGenerator, UsualReadingOfFormsWrittenAlike) {
  const Lexicon lex = LexiconOf({"ja-m я : я/e і/e@g ю/e і/s@p", "a а : а и@g у", "adj ий : ий а у"},
                                {"дороги+й adj", "доро+га a", "земля+ ja-m"});
  const Guesser guesser(lex);
  for (const auto& [word, want] : {std::pair{"землі", "землі+"}, {"дорогу", "доро+гу"}, {"дорога", "доро+га"}})
    EXPECT_EQ(Stressed(guesser, word), want) << word;
}

TEST(StressGenerator, EndStressedPresentPutsThePluralPersonsOnTheLastVowel) {
  // The extra stem follows the class. For "нести+", the endings on "нес" take the stress at the
  // end. For "ї+хати", the stressed stem "ї+д" keeps it on ї.
  const Lexicon lex = LexiconOf({"v-2f ти : ти 2у 2еш 2емо 2ете"}, {"нести+ v-2f нес", "ї+хати v-2f ї+д"});
  const Guesser guesser(lex);
  for (const auto& [word, want] : {std::pair{"несемо", "несемо+"}, {"несете", "несете+"}, {"несеш", "несе+ш"},
                                   {"їдемо", "ї+демо"}})
    EXPECT_EQ(Stressed(guesser, word), want) << word;
}

TEST(StressGenerator, NounEndingsAfterHushingConsonants) {
  const Lexicon lex = LexiconOf({"a а : а и@g ою и@p", "m 0 : 0 а@g ові ом и@p", "adj ий : ий ою"},
                                {"ка+ша a", "клю+ч m", "сві+жий adj"});
  // After a hushing consonant, о turns to е and и to і: "кашею" and "ключем" are produced, but
  // "кашою" and "каши" are not.
  for (const char* form : {"каші", "кашею", "ключі", "ключеві", "ключем", "свіжою"})
    EXPECT_TRUE(lex.forms().count(Cp(form))) << form;
  EXPECT_FALSE(lex.forms().count(Cp("кашою")));
  EXPECT_FALSE(lex.forms().count(Cp("каши")));
}

TEST(StressGenerator, StemChanges) {
  struct Case {
    StemChange change;
    const char* stem;
    const char* ending;
    const char* form;
  };
  const Case cases[] = {
      {StemChange::Palatal, "рук", "і", "руці"},   {StemChange::Palatal, "ног", "і", "нозі"},
      {StemChange::Palatal, "мам", "і", "мамі"},   {StemChange::FirstSg, "люб", "ю", "люблю"},
      {StemChange::FirstSg, "ход", "ю", "ходжу"},  {StemChange::FirstSg, "плат", "ю", "плачу"},
      {StemChange::FirstSg, "пуст", "ю", "пущу"},  {StemChange::FirstSg, "нос", "ю", "ношу"},
      {StemChange::FirstSg, "говор", "ю", "говорю"}, {StemChange::Epenthesis, "люб", "ять", "люблять"},
      {StemChange::Epenthesis, "ход", "ять", "ходять"},
  };
  for (const Case& c : cases) {
    std::string stem = Cp(c.stem), ending = Cp(c.ending);
    // Both stem and ending are changed in place, and the form is their sum. For example, "рук" +
    // "і" under Palatal becomes "руц" + "і", giving "руці".
    ApplyStemChange(c.change, stem, ending);
    EXPECT_EQ(Utf(stem + ending), c.form) << c.stem;
  }
}

TEST(StressGenerator, OutputIsSortedUniqueAndDeterministic) {
  const Lexicon lex = SmallLexicon();
  // The lines include a capitalised duplicate, a repeat, a line with a space and a Latin word.
  std::istringstream in("Книжка\nруки\nкнижка\nкниж ка\nmix\nруки\nвибачте\nп'ять\n");
  std::vector<std::string> words = ReadWordList(in);
  // Eight lines give six words, so ReadWordList keeps repeats and differing case, and StressForms
  // must remove the duplicates itself.
  EXPECT_EQ(words.size(), 6u);  // the lines with a space and Latin letters are skipped
  auto forward = StressForms(words, lex);
  // The same words in reverse order must produce byte-identical output.
  std::reverse(words.begin(), words.end());
  auto backward = StressForms(words, lex);
  std::ostringstream a, b;
  WriteStressList(a, forward);
  WriteStressList(b, backward);
  EXPECT_EQ(a.str(), b.str());
  EXPECT_TRUE(std::is_sorted(forward.begin(), forward.end(),
                             [](const auto& x, const auto& y) { return x.word < y.word; }));
  EXPECT_EQ(std::adjacent_find(forward.begin(), forward.end(),
                               [](const auto& x, const auto& y) { return x.word == y.word; }),
            forward.end());
  // Only a guess is marked as one: it reads the same, but the tools list it.
  EXPECT_NE(a.str().find(Utf(Cp("ру+ки|руки+\n"))), std::string::npos);
  // A trailing "?" marks a Default guess.
  EXPECT_NE(a.str().find(Utf(Cp("виба+чте?\n"))), std::string::npos);  // the next-to-last vowel
  // Listed forms are written even when the word list lacks them.
  EXPECT_NE(a.str().find("доро+гу\n"), std::string::npos);
  EXPECT_NE(a.str().find("п'я+ть\n"), std::string::npos);  // one vowel: that one
}

TEST(StressGenerator, MarkedFormsAndVowelCounts) {
  struct Case {
    const char* text;
    const char* word;  // empty when malformed
    int vowels;
    // A bit mask of marked vowels: bit k is the vowel k+1. For "за+мо+к", bits 0 and 1 give 3, and
    // "їжа+" gives 2.
    uint32_t marks;
  };
  const Case cases[] = {
      {"п'я+ть", "п'ять", 1, 1},       {"їжа+", "їжа", 2, 2},      {"є+вропа", "європа", 3, 1},
      {"за+мо+к", "замок", 2, 3},      {"ру\\ка", "рука", 2, 1},    {"р+ука", "", 0, 0},
      {"+рука", "", 0, 0},             {"ruka+", "", 0, 0},         {"будь-яки+й", "будь-який", 3, 4},
  };
  for (const Case& c : cases) {
    const auto m = ParseMarked(Cp(c.text));
    // An empty expected word means the text must fail to parse: a mark after a consonant, a
    // leading mark, or Latin letters.
    if (!*c.word) {
      EXPECT_FALSE(m) << c.text;
      continue;
    }
    ASSERT_TRUE(m) << c.text;
    EXPECT_EQ(Utf(m->word), c.word);
    EXPECT_EQ(CountVowels(m->word), c.vowels) << c.text;
    EXPECT_EQ(m->vowels, c.marks) << c.text;
  }
  // Upper-case Ukrainian letters, including Ґ, Ї and Є, lower-case to their cp1251 pairs.
  EXPECT_EQ(Utf(LowerCase(Cp("ЇЖАҐІЄ"))), "їжаґіє");
}

// Every line of the shipped lexicon is well formed, and every form of
// several vowels carries a mark.
TEST(StressLexicon, FilesParseWithoutErrors) {
  Lexicon lex;
  lex.Load(ZV_STRESS_LEXICON_DIR);
  for (const std::string& e : lex.errors()) ADD_FAILURE() << e;
  EXPECT_GT(lex.forms().size(), 10000u);

  for (const auto& entry : std::filesystem::directory_iterator(ZV_STRESS_LEXICON_DIR)) {
    const std::string name = entry.path().filename().string();
    // These three files use the class syntax, not marked words.
    if (name == "paradigms.txt" || name == "rules.txt" || name == "prefixes.txt") continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      // The first field runs up to a space or a "#". Empty lines and comment lines leave it empty.
      std::string field = line.substr(0, line.find_first_of(" #"));
      if (field.empty()) continue;
      // The field is split on "|". The loop keeps going after the last bar until the remaining
      // text is empty, so every reading is checked.
      for (size_t bar; (bar = field.find('|')) != std::string::npos || !field.empty();) {
        const std::string part = field.substr(0, bar);
        field = bar == std::string::npos ? "" : field.substr(bar + 1);
        const int marks = static_cast<int>(std::count(part.begin(), part.end(), '+'));
        const auto m = ParseMarked(Cp(part));
        ASSERT_TRUE(m) << name << ":" << n;
        const int vowels = CountVowels(m->word);
        // A heteronyms line with only one reading needs a mark whatever its vowel count.
        if (name == "heteronyms.txt" && bar == std::string::npos && line.find('|') == std::string::npos) {
          EXPECT_GE(marks, 1) << name << ":" << n;  // several readings, all heard
        } else if (vowels >= 2) {
          EXPECT_GE(marks, 1) << name << ":" << n << " " << line;  // two marks: both stresses are right
        } else {
          // A word with one vowel or none may go unmarked, but it may not carry two marks.
          EXPECT_LE(marks, 1) << name << ":" << n;
        }
      }
    }
  }
}

TEST(StressLexicon, AnnotatedSetsAreFullyMarked) {
  const std::pair<const char*, size_t> sets[] = {
      {"devset.txt", 300}, {"evalset-study.txt", 500}, {"evalset-heldout.txt", 500}};
  for (const auto& [name, least] : sets) {
    std::ifstream in(std::string(ZV_STRESS_SETS) + "/" + name);
    const auto sentences = ReadDevSet(in);
    EXPECT_GE(sentences.size(), least) << name;
    // Every word of the annotated sentences that lacks a stress mark is reported on its own.
    for (const std::string& u : UnmarkedWords(sentences)) ADD_FAILURE() << name << ": " << u;
  }
}

TEST(StressLexicon, ListLookupFollowsTheGenitiveRule) {
  std::istringstream list("ру+ки|руки+\nмо+ва\nчита+тися\n");
  const auto map = ReadStressList(list);
  const auto at = [&](const char* word, const char* previous) {
    // The 0 is passed as the middle field of DevWord. The result is the 1-based reading chosen,
    // with 0 meaning the word was not found.
    return StressFromList(map, DevWord{Cp(word), 0, Cp(previous)});
  };
  // After "без", the second reading "руки+" (the genitive) is chosen. After "нові", the first
  // reading is chosen.
  EXPECT_EQ(at("руки", "без"), 2);
  EXPECT_EQ(at("руки", "моєї"), 2);   // a previous word in -ої
  EXPECT_EQ(at("руки", "нові"), 1);
  EXPECT_EQ(at("руки", "її"), 1);     // two characters: the ending test does not apply
  // "мовая" is absent from the list, so it is looked up as "мова".
  EXPECT_EQ(at("мовая", "ьь"), 1);    // the long ending falls back to its short form
  EXPECT_EQ(at("читатись", "ьь"), 2); // -сь falls back to -ся
  EXPECT_EQ(at("мене", "до"), 1);     // the pronoun rule
  EXPECT_EQ(at("невідоме", "ьь"), 0);
}

}  // namespace
}  // namespace zv::stressgen
