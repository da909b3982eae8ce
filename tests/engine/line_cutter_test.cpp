#include "engine/line_cutter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "frontend/english_dictionary.h"
#include "lexicon/corr_dictionary.h"
#include "lexicon/main_dictionary.h"
#include "tests/support/text.h"

namespace zv {
namespace {

using Events = std::vector<std::string>;

// Records what the cut asks for, in order, as readable UTF-8 events.
class Recorder : public LineListener {
 public:
  bool Going() override { return linesLeft-- != 0; }
  void SwitchVoice(char voice) override { events.push_back(std::string("voice ") + voice); }
  void Picture(std::string_view digits) override { events.push_back("picture " + std::string(digits)); }
  void LineGathered(size_t start, size_t length) override {
    if (selections) events.push_back("line " + std::to_string(start) + " " + std::to_string(length));
  }
  void StepDone(const RoadStep& step, std::string_view text) override {
    if (step.traceName == "clean") events.push_back("clean " + test::Utf(text));
  }
  void Speak(std::string_view) override { events.push_back("speak"); }

  Events events;
  bool selections = true;
  int linesLeft = -1;  // lines begun before Going says no; -1: never
};

class LineCutterTest : public ::testing::Test {
 protected:
  Events Cut(const LineCutRules& rules, std::string_view utf8, size_t begin = 0, size_t end = std::string::npos) {
    const std::string text = test::Cp(utf8);
    recorder.events.clear();
    CutLines(text, begin, end == std::string::npos ? text.size() : end, {english, {main, corr}}, rules, recorder);
    return recorder.events;
  }
  // The export selects nothing: its events without the selections.
  Events Export(std::string_view utf8, size_t begin = 0, size_t end = std::string::npos) {
    recorder.selections = false;
    return Cut(kExportCut, utf8, begin, end);
  }
  Events Read(std::string_view utf8, size_t begin = 0, size_t end = std::string::npos) {
    recorder.selections = true;
    return Cut(kReadingCut, utf8, begin, end);
  }

  EnglishDictionary english;
  MainDictionary main;
  CorrDictionary corr;
  Recorder recorder;
};

TEST_F(LineCutterTest, LinesEndAtCarriageReturnsAndAtTheEndOfTheRange) {
  EXPECT_EQ(Export("аб\r\nвгд"), (Events{"clean аб ", "speak", "clean вгд ", "speak"}));
  EXPECT_EQ(Export("аб\r\nвгд\r\n"), (Events{"clean аб ", "speak", "clean вгд ", "speak"}));
  EXPECT_EQ(Export("аб\r\nвгд", 4, 6), (Events{"clean вг ", "speak"}));
  EXPECT_EQ(Export(""), Events{});
  // Reading selects each line where the editor has it.
  EXPECT_EQ(Read("аб\r\nвгд"), (Events{"line 0 2", "clean аб ", "speak", "line 4 3", "clean вгд ", "speak"}));
  EXPECT_EQ(Read("аб\r\nвгд\r\n"), (Events{"line 0 2", "clean аб ", "speak", "line 4 3", "clean вгд ", "speak"}));
  EXPECT_EQ(Read("аб\r\nвгд", 5, 7), (Events{"line 5 2", "clean гд ", "speak"}));
  EXPECT_EQ(Read(""), Events{});
}

// The export keeps the "#" in the line, reading leaves it out.
TEST_F(LineCutterTest, VoiceMarkup) {
  const struct {
    const char* text;
    Events exported;
    Events read;
  } cases[] = {
      {"#2ма", {"voice 2", "clean ма ", "speak"}, {"voice 2", "line 2 2", "clean ма ", "speak"}},
      // The letter stays in the line and the flag waits for a voice digit.
      {"#а3ма", {"voice 3", "clean ама ", "speak"}, {"voice 3", "line 2 3", "clean ама ", "speak"}},
      {"#7ма", {"clean сім ма ", "speak"}, {"line 1 3", "clean . сім ма ", "speak"}},
      {"#7ма1", {"voice 1", "clean сім ма ", "speak"}, {"voice 1", "line 2 3", "clean . сім ма ", "speak"}},
      // Markup at the very end does not swallow the line before it.
      {"мама#2", {"voice 2", "clean мама ", "speak"}, {"voice 2", "line 2 4", "clean мама ", "speak"}},
      {"мама#", {"clean мама ", "speak"}, {"line 1 4", "clean мама ", "speak"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Export(c.text), c.exported) << c.text;
    EXPECT_EQ(Read(c.text), c.read) << c.text;
  }
}

// The export judges the gathered line, reading what the front end leaves;
// a line too short is carried into the next.
TEST_F(LineCutterTest, ShortLinesAreCarriedIntoTheNext) {
  EXPECT_EQ(Export("а\r\nбв"), (Events{"clean а ", "clean а бв ", "speak"}));
  EXPECT_EQ(Export("\r\nбв"), (Events{"clean . ", "clean . бв ", "speak"}));
  EXPECT_EQ(Export("№"), Events{"clean номер "});
  EXPECT_EQ(Export("--\r\n"), (Events{"clean ", "speak"}));
  EXPECT_EQ(Read("--\r\nаб"), (Events{"line 0 2", "clean ", "line 4 2", "clean аб ", "speak"}));
  EXPECT_EQ(Read("а"), (Events{"line 0 1", "clean а ", "speak"}));
}

TEST_F(LineCutterTest, PictureMarkupAtTheStartOfALineWhenReading) {
  // The digits reach the line as spaces.
  EXPECT_EQ(Read("$12\r\nма"), (Events{"picture 12", "line 1 2", "clean . ", "speak", "line 5 2", "clean ма ", "speak"}));
  EXPECT_EQ(Read("$0ма"), (Events{"picture 0", "line 1 3", "clean . ма ", "speak"}));
  EXPECT_EQ(Read("$\r\n#2$3"), (Events{"picture ", "line 1 0", "clean . ", "speak", "voice 2", "picture 3", "line 6 1",
                                       "clean . ", "speak"}));
  // Inside a line, and in the export, a "$" is an ordinary character.
  const Events inside = Read("ма $12");
  EXPECT_EQ(std::count(inside.begin(), inside.end(), "picture 12"), 0);
  EXPECT_EQ(inside.front(), "line 0 6");
  const Events exported = Export("$12\r\nма");
  EXPECT_EQ(std::count(exported.begin(), exported.end(), "picture 12"), 0);
}

TEST_F(LineCutterTest, AStoppedReadingBeginsNoFurtherLine) {
  recorder.linesLeft = 1;
  EXPECT_EQ(Read("аб\r\n#2вгд\r\n$1"), (Events{"line 0 2", "clean аб ", "speak"}));
}

}  // namespace
}  // namespace zv
