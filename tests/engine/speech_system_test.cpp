/*
 * Runs SpeechSystem end to end on temporary data folders. It checks what LoadDataFolder counts and
 * the defaults it leaves. It also checks how ExportRange writes a WAV file, reports a failed write
 * and reports voice switches. Voice data comes from test helpers that write small voice folders.
 */
#include "engine/speech_system.h"

#include <gtest/gtest.h>

#include "tests/support/kill_midway.h"
#include "tests/support/text.h"
#include "tests/support/tiny_voice.h"

namespace zv {
namespace {

TEST(SpeechSystem, AnEmptyDataFolderLoadsEmptyAndSpeaksSilence) {
  test::TempDir dir;
  SpeechSystem system;
  const StartupCounts counts = system.LoadDataFolder(dir.path());
  EXPECT_EQ(counts.mainEntries, 0);
  EXPECT_EQ(counts.corrWords, 0);
  EXPECT_EQ(counts.englishLines, 0);
  // With nothing loaded, the system still starts on voice 1 at speed 5.
  EXPECT_EQ(system.voice(), '1');
  EXPECT_EQ(system.speed(), 5);
  EXPECT_TRUE(system.ExportRange(test::Cp("мама\r\nтато"), 0, 10, dir.path() / "out.wav"));
  // Without voice data there is no sound, so only the 44-byte header is written.
  EXPECT_EQ(dir.Read("out.wav").size(), 44u);
  EXPECT_FALSE(system.ExportRange(test::Cp("мама"), 0, 4, dir.path() / "no such folder" / "out.wav"));
  EXPECT_FALSE(system.exporting());
}

// A disk that fills up during the first line: the silent line after it is
// written, but the file is short all the same.
TEST(SpeechSystem, AnExportFailsWhenAnyLineCouldNotBeWritten) {
  test::TempDir dir;
  test::WriteVoice(dir, '1', 40);
  SpeechSystem system;
  system.LoadDataFolder(dir.path());
  {
    // While in scope, this allows the 44 header bytes plus ten sound bytes. The limit ends with
    // the block, before the second export.
    test::FileSizeLimit full(44 + 10);
    EXPECT_FALSE(system.ExportRange(test::Cp("мама\r\n--"), 0, 8, dir.path() / "short.wav"));
  }
  // The file stops at the limit. ExportRange still reported false because one line failed, even
  // though the later silent line was written.
  EXPECT_EQ(dir.Read("short.wav").size(), 44u + 10u);
  EXPECT_TRUE(system.ExportRange(test::Cp("мама\r\n--"), 0, 8, dir.path() / "whole.wav"));
  EXPECT_GT(dir.Read("whole.wav").size(), 44u + 10u);
}

TEST(SpeechSystem, LoadsEveryFileOfTheFolderAndCountsThem) {
  test::TempDir dir;
  dir.Write("wavhead.wav", std::string("RIFF") + std::string(40, '\0'));
  dir.Write("BSNbn", test::Cp("а1б1в1г1"));  // four entries stored literally
  std::string wif;
  for (int32_t v : {2, 0, 2}) test::PutInt32(wif, v);
  dir.Write("skfs/skf", "a0b0");
  dir.Write("skfs/wif", wif);
  dir.Write("skfs/wlf", std::string("\0\2\2", 3));
  dir.Write("EUtDic.txt", "a 1\r\nb 2\r\nc 3\r\n");
  test::TinyVoice voice;
  // One unit for the pair 250, 224 with 50 bytes of sound, so speaking exactly those two codes
  // yields 50.
  voice.Add(250, 224, test::Voice1Unit({{1, std::string(50, '\x70'), {}}}));
  dir.Write("snf1/sd2f", voice.sd2f());
  dir.Write("snf1/ip2f", voice.ip2f());
  dir.Write("snf1/lp2f", voice.lp2f());

  SpeechSystem system;
  const StartupCounts counts = system.LoadDataFolder(dir.path());
  EXPECT_EQ(counts.mainEntries, 4);
  EXPECT_EQ(counts.corrWords, 2);
  EXPECT_EQ(counts.englishLines, 3);
  EXPECT_EQ(system.headerTemplate().bytes[0], 'R');
  // The two bytes are 0xFA and 0xE0, that is 250 and 224, the pair the voice holds.
  EXPECT_EQ(system.SpeakCodes(std::string("\xFA\xE0")), 50);
}

TEST(SpeechSystem, VoiceMarkupSwitchesTheVoiceForGood) {
  test::TempDir dir;
  SpeechSystem system;
  system.LoadDataFolder(dir.path());
  std::string switched;
  // The callback receives every switch in order, and the last one stays in effect after the
  // export.
  system.ExportRange(test::Cp("#3ма\r\n#2"), 0, 8, dir.path() / "v.wav", [&](char v) { switched += v; });
  EXPECT_EQ(switched, "32");
  EXPECT_EQ(system.voice(), '2');
  EXPECT_FALSE(system.exporting());
}

}  // namespace
}  // namespace zv
