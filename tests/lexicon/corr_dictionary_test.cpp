/*
 * Exercises the correction dictionary, which is held as three byte images: a heap of records, an
 * offset table and a length table. The tests cover word cleaning, the search between the first and
 * last entries, adding words from a selection, saving and reloading, loading corrupt tables, and
 * reading while another thread inserts. Most tests start from the three-entry fixture. In it, аа
 * and яяя only bound the search, and мова carries digit 1. CorrLookup returns the stored digit, or
 * '8' for an absent word. CorrLocate returns found with the entry index k, or the pair of entries
 * lo and hi that an absent word falls between.
 */
#include "lexicon/corr_dictionary.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/lexicon/lexicon_fixtures.h"
#include "tests/support/kill_midway.h"
#include "tests/support/text.h"

namespace zv {
namespace {

using test::Cp;
using test::Utf;

// Two bounds around one word.
test::CorrFiles ThreeEntries() { return test::CorrFilesFor({{"аа", '0'}, {"мова", '1'}, {"яяя", '0'}}); }

// The ASSERT inside this void helper returns only from the helper on failure. The calling test
// keeps running on whatever did load.
void LoadThree(CorrDictionary& dict) {
  const auto files = ThreeEntries();
  ASSERT_EQ(dict.LoadFromBytes(files.skf, files.wif, files.wlf), 3);
}

TEST(CleanWordTest, KeepsLowerCaseLettersAndMarksOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"Мова", "мова"},
      {"МО'ВА", "мо'ва"},
      {"мо\\ва", "мо\\ва"},
      {"мо`ва", "мо'ва"},
      {"ЩЬЮЯ щьюя", "щьюящьюя"},
      {"Іі Ii Її Єє", "ііііїїєє"},
      {"ґанок Ґава", "ганокгава"},
      {"ъыэЪЫЭ", ""},
      {"до ме'не, 12-й!\r\n", "доме'ней"},
      {"Latin word", "і"},
  };
  // Cp turns UTF-8 test text into the dictionary's cp1251 bytes, and Utf turns the result back, so
  // failures print readable text.
  for (const auto& [in, out] : cases) EXPECT_EQ(Utf(CleanWord(Cp(in))), out) << in;
}

TEST(CorrDictionaryTest, SearchesBetweenTheBounds) {
  CorrDictionary dict;
  LoadThree(dict);
  EXPECT_EQ(dict.CorrLookup(Cp("мова")), '1');
  // The bounds аа and яяя are never reported. Prefixes, extensions, a capitalised form and the
  // empty word all miss, because the search compares whole words exactly, with no case folding.
  for (const char* word : {"аа", "яяя", "мов", "мовах", "Мова", ""}) EXPECT_EQ(dict.CorrLookup(Cp(word)), '8') << word;

  const CorrLocation found = dict.CorrLocate(Cp("мова"));
  EXPECT_TRUE(found.found);
  // k is the 1-based entry index: мова is entry 2 of 3.
  EXPECT_EQ(found.k, 2);
  // An absent word reports the two entries it falls between. "а" sorts before аа, yet it still
  // gets {1, 2}, since nothing may fall before the first bound. ящик sorts before яяя, so it gets
  // {2, 3}.
  const std::pair<const char*, std::pair<int, int>> absent[] = {
      {"бук", {1, 2}}, {"молоко", {2, 3}}, {"а", {1, 2}}, {"ящик", {2, 3}}};
  for (const auto& [word, bounds] : absent) {
    const CorrLocation where = dict.CorrLocate(Cp(word));
    EXPECT_FALSE(where.found) << word;
    EXPECT_EQ(std::make_pair(where.lo, where.hi), bounds) << word;
  }
}

TEST(CorrDictionaryTest, AddingAPresentWordRewritesItsDigitInPlace) {
  CorrDictionary dict;
  LoadThree(dict);
  EXPECT_FALSE(dict.CorrChanged());
  // Rewriting a present word with the digit it already has still reports Changed and sets
  // CorrChanged.
  EXPECT_EQ(dict.AddFromSelection(Cp("мо'ва")), AddStatus::Changed);  // the same digit
  EXPECT_TRUE(dict.CorrChanged());
  // The selection is cleaned first, dropping spaces and lowering capitals. The backslash after а
  // names мова's second vowel, so the stored digit becomes 2 and no entry is added.
  EXPECT_EQ(dict.AddFromSelection(Cp(" МОВА\\ ")), AddStatus::Changed);
  EXPECT_EQ(dict.CorrLookup(Cp("мова")), '2');
  EXPECT_EQ(dict.Count(), 3);
  // ListText writes each entry with an apostrophe after the vowel its digit names, and a CRLF
  // after each entry. Digit 0 names no vowel, so the bounds show unmarked.
  EXPECT_EQ(Utf(dict.ListText()), "аа\r\nмова'\r\nяяя\r\n");
}

TEST(CorrDictionaryTest, InsertsNewWordsInOrderBetweenTheBounds) {
  CorrDictionary dict;
  LoadThree(dict);
  const std::pair<const char*, const char*> adds[] = {
      {"моло'ко", "молоко"},    // after мова
      {"бук", "бук"},           // no mark: digit 0
      {"а'", "а"},              // before the first bound: lands as entry 2
      {"ящи'к", "ящик"},        // after the last bound: lands before it
      {"п'я'ть", "п'ять"},      // an apostrophe after a consonant is a letter
      {"до ме'не", "домене"},   // several words run together
      {"'о'ко", "'око"},        // a mark at the first position is a letter
      {"ґа'нок", "ганок"},
  };
  for (const auto& [selection, word] : adds) {
    EXPECT_EQ(dict.AddFromSelection(Cp(selection)), AddStatus::Inserted) << selection;
    // A lookup of the cleaned word must no longer give '8', the absent value.
    EXPECT_NE(dict.CorrLookup(Cp(word)), '8') << word;
  }
  // The 3 loaded entries plus 8 inserted ones make 11.
  EXPECT_EQ(dict.Count(), 11);
  // The words that sort before аа still come after it, in their own order, and ящик lands before
  // яяя. бук has digit 0 and shows no mark, and домене keeps only the mark on its second vowel.
  EXPECT_EQ(Utf(dict.ListText()),
            "аа\r\n'о'ко\r\nа'\r\nбук\r\nга'нок\r\nдоме'не\r\nмо'ва\r\nмоло'ко\r\nп'я'ть\r\nящи'к\r\nяяя\r\n");
  EXPECT_EQ(dict.CorrLookup(Cp("бук")), '0');
  // The mark in "а'" follows the first vowel, so the digit is 1.
  EXPECT_EQ(dict.CorrLookup(Cp("а")), '1');
}

TEST(CorrDictionaryTest, MarksNameTheVowelBeforeThemAndTheLastOneDecides) {
  CorrDictionary dict;
  LoadThree(dict);
  struct Case {
    const char* selection;
    const char* word;
    char digit;
  };
  // Digits count vowels from 1. A mark on the eighth vowel stores '8', which a lookup cannot tell
  // from absence. The tenth vowel continues past '9' to ':'.
  const Case cases[] = {
      {"пе'ре'пел", "перепел", '2'},
      {"ааааааа'а", "аааааааа", '7'},
      {"оооооооо'", "оооооооо", '8'},  // stored, but reads as absent
      {"ааааааааа\\", "ааааааааа", '9'},
      {"аааааааааа'", "аааааааааа", ':'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dict.AddFromSelection(Cp(c.selection)), AddStatus::Inserted) << c.selection;
    // CorrLocate still finds the '8' entry, even though CorrLookup reports it as absent.
    EXPECT_TRUE(dict.CorrLocate(Cp(c.word)).found) << c.selection;
    EXPECT_EQ(dict.CorrLookup(Cp(c.word)), c.digit == '8' ? '8' : c.digit) << c.selection;
  }
  // перепел keeps only its last mark, on the second vowel.
  EXPECT_EQ(Utf(dict.ListText()),
            "аа\r\nааааааа'а\r\nааааааааа'\r\nаааааааааа'\r\nмо'ва\r\nоооооооо'\r\nпере'пел\r\nяяя\r\n");
}

TEST(CorrDictionaryTest, RefusesAddsThatDoNotFit) {
  CorrDictionary empty;
  // An empty dictionary has no bounds to insert between, so the add is refused.
  EXPECT_EQ(empty.AddFromSelection(Cp("мо'ва")), AddStatus::NoBounds);
  const auto one = test::CorrFilesFor({{"мова", '1'}});
  empty.LoadFromBytes(one.skf, one.wif, one.wlf);
  // One entry is not enough either: inserting needs a first and a last entry on either side of the
  // word.
  EXPECT_EQ(empty.AddFromSelection(Cp("ру'ка")), AddStatus::NoBounds);
  EXPECT_EQ(empty.Count(), 1);
  // Refused adds change neither the count nor the changed flag.
  EXPECT_FALSE(empty.CorrChanged());

  CorrDictionary dict;
  LoadThree(dict);
  // A 255-byte word is TooLong, while 254 bytes still fit. Without a mark, the word is stored with
  // digit 0.
  EXPECT_EQ(dict.AddFromSelection(std::string(255, '\xE0')), AddStatus::TooLong);
  EXPECT_EQ(dict.AddFromSelection(std::string(254, '\xE0')), AddStatus::Inserted);
  EXPECT_EQ(dict.CorrLookup(std::string(254, '\xE0')), '0');

  // A heap three bytes short of full takes a two-letter word and nothing more.
  auto files = ThreeEntries();
  // Padding the heap to three bytes below capacity leaves room for exactly one record of two
  // letters plus its digit byte.
  files.skf.resize(CorrDictionary::kHeapCapacity - 3, '!');
  CorrDictionary nearlyFull;
  nearlyFull.LoadFromBytes(files.skf, files.wif, files.wlf);
  // рука plus its digit needs 5 bytes, which is more than the 3 left.
  EXPECT_EQ(nearlyFull.AddFromSelection(Cp("ру'ка")), AddStatus::Full);
  // ру plus its digit fills the last 3 bytes exactly, so even the 2-byte record of б no longer
  // fits.
  EXPECT_EQ(nearlyFull.AddFromSelection(Cp("ру'")), AddStatus::Inserted);
  EXPECT_EQ(nearlyFull.AddFromSelection(Cp("б")), AddStatus::Full);
  EXPECT_EQ(nearlyFull.Count(), 4);
  // Changing the digit of a present word writes in place, so it needs no heap space and works on a
  // full heap.
  EXPECT_EQ(nearlyFull.AddFromSelection(Cp("мова'")), AddStatus::Changed);

  // Tables with every slot in use.
  std::vector<std::pair<std::string, char>> entries(CorrDictionary::kMaxEntries, {"б", '1'});
  entries.front() = {"а", '0'};
  entries.back() = {"я", '0'};
  files = test::CorrFilesFor(entries);
  CorrDictionary fullTables;
  ASSERT_EQ(fullTables.LoadFromBytes(files.skf, files.wif, files.wlf), CorrDictionary::kMaxEntries);
  // With every slot in use, even a word that fits in the heap is refused as Full.
  EXPECT_EQ(fullTables.AddFromSelection(Cp("в")), AddStatus::Full);
  EXPECT_EQ(fullTables.Count(), CorrDictionary::kMaxEntries);
  EXPECT_FALSE(fullTables.CorrChanged());
}

TEST(CorrDictionaryTest, SavesAndLoadsTheSameDictionary) {
  test::TempDir dir;
  const auto files = ThreeEntries();
  dir.Write("skfs/skf", files.skf);
  dir.Write("skfs/wif", files.wif);
  dir.Write("skfs/wlf", files.wlf);
  CorrDictionary dict;
  ASSERT_EQ(dict.LoadCorrDictionary(dir.path()), 3);
  EXPECT_EQ(dict.AddFromSelection(Cp("ру'ка")), AddStatus::Inserted);
  EXPECT_EQ(dict.AddFromSelection(Cp("мова'")), AddStatus::Changed);
  ASSERT_TRUE(dict.SaveCorrDictionary(dir.path()));

  // The heap was only appended to and patched in place.
  std::string heap = files.skf + Cp("рука1");
  heap[heap.find(Cp("мова1")) + 4] = '2';
  EXPECT_EQ(dir.Read("skfs/skf"), heap);
  std::string wif;
  // wif holds the count, then each entry's heap offset in entry order. The fixture heap holds the
  // records last to first, so аа sits at 9, мова at 4 and яяя at 0, and the new рука sits at 12.
  for (int32_t slot : {4, 9, 4, 12, 0}) test::AppendInt32(wif, slot);
  EXPECT_EQ(dir.Read("skfs/wif"), wif);
  // wlf starts with its leading byte as loaded, then each record's length including the digit: 3,
  // 5, 5 and 4.
  EXPECT_EQ(dir.Read("skfs/wlf"), std::string("\0\3\5\5\4", 5));
  // The save leaves no temporary heap file behind.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "skfs/skf.tmp"));

  CorrDictionary again;
  ASSERT_EQ(again.LoadCorrDictionary(dir.path()), 4);
  // A freshly loaded dictionary counts as unchanged.
  EXPECT_FALSE(again.CorrChanged());
  EXPECT_EQ(again.ListText(), dict.ListText());
  EXPECT_EQ(again.CorrLookup(Cp("рука")), '1');
}

TEST(CorrDictionaryTest, SaveCreatesMissingFilesAndKeepsOldTableTails) {
  test::TempDir dir;
  CorrDictionary fresh;
  // Missing files load as an empty dictionary, and every lookup misses.
  EXPECT_EQ(fresh.LoadCorrDictionary(dir.path()), 0);
  EXPECT_EQ(fresh.CorrLookup(Cp("мова")), '8');
  ASSERT_TRUE(fresh.SaveCorrDictionary(dir.path()));
  // Saving the empty dictionary writes an empty heap, a wif holding only a zero count, and a wlf
  // holding one zero byte.
  EXPECT_EQ(dir.Read("skfs/skf"), "");
  EXPECT_EQ(dir.Read("skfs/wif"), std::string(4, '\0'));
  EXPECT_EQ(dir.Read("skfs/wlf"), std::string(1, '\0'));

  // Slots beyond N in the old tables outlive a save that does not reach them.
  auto files = ThreeEntries();
  // Add bytes past the last slot of each table, and change the leading byte of wlf.
  files.wif += "ABCDEFGHIJ";
  files.wlf += "xyz";
  files.wlf[0] = '\x7F';
  CorrDictionary dict;
  dict.LoadFromBytes(files.skf, files.wif, files.wlf);
  dict.AddFromSelection(Cp("ру'ка"));
  ASSERT_TRUE(dict.SaveCorrDictionary(dir.path()));
  const std::string wif = dir.Read("skfs/wif");
  ASSERT_EQ(wif.size(), files.wif.size());
  // The new wif is 4 + 4 × 4 = 20 bytes. The fourth offset overwrites ABCD, and the old bytes from
  // 20 on stay.
  EXPECT_EQ(wif.substr(20), "EFGHIJ");
  // The leading byte 0x7F is kept, the four lengths overwrite up to the x, and yz stays.
  EXPECT_EQ(dir.Read("skfs/wlf"), std::string("\x7F\3\5\5\4yz"));
}

TEST(CorrDictionaryTest, FailedSaveLeavesTheOldFilesWhole) {
  test::TempDir dir;
  const auto files = ThreeEntries();
  dir.Write("skfs/skf", files.skf);
  dir.Write("skfs/wif", files.wif);
  dir.Write("skfs/wlf", files.wlf);
  CorrDictionary dict;
  dict.LoadCorrDictionary(dir.path());
  dict.AddFromSelection(Cp("ру'ка"));
  // Writes past the limit fail, as on a full disk: skf (17 bytes), or wif (20) after it.
  for (const rlim_t limit : {rlim_t{0}, rlim_t{18}}) {
    SCOPED_TRACE(limit);
    {
      test::FileSizeLimit full(limit);
      EXPECT_FALSE(dict.SaveCorrDictionary(dir.path()));
    }
    // After each failed save, all three files still match the old version byte for byte.
    EXPECT_EQ(dir.Read("skfs/skf"), files.skf);
    EXPECT_EQ(dir.Read("skfs/wif"), files.wif);
    EXPECT_EQ(dir.Read("skfs/wlf"), files.wlf);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "skfs.new"));
  }
}

// A corrupt table loads the entries whose offset slots were read; an entry
// whose record does not lie wholly in the heap reads as absent, is left out
// of the list, and the search passes it as if it sorted first.
TEST(CorrDictionaryTest, CorruptTablesLoadTheEntriesThatLieInTheHeap) {
  // In entry order, аа is 1, бук 2, мова 3, рука 4 and яяя 5. The fixture writes the heap last to
  // first, so аа's record ends the heap.
  const auto good = test::CorrFilesFor({{"аа", '0'}, {"бук", '1'}, {"мова", '1'}, {"рука", '2'}, {"яяя", '0'}});
  // Slot 0 of wif is the count, and slot i is the offset of entry i.
  auto withSlot = [&](size_t slot, int32_t value) {
    auto files = good;
    std::string bytes;
    test::AppendInt32(bytes, value);
    files.wif.replace(slot * 4, 4, bytes);
    return files;
  };
  auto shortWlf = good;
  // Four bytes of wlf cover only the leading byte and the lengths of аа, бук and мова.
  shortWlf.wlf.resize(4);
  auto zeroLength = good;
  // Byte 3 of wlf is the length of мова's record.
  zeroLength.wlf[3] = '\0';
  auto longLength = good;
  longLength.wlf[3] = '\xFF';
  auto shortHeap = good;
  shortHeap.skf.resize(shortHeap.skf.size() - 2);  // cuts the record of аа, written last

  struct Case {
    const char* name;
    test::CorrFiles files;
    int count;
    const char* list;    // ListText
    const char* digits;  // CorrLookup of бук, мова, рука
    AddStatus add;       // adding ко'за
  };
  const std::string all = "аа\r\nбу'к\r\nмо'ва\r\nрука'\r\nяяя\r\n";
  const std::string withoutMova = "аа\r\nбу'к\r\nрука'\r\nяяя\r\n";
  // Only slots actually present in wif are read, so a count above them or far above capacity still
  // loads 5 entries, and a negative count loads none.
  const Case cases[] = {
      {"count above the slots read", withSlot(0, 40), 5, all.c_str(), "112", AddStatus::Inserted},
      {"count above capacity", withSlot(0, 1'000'000), 5, all.c_str(), "112", AddStatus::Inserted},
      {"negative count", withSlot(0, -3), 0, "", "888", AddStatus::NoBounds},
      // мова's record is lost: бук, before it, is hidden by the search too.
      {"negative offset", withSlot(3, -1), 5, withoutMova.c_str(), "882", AddStatus::Inserted},
      {"offset past the heap", withSlot(3, 1'000'000), 5, withoutMova.c_str(), "882", AddStatus::Inserted},
      {"offset near INT_MAX", withSlot(3, 2'147'483'647), 5, withoutMova.c_str(), "882", AddStatus::Inserted},
      {"zero length", zeroLength, 5, withoutMova.c_str(), "882", AddStatus::Inserted},
      {"length past the heap", longLength, 5, withoutMova.c_str(), "882", AddStatus::Inserted},
      // рука and the bound яяя have no length byte.
      {"missing length", shortWlf, 5, "аа\r\nбу'к\r\nмо'ва\r\n", "118", AddStatus::Inserted},
      {"record cut by the heap's end", shortHeap, 5, "бу'к\r\nмо'ва\r\nрука'\r\nяяя\r\n", "112",
       AddStatus::Inserted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CorrDictionary dict;
    EXPECT_EQ(dict.LoadFromBytes(c.files.skf, c.files.wif, c.files.wlf), c.count);
    EXPECT_EQ(Utf(dict.ListText()), c.list);
    std::string digits;
    for (const char* word : {"бук", "мова", "рука"}) digits += dict.CorrLookup(Cp(word));
    EXPECT_EQ(digits, c.digits);
    // Bounds, words outside them and the empty word miss in every case.
    for (const char* word : {"", "а", "ящик", "яяя", "ааа"}) EXPECT_EQ(dict.CorrLookup(Cp(word)), '8') << word;
    // Adding still works on what was loaded, and finds the new word.
    EXPECT_EQ(dict.AddFromSelection(Cp("ко'за")), c.add);
    // The added word is found with digit 1 exactly when the add reported Inserted.
    EXPECT_EQ(dict.CorrLookup(Cp("коза")), c.add == AddStatus::Inserted ? '1' : '8');
  }
}

TEST(CorrDictionaryTest, LookupsNeverSeeAnInsertionHalfDone) {
  CorrDictionary dict;
  LoadThree(dict);
  std::atomic<bool> done = false;
  std::atomic<int> wrong = 0;
  // The reader repeatedly looks up мова while the main thread inserts words before it, and counts
  // every answer that is not '1'.
  std::thread reader([&] {
    const std::string word = Cp("мова");
    while (!done) {
      if (dict.CorrLookup(word) != '1') ++wrong;
    }
  });
  for (int i = 0; i < 3000; ++i) {
    // Distinct words spelt from the digits of i: аб, ав, ..., авб, ...
    std::string word = Cp("а");
    // Each decimal digit of i picks one of ten letters, so every word is distinct. Every word
    // starts with а followed by a letter after а, so it sorts between аа and мова.
    for (char digit : std::to_string(i)) word += Cp("бвгдежзиклм").substr(static_cast<size_t>(digit - '0'), 1);
    ASSERT_EQ(dict.AddFromSelection(word), AddStatus::Inserted);
  }
  done = true;
  reader.join();
  EXPECT_EQ(wrong, 0);
  // The 3000 inserts plus the 3 loaded entries give 3003.
  EXPECT_EQ(dict.Count(), 3003);
}

}  // namespace
}  // namespace zv
