/*
 * ParseStressLine reads one list line into a kind, a cp1251 form and a FormStress. A FormStress
 * holds the stressed vowel numbers, a flag set by "?", and for a pair the vowel stressed on the
 * right side of "|". FormatStressLine writes a form and stress back as a line. The round trip test
 * requires parse to return exactly what format wrote.
 */
#include "tools/dict/stress_list.h"

#include <gtest/gtest.h>

#include "tests/support/text.h"

namespace zv::dict {
namespace {

using Kind = ListLine::Kind;
using test::Cp;

// The form is written in UTF-8 and converted with Cp, because ParseStressLine returns cp1251.
struct ParseCase {
  const char* line;
  Kind kind;
  const char* form;  // UTF-8
  FormStress stress;
};

// Reading rules: capitals are lowered, each apostrophe variant becomes "'", and Ґ is read as г. A
// one-vowel or no-vowel form without a mark is still a Form with an empty stress, but a longer
// unmarked form is Unmarked.
TEST(ParseStressLine, ReadsFormsAndTheirStresses) {
  const ParseCase cases[] = {
      {"мо+ва", Kind::Form, "мова", {{1}, false, 0}},
      {"мова\xCC\x81", Kind::Form, "мова", {{2}, false, 0}},
      {"  Мо+ва\t\r", Kind::Form, "мова", {{1}, false, 0}},
      {"за+мо+к", Kind::Form, "замок", {{1, 2}, false, 0}},
      {"замо+к|за+мок", Kind::Form, "замок", {{2}, false, 1}},  // out of order stays a set
      {"за+мо́к", Kind::Form, "замок", {{1, 2}, false, 0}},
      {"за+мок?", Kind::Form, "замок", {{1}, true, 0}},
      {"ру+ки|руки+", Kind::Form, "руки", {{1}, false, 2}},
      {"ру+ки|ру+ки", Kind::Form, "руки", {{1}, false, 1}},
      {"п’я+ть", Kind::Form, "п'ять", {{1}, false, 0}},
      {"пʼя+ть", Kind::Form, "п'ять", {{1}, false, 0}},
      {"п'я+ть", Kind::Form, "п'ять", {{1}, false, 0}},
      {"ІЇ+Є", Kind::Form, "іїє", {{2}, false, 0}},
      {"будь-я+кий", Kind::Form, "будь-який", {{2}, false, 0}},
      {"Ґа+нок", Kind::Form, "ганок", {{1}, false, 0}},  // looked up as the line clean-up leaves it
      {"кіт", Kind::Form, "кіт", {}},                // one vowel, no mark: a clitic
      {"в", Kind::Form, "в", {}},                    // no vowel
      {"слово", Kind::Unmarked, "слово", {}},
      {"h2o", Kind::Unrepresentable, "", {}},
      {"ру+ки\xE2\x98\x83", Kind::Unrepresentable, "", {}},
      {"", Kind::Blank, "", {}},
      {"   ", Kind::Blank, "", {}},
      {"# мо+ва", Kind::Blank, "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const ListLine line = ParseStressLine(c.line);
    EXPECT_EQ(line.kind, c.kind) << line.problem;
    // The form is compared only for kinds that return one, and the stress only for Form.
    if (c.kind == Kind::Form || c.kind == Kind::Unmarked) {
      EXPECT_EQ(line.form, Cp(c.form));
    }
    if (c.kind == Kind::Form) {
      EXPECT_EQ(line.stress.vowels, c.stress.vowels);
      EXPECT_EQ(line.stress.more, c.stress.more);
      EXPECT_EQ(line.stress.genitive, c.stress.genitive);
    }
  }
}

// Every rejected line must also carry a problem text, since the compiler reports it.
TEST(ParseStressLine, RejectsMalformedLines) {
  const char* lines[] = {
      "+мова",           // mark first
      "мов+а",           // mark after a consonant
      "мо++ва",          // mark after a mark
      "мо+ва слово",     // two words
      "ру+ки|ру+ки|ру+ки",
      "ру+ки|ноги+",     // different forms
      "ру+ки|руки",      // a side without a mark
      "ру+ки+|руки+",    // a side with two marks
      "ру+ки|",          // an empty side
      "слово?",          // "?" without a mark
      "+",
      "\xFF\xFEмова",    // not UTF-8
  };
  for (const char* text : lines) {
    SCOPED_TRACE(text);
    const ListLine line = ParseStressLine(text);
    EXPECT_EQ(line.kind, Kind::Malformed);
    EXPECT_FALSE(line.problem.empty());
  }
}

// Each stress is formatted onto "голова" and parsed back to the same form and stress.
TEST(FormatStressLine, WritesWhatParseReadsBack) {
  const FormStress stresses[] = {
      {{1}, false, 0}, {{2}, false, 0}, {{1}, true, 0}, {{1, 3}, false, 0},
      {{2}, false, 1}, {{3}, false, 1}, {{2}, false, 2},
  };
  const std::string form = Cp("голова");
  for (const auto& stress : stresses) {
    const std::string line = FormatStressLine(form, stress);
    SCOPED_TRACE(line);
    const ListLine back = ParseStressLine(line);
    EXPECT_EQ(back.form, form);
    EXPECT_EQ(back.stress, stress);
  }
  // A pair is written with "|", and a marked one-vowel form keeps its mark. An empty stress gives
  // the bare form, and a vowel number past the form's vowels gives "".
  EXPECT_EQ(FormatStressLine(form, {{2}, false, 1}), "голо+ва|го+лова");
  EXPECT_EQ(FormatStressLine(Cp("кіт"), {{1}, false, 0}), "кі+т");
  EXPECT_EQ(FormatStressLine(Cp("не"), {}), "не");
  EXPECT_EQ(FormatStressLine(form, {{4}, false, 0}), "");  // no fourth vowel
}

}  // namespace
}  // namespace zv::dict
