#include "engine/transcribe.h"

#include <gtest/gtest.h>

#include "tests/support/text.h"

namespace zv {
namespace {

using test::Decimal;

TEST(Transcribe, LettersRulesAndPauses) {
  struct Case {
    const char* line;
    const char* codes;
  };
  const Case cases[] = {
      {"мАма ", "250 236 210 236 224 250"},
      {"стІл ", "250 241 250 222 213 235 250"},
      {"мІст", "250 236 213 241 250 242 250"},  // the pause between consonants at the line's end too
      {"сьогОдні", "250 221 238 227 214 228 250 219 249 250"},
      {"м'Ясо", "250 236 250 233 210 241 238 250"},
      {"знАння ", "250 231 250 237 210 237 250 219 224 250"},
      {"облИччя ", "250 238 225 250 235 212 247 249 224 250"},
      {"щО", "250 248 250 247 214 250"},
      {"Їжак", "250 233 213 230 224 234 250"},
      {"день.", "250 228 229 219 250 250 250"},
      {" Он", "250 214 237 250"},
      {".Ох, Ага", "250 250 250 214 245 250 250 210 227 224 250"},
      {"ґанок", "250 224 237 238 234 250"},
      {"   ", "250"},
      {"2024", "250"},
      {"", "250"},
      // ч ч ю, ж ж я, ж ж і, and the rules test lower-case letters only
      {"чччю", "250 247 250 247 249 243 250"},
      {"ччЮ", "250 247 250 247 250 233 215 250"},
      {"жжя", "250 230 249 224 250"},
      {"жжі", "250 230 249 250"},
      {"жжю", "250 230 250 230 250 233 243 250"},
      // soft consonants before І Є Ю Я and є, after ь; iotated vowels elsewhere
      {"лЄ", "250 218 211 250"},
      {"дь", "250 216 250"},
      {"ає", "250 224 233 229 250"},
      {"в'ю", "250 226 250 233 243 250"},
      // punctuation pauses, silent capitals and Latin
      {"так!…", "250 242 224 234 250 250 250 250 250"},
      {"Бa", "250"},
      {"а? о", "250 224 250 250 238 250"},
  };
  for (const auto& c : cases) EXPECT_EQ(Decimal(Transcribe(test::Cp(c.line))), c.codes) << c.line;
}

}  // namespace
}  // namespace zv
