// Thousands of random commands against the reading: "Читай", "Пауза", "Стоп",
// voice and speed changes and echo requests, with a device whose clock runs
// on a thread of its own. Nothing may hang or crash, and after every command
// the worker is in the state the table of states gives.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>

#include "engine/reading_commands.h"
#include "engine/transcribe.h"
#include "tests/support/reading_fakes.h"
#include "tests/support/text.h"
#include "tests/support/tiny_voice.h"

namespace zv {
namespace {

using namespace std::chrono_literals;
using S = ReadingState;

// A device played by its own clock: it takes a few samples at a time, as a
// sound card does, so lines end by themselves.
class ClockedDevice : public BlockAudioDevice {
 public:
  ClockedDevice() : BlockAudioDevice(2s) {
    SetOpened(true);
    clock_ = std::jthread([this](std::stop_token stop) {
      std::vector<uint8_t> chunk(256);
      while (!stop.stop_requested()) {
        Pull(chunk);
        std::this_thread::sleep_for(20us);
      }
    });
  }
  bool Open() override { return true; }

 private:
  std::jthread clock_;
};

enum class Command { Read, Pause, Stop, Voice, Speed, Echo };

// The state the table gives after the command from the state seen before it.
S Expected(S before, Command command) {
  switch (command) {
    case Command::Read: return S::Reading;
    case Command::Pause: return before == S::Reading ? S::Paused : before;
    case Command::Stop: return S::Ended;
    default: return before;
  }
}

// A reading paused after its last line ends as soon as it is let go on.
bool Allowed(S before, Command command, S after) {
  if (command == Command::Read && before == S::Paused && after == S::Ended) return true;
  return after == Expected(before, command);
}

// A reading ends by itself only after the window has carried out its last
// change; with the window's tasks queued, that is only when the test runs
// them. Here the worker goes on until it waits for the window, or ends, so
// that only the next command can change its state.
void LetTheWorkerSettle(ReadingCommands& reading, test::FakeView& view) {
  for (int i = 0; i < 5000 && reading.state() == S::Reading; ++i) {
    if (view.WaitForTask(1ms)) return;
  }
}

const char* const kTexts[] = {
    "мама мила раму\r\nтато читав газету\r\n#3вода тече\r\n#1кінець",
    "а\r\nб\r\n\r\n12 345 слів, 3,5 кг і 100%.",
    "$1\r\nкартинка є\r\n$0\r\nкартинки немає\r\n#2другий голос",
    "",
    "Hello world — привіт світе!",
};

TEST(WorkerStress, RandomCommandsKeepTheTableAndNeverHang) {
  std::mt19937 random(20240601);
  std::atomic<bool> finished = false;
  // A hang shows as a failure with the seed's step rather than as a stuck run.
  std::jthread watchdog([&](std::stop_token stop) {
    for (int i = 0; i < 1200 && !stop.stop_requested(); ++i) std::this_thread::sleep_for(100ms);
    if (!finished) {
      std::fprintf(stderr, "worker stress: no progress for two minutes\n");
      std::abort();
    }
  });

  const std::string echo = Transcribe(test::Cp("мАма "));
  int commands = 0;
  int seen[4][6] = {};  // commands given in each state
  for (int sequence = 0; sequence < 150; ++sequence) {
    test::TempDir dir;
    test::WriteVoice(dir, '1', 40);
    test::WriteVoice(dir, '3', 200);
    SpeechSystem system;
    system.LoadDataFolder(dir.path());
    ClockedDevice device;
    system.SetDevice(&device);
    test::FakeView view(/*queued=*/true);
    ReadingCommands reading(system, view);

    for (int step = 0; step < 25; ++step, ++commands) {
      SCOPED_TRACE(::testing::Message() << "sequence " << sequence << " step " << step);
      const auto command = static_cast<Command>(random() % 6);
      const S before = reading.state();
      const bool pausedBefore = device.paused();
      switch (command) {
        case Command::Read: {
          const std::string_view text = kTexts[random() % std::size(kTexts)];
          const size_t start = random() % (text.size() + 2);
          view.SetText(text, start, random() % 3 == 0 ? random() % 20 : 0);
          reading.Read();
          EXPECT_FALSE(device.paused());
          break;
        }
        case Command::Pause:
          reading.Pause();
          EXPECT_TRUE(device.paused());
          break;
        case Command::Stop:
          reading.Stop();
          EXPECT_EQ(device.paused(), pausedBefore);
          break;
        case Command::Voice: system.SelectVoice(static_cast<char>('1' + random() % 3)); break;
        case Command::Speed: system.SetSpeed(static_cast<int>(1 + random() % 9)); break;
        case Command::Echo: {
          const bool spoken = reading.TrySpeakEcho(echo);
          if (before == S::Paused || pausedBefore) {
            EXPECT_FALSE(spoken);
          }
          break;
        }
      }
      const S after = reading.state();
      ++seen[static_cast<int>(before)][static_cast<int>(command)];
      EXPECT_TRUE(Allowed(before, command, after))
          << "command " << static_cast<int>(command) << ": " << static_cast<int>(before) << " -> "
          << static_cast<int>(after);
      view.RunQueued();
      if (random() % 4 == 0) std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
      LetTheWorkerSettle(reading, view);
    }
    // A worker that never started has no thread to wait for.
    const bool started = reading.state() != S::Ready;
    reading.Stop();
    if (started) {
      EXPECT_TRUE(reading.WaitUntilDone(5s)) << "sequence " << sequence;
    }
    view.RunQueued();
    EXPECT_EQ(reading.state(), S::Ended);
  }
  finished = true;
  EXPECT_EQ(commands, 150 * 25);
  for (int state = 0; state < 4; ++state)
    for (int command = 0; command < 6; ++command)
      EXPECT_GT(seen[state][command], 0) << "command " << command << " never given in state " << state;
}

}  // namespace
}  // namespace zv
