/*
 * Tests ReadingCommands, which drives a reading worker from the Read, Pause and Stop commands. The
 * worker walks the text of a fake window and plays each line on an audio device. Rig builds a
 * temporary data folder with two voices, a SpeechSystem bound to the device, a test::FakeView and
 * the commands. FakeClockDevice lets a test decide when a line finishes, so changes in the middle
 * of a line can be checked. InstantDevice finishes each line at once, for tests that only look at
 * the events reported to the view. The view records selections, captions and markup as text
 * events, and can queue its tasks until the test runs them.
 */
#include "engine/reading_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "tests/support/reading_fakes.h"
#include "tests/support/text.h"
#include "tests/support/tiny_voice.h"

namespace zv {
namespace {

using namespace std::chrono_literals;
using Events = std::vector<std::string>;

// These are the sample bytes written for voices 1 and 3, so the first played byte of a line shows
// which voice spoke it.
constexpr uint8_t kVoice1 = 40;
constexpr uint8_t kVoice3 = 200;

// The program around the reading commands: data folder, speech system, device, window.
class Rig {
 public:
  // With queuedUi set, the view holds its tasks until RunOne or RunQueued runs them. The commands
  // are built last, after the voices are loaded and the device is set.
  explicit Rig(AudioDevice& device, bool queuedUi = false) : view(queuedUi) {
    test::WriteVoice(dir, '1', kVoice1);
    test::WriteVoice(dir, '3', kVoice3);
    system.LoadDataFolder(dir.path());
    system.SetDevice(&device);
    commands.emplace(system, view);
  }

  void Read(std::string_view utf8, size_t start = 0, size_t length = 0) {
    view.SetText(utf8, start, length);
    commands->Read();
  }
  bool Done() { return commands->WaitUntilDone(5s); }
  ReadingState state() const { return commands->state(); }
  Events Selections() const {
    Events out;
    std::copy_if(view.events.begin(), view.events.end(), std::back_inserter(out),
                 [](const std::string& e) { return e.rfind("lines", 0) != 0; });
    return out;
  }

  test::TempDir dir;
  SpeechSystem system;
  test::FakeView view;
  // This is optional so that it can be built once the system is ready and destroyed early. As the
  // last member, it is also destroyed first, before the system and view it uses.
  std::optional<ReadingCommands> commands;
};

// Plays the line the worker has handed over, to its end.
void PlayLine(test::FakeClockDevice& device) {
  // An ASSERT in a void helper only leaves the helper; the calling test goes on.
  ASSERT_TRUE(device.WaitUntilHolding(5s));
  // Advance stops at the end of the held block, as the device tests show, so asking for
  // kSampleCapacity finishes the line in one step.
  device.Advance(Concatenator::kSampleCapacity);
}

enum class Command { Read, Pause, Stop };

// Each row starts from a fresh rig. Read plus a held block reaches Reading, then Pause gives
// Paused or Stop gives Ended. Echo is switched on before the command, and only Read turns it off.
// Pause pauses the device from every state, even Ready and Ended. Stop leaves the device's pause
// as it was, as in Paused to Ended.
TEST(ReadingCommands, FollowTheTableOfStates) {
  using S = ReadingState;
  const struct {
    S from;
    Command command;
    S to;
    bool devicePaused;
  } table[] = {
      {S::Ready, Command::Read, S::Reading, false},  {S::Ready, Command::Pause, S::Ready, true},
      {S::Ready, Command::Stop, S::Ended, false},    {S::Reading, Command::Read, S::Reading, false},
      {S::Reading, Command::Pause, S::Paused, true}, {S::Reading, Command::Stop, S::Ended, false},
      {S::Paused, Command::Read, S::Reading, false}, {S::Paused, Command::Pause, S::Paused, true},
      {S::Paused, Command::Stop, S::Ended, true},    {S::Ended, Command::Read, S::Reading, false},
      {S::Ended, Command::Pause, S::Ended, true},    {S::Ended, Command::Stop, S::Ended, false},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(row.from) << " / " << static_cast<int>(row.command));
    test::FakeClockDevice device;
    device.Open();
    Rig rig(device);
    rig.view.SetText("мама");
    if (row.from != S::Ready) {
      rig.commands->Read();
      ASSERT_TRUE(device.WaitUntilHolding(5s));
    }
    if (row.from == S::Paused) rig.commands->Pause();
    if (row.from == S::Ended) rig.commands->Stop();
    ASSERT_EQ(rig.state(), row.from);

    rig.system.SetEcho(true);
    switch (row.command) {
      case Command::Read: rig.commands->Read(); break;
      case Command::Pause: rig.commands->Pause(); break;
      case Command::Stop: rig.commands->Stop(); break;
    }
    EXPECT_EQ(rig.state(), row.to);
    EXPECT_EQ(device.paused(), row.devicePaused);
    EXPECT_EQ(rig.system.echo(), row.command != Command::Read);
    // A reading started from any state reads its one line and then ends by itself.
    if (row.to == S::Reading) {
      PlayLine(device);
      EXPECT_TRUE(rig.Done());
      EXPECT_EQ(rig.state(), S::Ended) << "the range is done";
    }
    if (row.to == S::Ended) {
      EXPECT_FALSE(device.WaitUntilHolding(0ms)) << "nothing is played";
    }
  }
}

// A Pause given while Ready leaves the device paused through Stop, so this Read must restart the
// device or the line could not play.
TEST(ReadingCommands, AfterAPauseEveryReadRestartsTheDevice) {
  test::FakeClockDevice device;
  device.Open();
  Rig rig(device);
  rig.commands->Pause();
  rig.commands->Stop();
  rig.Read("мама");
  EXPECT_FALSE(device.paused());
  PlayLine(device);
  EXPECT_TRUE(rig.Done());
}

TEST(ReadingAloud, ReportsEachLineWithTheLineCountBeforeItIsSpoken) {
  test::InstantDevice device;
  Rig rig(device);
  rig.Read("аб\r\nвгд");
  ASSERT_TRUE(rig.Done());
  // Offsets count one per letter: аб is at 0 with length 2, CR LF takes 2, and вгд is at 4 with
  // length 3. A caption with the line count of 2 follows each selection.
  EXPECT_EQ(rig.view.events, (Events{"select 0 2", "lines 2", "select 4 3", "lines 2"}));
  EXPECT_EQ(device.lines().size(), 2u);
  EXPECT_EQ(rig.view.snapshot, test::Cp("аб\r\nвгд"));
  EXPECT_EQ(rig.state(), ReadingState::Ended);
}

TEST(ReadingAloud, ReadsTheSelectionInBoldOrFromTheCaretToTheEnd) {
  test::InstantDevice device;
  Rig rig(device);
  rig.Read("аб\r\nвгд\r\nеж", 4, 3);
  ASSERT_TRUE(rig.Done());
  // A selection is first shown in bold, and then its lines are selected. This 3-letter selection
  // is one line.
  EXPECT_EQ(rig.Selections(), (Events{"bold 4 3", "select 4 3"}));
  EXPECT_EQ(device.lines().size(), 1u);

  rig.view.events.clear();
  // The caret is at 7, the end of the 7-unit text, and nothing is selected.
  rig.Read("аб\r\nвгд", 7);
  ASSERT_TRUE(rig.Done());
  EXPECT_EQ(rig.view.events, Events{}) << "the caret at the end reads nothing";
  EXPECT_EQ(rig.state(), ReadingState::Ended);
}

TEST(ReadingAloud, VoiceMarkupSwitchesTheVoiceAndIsReported) {
  test::InstantDevice device;
  Rig rig(device);
  rig.Read("#2мама\r\n#3тато");
  ASSERT_TRUE(rig.Done());
  // Markup is skipped in the offsets. After #2, the first line starts at 2, and the second line
  // starts at 6 + 2 + 2 = 10. Voice 2 has no folder here but is still reported.
  EXPECT_EQ(rig.Selections(), (Events{"voice 2", "select 2 4", "voice 3", "select 10 4"}));
  EXPECT_EQ(rig.system.voice(), '3');
  const auto lines = device.lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1][0], kVoice3) << "the second line in the voice read from snf3";
}

// The digits are reported as written; the reading goes on whatever they name.
TEST(ReadingAloud, PictureMarkupIsReportedAtTheStartOfALine) {
  test::InstantDevice device;
  Rig rig(device);
  rig.Read("$12\r\nмама\r\n$0\r\nтато\r\n$\r\nма");
  ASSERT_TRUE(rig.Done());
  // Each $ line reports its digits, and then the digits are selected as a line of their own: 1 2
  // for $12, 12 1 for $0, and 22 0 for the bare $. Six lines are spoken in all.
  EXPECT_EQ(rig.Selections(), (Events{"picture 12", "select 1 2", "select 5 4", "picture 0", "select 12 1",
                                      "select 15 4", "picture ", "select 22 0", "select 24 2"}));
  EXPECT_EQ(rig.view.snapshot, test::Cp("$12\r\nмама\r\n$0\r\nтато\r\n$\r\nма")) << "the stored text keeps its digits";
  EXPECT_EQ(device.lines().size(), 6u);
}

TEST(ReadingAloud, PauseThenReadGoesOnWithTheSameSample) {
  // A first rig plays the text without interruption to give the reference samples.
  std::vector<uint8_t> whole;
  {
    test::FakeClockDevice device;
    device.Open();
    Rig rig(device);
    rig.Read("мама\r\nтато");
    PlayLine(device);
    PlayLine(device);
    ASSERT_TRUE(rig.Done());
    whole = device.played;
  }
  test::FakeClockDevice device;
  device.Open();
  Rig rig(device);
  rig.Read("мама\r\nтато");
  ASSERT_TRUE(device.WaitUntilHolding(5s));
  ASSERT_EQ(device.Advance(50), 50u);
  rig.commands->Pause();
  EXPECT_EQ(rig.state(), ReadingState::Paused);
  EXPECT_EQ(device.Advance(1000), 0u) << "the sound stops at once";
  // Only the first line was selected, so the worker did not move on during the pause.
  EXPECT_EQ(rig.Selections(), Events{"select 0 4"}) << "and the worker goes no further";
  rig.commands->Read();
  EXPECT_EQ(rig.state(), ReadingState::Reading);
  PlayLine(device);
  PlayLine(device);
  ASSERT_TRUE(rig.Done());
  EXPECT_GT(whole.size(), 400u);
  // These are the same samples as the uninterrupted run, so resuming started right after the 50
  // already taken.
  EXPECT_EQ(device.played, whole);
}

TEST(ReadingAloud, StopThenReadReadsOnlyTheLineThatWasBeingRead) {
  test::FakeClockDevice device;
  device.Open();
  Rig rig(device);
  rig.Read("мама\r\nтато\r\nлото");
  // The first line ends, and the second is held when Stop comes.
  PlayLine(device);
  ASSERT_TRUE(device.WaitUntilHolding(5s));
  rig.commands->Stop();
  ASSERT_TRUE(rig.Done());
  EXPECT_EQ(rig.Selections(), (Events{"select 0 4", "select 6 4"}));

  rig.view.events.clear();
  rig.commands->Read();
  PlayLine(device);
  ASSERT_TRUE(rig.Done());
  // A Read after Stop takes the line that was being read as a bold selection and reads only that
  // line.
  EXPECT_EQ(rig.Selections(), (Events{"bold 6 4", "select 6 4"}));
}

TEST(ReadingAloud, StopDuringALineSilencesItAtOnce) {
  test::FakeClockDevice device;
  device.Open();
  Rig rig(device, true);
  rig.Read("мама\r\nтато");
  ASSERT_TRUE(rig.view.RunOne());  // the line's selection and caption
  ASSERT_TRUE(rig.view.RunOne());  // the worker's wait for them
  ASSERT_TRUE(device.WaitUntilHolding(5s));
  device.Advance(10);
  rig.commands->Stop();
  ASSERT_TRUE(rig.Done());
  rig.view.RunQueued();
  // No sample is taken after Stop, although 10 samples of the line had been played.
  EXPECT_EQ(device.Advance(1000), 0u);
  EXPECT_EQ(rig.Selections(), Events{"select 0 4"});
}

TEST(ReadingAloud, AStoppedWorkerChangesNothingMoreInTheWindow) {
  test::FakeClockDevice device;
  device.Open();
  Rig rig(device, true);
  rig.Read("мама\r\nтато");
  rig.commands->Stop();  // before the UI thread got to the line's changes
  ASSERT_TRUE(rig.Done()) << "the worker does not wait for the UI thread once stopped";
  rig.view.RunQueued();
  // The queued tasks run after the stop and report nothing.
  EXPECT_EQ(rig.view.events, Events{});
  EXPECT_TRUE(device.played.empty());
}

TEST(ReadingAloud, ClosingDuringALineReturnsAtOnce) {
  test::FakeClockDevice device;
  device.Open();
  Rig rig(device);
  rig.Read("мама");
  ASSERT_TRUE(device.WaitUntilHolding(5s));
  // Destroying the commands in the middle of a line must end the play, so the device holds no
  // block right after.
  rig.commands.reset();
  EXPECT_FALSE(device.WaitUntilHolding(0ms));
}

TEST(ReadingAloud, AVoiceChosenDuringALineIsHeardFromTheNextLine) {
  test::FakeClockDevice device;
  device.Open();
  Rig rig(device);
  rig.Read("мама\r\nтато");
  ASSERT_TRUE(device.WaitUntilHolding(5s));
  rig.system.SelectVoice('3');  // the UI thread does not wait for the line
  EXPECT_EQ(rig.system.voice(), '3');
  ASSERT_TRUE(device.WaitUntilHolding(0ms));
  PlayLine(device);
  const size_t firstLine = device.played.size();
  PlayLine(device);
  ASSERT_TRUE(rig.Done());
  EXPECT_EQ(device.played.front(), kVoice1);
  // played[firstLine] is the first sample of the second line.
  EXPECT_EQ(device.played[firstLine], kVoice3);
}

TEST(ReadingAloud, AnEchoIsDroppedWhileTheSpeakerIsTaken) {
  // This is a short echo in the form TrySpeakEcho takes; its content does not matter here.
  const std::string codes("\xFA\xE0\xFA", 3);
  test::FakeClockDevice device;
  device.Open();
  Rig rig(device);
  rig.Read("мама");
  ASSERT_TRUE(device.WaitUntilHolding(5s));
  // The echo is refused while a line holds the device, while paused, and after Stop as long as the
  // device stays paused.
  EXPECT_FALSE(rig.commands->TrySpeakEcho(codes));
  rig.commands->Pause();
  EXPECT_FALSE(rig.commands->TrySpeakEcho(codes));
  rig.commands->Stop();
  ASSERT_TRUE(rig.Done());
  EXPECT_FALSE(rig.commands->TrySpeakEcho(codes)) << "the device is still paused";

  test::InstantDevice instant;
  Rig idle(instant);
  // With nothing reading and the device free, the echo is played as a single line.
  EXPECT_TRUE(idle.commands->TrySpeakEcho(codes));
  EXPECT_EQ(instant.lines().size(), 1u);
}

}  // namespace
}  // namespace zv
