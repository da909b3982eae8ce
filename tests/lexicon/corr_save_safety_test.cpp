// The correction dictionary's three files on disk are always one whole
// version: a save killed at any moment never leaves new and old files mixed.
#include <gtest/gtest.h>

#include "lexicon/corr_dictionary.h"
#include "tests/lexicon/lexicon_fixtures.h"
#include "tests/support/kill_midway.h"
#include "tests/support/text.h"

namespace zv {
namespace {

using test::Cp;

// Two versions whose three files all differ in size and content, so that
// any two of one with the third of the other load as neither.
struct TwoVersions {
  TwoVersions() {
    const auto a = test::CorrFilesFor({{"аа", '0'}, {"бук", '1'}, {"мова", '1'}, {"яяя", '0'}});
    const auto b = test::CorrFilesFor({{"а", '0'}, {"вода", '2'}, {"книжка", '1'}, {"рука", '2'}, {"яя", '0'}});
    small.LoadFromBytes(a.skf, a.wif, a.wlf);
    large.LoadFromBytes(b.skf, b.wif, b.wlf);
    for (const char* word : {"ма'ма", "ні'ч", "де'нь", "сло'во", "зе'мля"}) large.AddFromSelection(Cp(word));
  }
  CorrDictionary small;
  CorrDictionary large;
};

TEST(CorrSaveSafety, AKilledSaveLeavesTheOldOrTheNewDictionaryWhole) {
  test::TempDir dir;
  TwoVersions versions;
  ASSERT_TRUE(versions.small.SaveCorrDictionary(dir.path()));
  const std::string small = versions.small.ListText();
  const std::string large = versions.large.ListText();
  ASSERT_NE(small, large);

  int seenLarge = 0;
  test::KillWhileSaving(
      [&](int version) { (version ? versions.large : versions.small).SaveCorrDictionary(dir.path()); },
      [&] {
        CorrDictionary loaded;
        loaded.LoadCorrDictionary(dir.path());
        const std::string list = loaded.ListText();
        ASSERT_TRUE(list == small || list == large) << "a mixed dictionary:\n" << test::Utf(list);
        seenLarge += list == large;
      },
      300);
  EXPECT_GT(seenLarge, 0) << "the kills all came before the first save ended";
}

}  // namespace
}  // namespace zv
