/*
 * Checks how WalkExportRange splits a cp1251 range into lines, acts on # voice markup and decides
 * which lines get spoken. Walk converts the UTF-8 input and runs the walk with empty dictionaries.
 * It returns the recorded events in order, so each expectation is the full sequence of voice
 * switches, cleaned lines and speak calls.
 */
#include "engine/export_walk.h"

#include <gtest/gtest.h>

#include <vector>

#include "frontend/english_dictionary.h"
#include "lexicon/corr_dictionary.h"
#include "lexicon/main_dictionary.h"
#include "tests/support/text.h"

namespace zv {
namespace {

// Records what the walk does, in order, as readable UTF-8 events.
class Recorder : public WalkListener {
 public:
  void SwitchVoice(char voice) override { events.push_back(std::string("voice ") + voice); }
  void StepDone(const RoadStep& step, std::string_view text) override {
    // Only the step traced as clean is kept, which shows each line as the front end left it.
    if (step.traceName == "clean") events.push_back("clean " + test::Utf(text));
  }
  void Speak(std::string_view) override { events.push_back("speak"); }

  std::vector<std::string> events;
};

class ExportWalkTest : public ::testing::Test {
 protected:
  std::vector<std::string> Walk(std::string_view utf8, size_t begin = 0, size_t end = std::string::npos) {
    const std::string text = test::Cp(utf8);
    Recorder recorder;
    // An npos end means the whole converted text; begin and end are byte offsets, one byte per
    // letter in cp1251.
    WalkExportRange(text, begin, end == std::string::npos ? text.size() : end, {english, {main, corr}}, recorder);
    return recorder.events;
  }

  EnglishDictionary english;
  MainDictionary main;
  CorrDictionary corr;
};

using Events = std::vector<std::string>;

TEST_F(ExportWalkTest, LinesEndAtCarriageReturnsAndAtTheEndOfTheRange) {
  EXPECT_EQ(Walk("аб\r\nвгд"), (Events{"clean аб ", "speak", "clean вгд ", "speak"}));
  EXPECT_EQ(Walk("аб\r\nвгд\r\n"), (Events{"clean аб ", "speak", "clean вгд ", "speak"}));
  // Offset 4 skips аб and its CR LF, and offset 6 cuts вгд after two letters.
  EXPECT_EQ(Walk("аб\r\nвгд", 4, 6), (Events{"clean вг ", "speak"}));
  EXPECT_EQ(Walk(""), Events{});
}

TEST_F(ExportWalkTest, VoiceMarkupKeepsTheHashInTheLine) {
  EXPECT_EQ(Walk("#2ма"), (Events{"voice 2", "clean ма ", "speak"}));
  EXPECT_EQ(Walk("#а3ма"), (Events{"voice 3", "clean ама ", "speak"}));
  // 7 is not a voice digit, so the # stays in the text and the digit is read as a number.
  EXPECT_EQ(Walk("#7ма"), (Events{"clean сім ма ", "speak"}));
  EXPECT_EQ(Walk("#7ма1"), (Events{"voice 1", "clean сім ма ", "speak"})) << "the flag stays set";
}

TEST_F(ExportWalkTest, ADigitAtTheEndDoesNotSwallowTheLine) {
  EXPECT_EQ(Walk("мама#2"), (Events{"voice 2", "clean мама ", "speak"}));
}

TEST_F(ExportWalkTest, LinesShorterThanTwoCharactersAreCarriedIntoTheNext) {
  // A one-letter line is cleaned but not spoken. Its text is put in front of the next line, which
  // then reaches two characters.
  EXPECT_EQ(Walk("а\r\nбв"), (Events{"clean а ", "clean а бв ", "speak"}));
  EXPECT_EQ(Walk("\r\nбв"), (Events{"clean . ", "clean . бв ", "speak"}));
  // The test is made on the gathered line, not on what the front end leaves.
  EXPECT_EQ(Walk("№"), Events{"clean номер "});
  // -- has two characters, so it is spoken even though cleaning leaves nothing of it.
  EXPECT_EQ(Walk("--\r\n"), (Events{"clean ", "speak"}));
}

}  // namespace
}  // namespace zv
