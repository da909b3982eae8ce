/*
 * Runs each input line through the front end and the code conversion against small fixed
 * dictionaries, trapping if any resulting byte is not a phonetic code. It also runs the line
 * separately through StressLine and Transcribe. The dictionaries are built once per process, on
 * the first call, and shared by every later input.
 */
#include <algorithm>
#include <string>

#include "engine/line_road.h"
#include "engine/phonetic_codes.h"
#include "engine/transcribe.h"
#include "frontend/english_dictionary.h"
#include "frontend/unicode_cp1251.h"
#include "fuzz/entries.h"
#include "fuzz/input_parts.h"
#include "lexicon/corr_dictionary.h"
#include "lexicon/main_dictionary.h"
#include "lexicon/stress.h"

namespace zv::fuzz {
namespace {

// Small dictionaries, so that every branch of the lookups is taken.
struct Dictionaries {
  Dictionaries() {
    english.LoadFromText("a \xE5\xBF\\\nhello \xF5\xE5\xEB\xEB\xEE\xF3\\\nzzz \xE7\n");
    // BSNbn: words in order, each closed by its stress code (vowel 1, 2, or a pair code).
    const char stress1 = static_cast<char>(std::find(DictAlphabet.begin(), DictAlphabet.end(), '1') - DictAlphabet.begin());
    const char stress2 = static_cast<char>(std::find(DictAlphabet.begin(), DictAlphabet.end(), '2') - DictAlphabet.begin());
    std::string bsn;
    // Each UTF-8 word becomes cp1251 bytes, followed by its one-byte stress code.
    for (const auto& [utf8, code] : {std::pair<const char*, char>{"вода", stress2}, {"мама", stress1},
                                     {"мова", 'C'}, {"рука", stress2}}) {
      bsn += Utf8ToCp1251(utf8);
      bsn.push_back(code);
    }
    main.LoadFromBytes(bsn);
    corr.LoadFromBytes("", "", "");
  }
  EnglishDictionary english;
  MainDictionary main;
  CorrDictionary corr;
};

}  // namespace

void FrontEndInput(std::string_view input) {
  static const Dictionaries dictionaries;
  const RoadData road{dictionaries.english, {dictionaries.main, dictionaries.corr}};
  for (const std::string_view line : Lines(input)) {
    std::string walked(line);
    // Only the walked copy gets the trailing space; StressLine receives the original line
    // unchanged.
    walked.push_back(' ');
    RunFrontEnd(walked, road);
    RunToCodes(walked, road);
    // Whatever the input line held, every byte left after RunToCodes must be a phonetic code.
    for (const char code : walked) Require(IsCode(static_cast<unsigned char>(code)));

    Transcribe(StressLine(line, road.lexicon));
  }
}

}  // namespace zv::fuzz
