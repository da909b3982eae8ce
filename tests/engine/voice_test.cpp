/*
 * Covers VoiceData: the table layout behind PairIndex, and how LoadVoice reads a voice folder's
 * sd2f, ip2f and lp2f files, including short and missing files.
 */
#include "engine/voice.h"

#include <gtest/gtest.h>

#include "tests/support/text.h"
#include "tests/support/tiny_voice.h"

namespace zv {
namespace {

TEST(PairIndex, RowByFirstCodeColumnBySecond) {
  // Rows and columns both start at 210 with 42 slots each. So (250, 224) gives 40*42+14 = 1694,
  // and (251, 251) gives 41*42+41 = 1763.
  EXPECT_EQ(PairIndex(250, 224), 1694);
  EXPECT_EQ(PairIndex(210, 210), 0);
  EXPECT_EQ(PairIndex(251, 251), 1763);
}

TEST(LoadVoice, ReadsTheThreeFilesOfTheVoiceFolder) {
  test::TempDir dir;
  test::TinyVoice one;
  one.Add(250, 224, std::string(40, '\x50'));
  dir.Write("snf1/sd2f", one.sd2f());
  dir.Write("snf1/ip2f", one.ip2f());
  dir.Write("snf1/lp2f", one.lp2f());
  VoiceData voice;
  voice.LoadVoice(dir.path(), '1');
  EXPECT_EQ(voice.soundSize(), 40u);
  EXPECT_EQ(voice.length(1694), 40);
  EXPECT_EQ(voice.sound()[39], 0x50);
}

TEST(LoadVoice, AFileThatCannotBeReadLeavesItsBufferAsItWas) {
  test::TempDir dir;
  test::TinyVoice one;
  one.SetEntry(250, 224, 7, 40);
  dir.Write("snf1/sd2f", std::string(100, '\x01'));
  dir.Write("snf1/ip2f", one.ip2f());
  dir.Write("snf1/lp2f", one.lp2f());
  dir.Write("snf2/sd2f", std::string(60, '\x02'));
  // Voice 2 has no ip2f and an eight-byte lp2f, so each of its files overwrites only what it
  // supplies.
  dir.Write("snf2/lp2f", one.lp2f().substr(0, 8));  // a short table: two entries
  VoiceData voice;
  voice.LoadVoice(dir.path(), '1');
  voice.LoadVoice(dir.path(), '2');
  EXPECT_EQ(voice.offset(1694), 7) << "voice 1's offsets stay beside voice 2's sound";
  EXPECT_EQ(voice.length(1694), 40) << "entries after a short table's end stay";
  EXPECT_EQ(voice.soundSize(), 60u);
  EXPECT_EQ(voice.sound()[0], 2);
  EXPECT_EQ(voice.sound()[99], 1) << "bytes after a shorter sd2f stay";
  // Voice 3 has no folder at all, so nothing changes.
  voice.LoadVoice(dir.path(), '3');
  EXPECT_EQ(voice.soundSize(), 60u);
}

TEST(LoadVoice, SoundDataBeyondTheCapacityIsNotRead) {
  VoiceData voice;
  // Bytes past kSoundCapacity are dropped rather than growing the buffer.
  voice.LoadFromBytes(std::string(VoiceData::kSoundCapacity + 10, '\x03'), {}, {});
  EXPECT_EQ(voice.soundSize(), VoiceData::kSoundCapacity);
}

}  // namespace
}  // namespace zv
