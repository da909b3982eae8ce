// The module reads with the window's data: a stress the user fixed in the
// correction dictionary is heard through speech-dispatcher too, sample for
// sample as zvuchaika-say speaks it.
#include "lexicon/corr_dictionary.h"
#include "tests/speechd/module_fixture.h"

namespace zv::test {
namespace {

class CorrectionTest : public ModuleTest {
 protected:
  void SetUp() override {}

  // The default data folder with the word's stress corrected as written ("за\мок").
  std::filesystem::path DataWith(std::string_view folder, std::string_view corrected) {
    const std::filesystem::path data = dir.path() / folder;
    std::filesystem::create_directories(data);
    for (const auto& entry : std::filesystem::directory_iterator(ZV_DATA)) {
      if (entry.path().filename() != "skfs") std::filesystem::create_symlink(entry.path(), data / entry.path().filename());
    }
    CorrDictionary corrections;
    corrections.LoadCorrDictionary(ZV_DATA);
    EXPECT_EQ(corrections.AddFromSelection(Cp(corrected)), AddStatus::Inserted);
    EXPECT_TRUE(corrections.SaveCorrDictionary(data));
    return data;
  }

  // The voice the module speaks the text with, and zvuchaika-say's.
  std::pair<std::string, std::string> Spoken(const std::filesystem::path& data, std::string_view text) {
    module.reset();
    Start(data);
    const size_t before = AudioSize();
    Speak(text);
    EXPECT_EQ(Events().back(), "702 END");
    const std::string heard = VoicedSamplesSince(before);
    const std::string wav = (dir.path() / "say.wav").string();
    const std::string command = "cd '" + data.string() + "' && " + ZV_SAY + " -w '" + wav + "' '" + std::string(text) + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return {heard, VoicedSamples(dir.Read("say.wav").substr(44))};
  }
};

TEST_F(CorrectionTest, TheUsersStressIsHeardAsTheWindowSpeaksIt) {
  const auto [first, firstSaid] = Spoken(DataWith("first", "за\\мок"), "Старий замок.");
  const auto [last, lastSaid] = Spoken(DataWith("last", "замо\\к"), "Старий замок.");
  EXPECT_FALSE(first.empty());
  EXPECT_TRUE(first == firstSaid);
  EXPECT_TRUE(last == lastSaid);
  EXPECT_FALSE(first == last);
}

}  // namespace
}  // namespace zv::test
