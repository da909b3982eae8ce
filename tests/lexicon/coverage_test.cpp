/*
 * Checks how text is coloured word by word from the main and correction dictionaries, and the
 * lists of absent and ambiguous words built from the main dictionary. SetUp loads both
 * dictionaries afresh for each test. ColourWords receives them together and yields a start, a
 * length and a status for each word. Colour turns these into "text:colour" strings. The fixture's
 * аа, яяя and яяяя only bound the searches.
 */
#include "lexicon/coverage.h"

#include <gtest/gtest.h>

#include "lexicon/corr_dictionary.h"
#include "lexicon/main_dictionary.h"
#include "tests/lexicon/lexicon_fixtures.h"
#include "tests/support/text.h"

namespace zv {
namespace {

using test::Cp;
using test::Utf;

class CoverageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // аа, яяя and яяяя only hold the search's bounds.
    main_.LoadFromBytes(test::DictBytes({
        {"аа", '1'}, {"але", '0'}, {"мова", '1'}, {"ніщо", '#'}, {"рука", 'E'}, {"сила", ':'},
        {"сміятися", '3'}, {"яяя", '1'}, {"яяяя", '1'},
    }));
    const auto corr = test::CorrFilesFor({{"аа", '0'}, {"книга", '2'}, {"яяя", '0'}});
    corr_.LoadFromBytes(corr.skf, corr.wif, corr.wlf);
  }

  // Each coloured word as "text:status", the text as its range shows it.
  std::vector<std::string> Colour(const std::string& text, size_t start = 0, size_t length = 0) {
    // Colour names are looked up by the status's integer value.
    static const char* const names[] = {"green", "red", "maroon", "blue", "black"};
    std::vector<std::string> out;
    for (const ColouredWord& w : ColourWords(text, start, length, {main_, corr_})) {
      out.push_back(Utf(text.substr(w.start, w.length)) + ":" + names[static_cast<int>(w.status)]);
    }
    return out;
  }

  MainDictionary main_;
  CorrDictionary corr_;
};

TEST_F(CoverageTest, ColoursEveryWordByItsStatus) {
  // The text mixes a comma, a hyphen, a CRLF, a one-letter word, hand-marked words, a ґ and the
  // reflexive ending -сь.
  const std::string text = Cp("мова ніщо, книга-слово а але\r\nмо\\ва мо'ва ґава сміятись рука сила.");
  // The one-letter "а" gets no colour. Code '0' words are green and words only in the correction
  // dictionary are maroon. Codes '#', 'E' and ':' are blue. Hand-marked words count as known.
  // сміятись is known through сміятися. ґава is red.
  const std::vector<std::string> expected = {
      "мова:black",  "ніщо:blue",   "книга:maroon", "слово:red",     "але:green",   "мо\\ва:black",
      "мо'ва:black", "ґава:red",    "сміятись:black", "рука:blue",   "сила:blue",
  };
  EXPECT_EQ(Colour(text), expected);
}

TEST_F(CoverageTest, ColoursFromTheCharacterBeforeTheSelectionToItsEnd) {
  const std::string text = Cp("мова слово книга");
  // "с|лово": the scan begins at "с", the character before the selection.
  EXPECT_EQ(Colour(text, 6, 3), (std::vector<std::string>{"слово:red"}));
  // From the middle of a word: its rest is a word of its own.
  EXPECT_EQ(Colour(text, 7, 1), (std::vector<std::string>{"лово:red"}));
  EXPECT_EQ(Colour(text, 0, 4), (std::vector<std::string>{"мова:black"}));
  // Starting at 5, the scan begins at the space at 4 and covers both later words.
  EXPECT_EQ(Colour(text, 5, 11), (std::vector<std::string>{"слово:red", "книга:maroon"}));
}

TEST_F(CoverageTest, TheColoursOfTheFiveStatuses) {
  EXPECT_EQ(StatusColour(CoverageStatus::NoStress), (Rgb{0, 128, 0}));
  EXPECT_EQ(StatusColour(CoverageStatus::Absent), (Rgb{255, 0, 0}));
  EXPECT_EQ(StatusColour(CoverageStatus::Corrected), (Rgb{128, 0, 0}));
  EXPECT_EQ(StatusColour(CoverageStatus::Ambiguous), (Rgb{0, 0, 255}));
  EXPECT_EQ(StatusColour(CoverageStatus::Known), (Rgb{0, 0, 0}));
}

TEST_F(CoverageTest, ListsAbsentWordsOncePerOccurrence) {
  const std::string text = Cp("Мова слово, ґава-слово аб книга мо\\ва сміятись\r\nрука я");
  // Marks stay on when listing; only the main dictionary is asked.
  EXPECT_EQ(Utf(MissingWords(text, main_)), "слово\r\nгава\r\nслово\r\nкнига\r\nмо\\ва\r\n");
  // With an empty main dictionary every word is listed except аб and я.
  EXPECT_EQ(Utf(MissingWords(text, MainDictionary())),
            "мова\r\nслово\r\nгава\r\nслово\r\nкнига\r\nмо\\ва\r\nсміятись\r\nрука\r\n");
  EXPECT_EQ(MissingWords("", main_), "");
}

TEST_F(CoverageTest, ListsAmbiguousWordsAndPairs) {
  const std::string text = Cp("ніщо рука мова сила, рука але");
  // Only words with codes 'E' and ':' are listed; ніщо, with '#', is not.
  EXPECT_EQ(Utf(AmbiguousWords(text, main_)), "рука\r\nсила\r\nрука\r\n");
  // Against an empty main dictionary, the ambiguous list is empty.
  EXPECT_EQ(AmbiguousWords(text, MainDictionary()), "");
}

}  // namespace
}  // namespace zv
