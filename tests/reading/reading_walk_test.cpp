/*
 * Tests WalkReadingRange, which splits a range of the text into lines and handles voice (#) and
 * picture ($) markup. It runs each line through the front end with the English, main and
 * correction dictionaries, and asks a ReadingListener to speak the result. Recorder turns each
 * call into a text event and keeps only the output of the clean step, so a test can compare the
 * whole order of calls. The walk writes into the text it is given, so tests also check the text
 * afterwards.
 */
#include "engine/reading_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "frontend/english_dictionary.h"
#include "lexicon/corr_dictionary.h"
#include "lexicon/main_dictionary.h"
#include "tests/support/text.h"

namespace zv {
namespace {

// Records what the walk asks for, in order, as readable UTF-8 events.
class Recorder : public ReadingListener {
 public:
  // The test against zero comes before the decrement. With linesLeft at 1, the first line begins
  // and the second check says no. With -1, the value never reaches zero.
  bool Going() override { return linesLeft-- != 0; }
  void SwitchVoice(char voice) override { events.push_back(std::string("voice ") + voice); }
  void Picture(std::string_view digits) override { events.push_back("picture " + std::string(digits)); }
  void LineGathered(size_t start, size_t length) override {
    events.push_back("line " + std::to_string(start) + " " + std::to_string(length));
  }
  // Only the clean step is recorded, converted back to UTF-8, to keep the events short.
  void StepDone(const RoadStep& step, std::string_view text) override {
    if (step.traceName == "clean") events.push_back("clean " + test::Utf(text));
  }
  void Speak(std::string_view) override { events.push_back("speak"); }

  std::vector<std::string> events;
  int linesLeft = -1;  // lines begun before Going says no; -1: never
};

using Events = std::vector<std::string>;

class ReadingWalkTest : public ::testing::Test {
 protected:
  Events Walk(std::string_view utf8, size_t begin = 0, size_t end = std::string::npos) {
    text = test::Cp(utf8);
    recorder.events.clear();
    // end defaults to the end of the converted text.
    WalkReadingRange(text, begin, end == std::string::npos ? text.size() : end, {english, {main, corr}}, recorder);
    return recorder.events;
  }

  EnglishDictionary english;
  MainDictionary main;
  CorrDictionary corr;
  Recorder recorder;
  std::string text;
};

TEST_F(ReadingWalkTest, EachLineIsSelectedWhereTheEditorHasIt) {
  // A trailing CR LF adds no empty line. The range 5 to 7 starts inside вгд, at г.
  EXPECT_EQ(Walk("аб\r\nвгд"), (Events{"line 0 2", "clean аб ", "speak", "line 4 3", "clean вгд ", "speak"}));
  EXPECT_EQ(Walk("аб\r\nвгд\r\n"), (Events{"line 0 2", "clean аб ", "speak", "line 4 3", "clean вгд ", "speak"}));
  EXPECT_EQ(Walk("аб\r\nвгд", 5, 7), (Events{"line 5 2", "clean гд ", "speak"}));
  // An empty text begins no line.
  EXPECT_EQ(Walk(""), Events{});
}

TEST_F(ReadingWalkTest, VoiceMarkupIsNotRead) {
  const struct {
    const char* text;
    Events events;
  } cases[] = {
      {"#2ма", {"voice 2", "line 2 2", "clean ма ", "speak"}},
      // The letter stays in the line and the flag waits for a voice digit.
      {"#а3ма", {"voice 3", "line 2 3", "clean ама ", "speak"}},
      {"#7ма", {"line 1 3", "clean . сім ма ", "speak"}},
      {"#7ма1", {"voice 1", "line 2 3", "clean . сім ма ", "speak"}},
      // Markup at the very end does not swallow the line before it.
      {"мама#2", {"voice 2", "line 2 4", "clean мама ", "speak"}},
      {"мама#", {"line 1 4", "clean мама ", "speak"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Walk(c.text), c.events) << c.text;
  }
}

TEST_F(ReadingWalkTest, PictureMarkupAtTheStartOfALine) {
  // The digits line is still gathered at 1 2. It reaches the front end as blanks, which clean to
  // ". ".
  EXPECT_EQ(Walk("$12\r\nма"), (Events{"picture 12", "line 1 2", "clean . ", "speak", "line 5 2", "clean ма ", "speak"}));
  EXPECT_EQ(text, test::Cp("$  \r\nма")) << "the digits reach the line as spaces";
  EXPECT_EQ(Walk("$0ма"), (Events{"picture 0", "line 1 3", "clean . ма ", "speak"}));
  // An empty picture number is reported as empty. Markup can follow other markup: #2 and then $3
  // on the same line.
  EXPECT_EQ(Walk("$\r\n#2$3"), (Events{"picture ", "line 1 0", "clean . ", "speak", "voice 2", "picture 3", "line 6 1",
                                       "clean . ", "speak"}));
}

TEST_F(ReadingWalkTest, ADollarInsideALineIsAnOrdinaryCharacter) {
  const Events events = Walk("ма $12");
  EXPECT_EQ(std::count(events.begin(), events.end(), "picture 12"), 0);
  EXPECT_EQ(events.front(), "line 0 6");
  EXPECT_EQ(text, test::Cp("ма $12"));
}

TEST_F(ReadingWalkTest, AResultShorterThanTwoCharactersIsCarriedIntoTheNextLine) {
  // The test is made on what the front end leaves, not on the gathered line.
  EXPECT_EQ(Walk("--\r\nаб"), (Events{"line 0 2", "clean ", "line 4 2", "clean аб ", "speak"}));
  // A lone letter cleans to "а " including its trailing space, which is two characters, so it is
  // spoken. "--" cleans to nothing, so it is carried into the next line instead.
  EXPECT_EQ(Walk("а"), (Events{"line 0 1", "clean а ", "speak"}));
}

TEST_F(ReadingWalkTest, AStoppedWalkBeginsNoFurtherLine) {
  // A value of 1 lets exactly one line begin.
  recorder.linesLeft = 1;
  EXPECT_EQ(Walk("аб\r\n#2вгд\r\n$1"), (Events{"line 0 2", "clean аб ", "speak"}));
}

}  // namespace
}  // namespace zv
