// A real speech-dispatcher, started here with its own socket and
// configuration, speaking through the module from the build tree; the client
// is libspeechd, as Orca's is.
#include <libspeechd.h>

#include <condition_variable>
#include <map>
#include <mutex>

#include "tests/speechd/module_fixture.h"

namespace zv::test {
namespace {

// libspeechd's callbacks carry no context: the events of the one open
// connection gather here.
struct EventLog {
  // The mutex guards both vectors. In threaded mode the callbacks run on libspeechd's thread while
  // the test waits on changed.
  std::mutex mutex;
  std::condition_variable changed;
  // Event names alone, in the order they arrived.
  std::vector<std::string> events;
  std::vector<std::string> byMessage;  // "end 12": the event with its message's id

  // Each event goes into both lists under the lock, and every waiter is woken to check its
  // condition again.
  void Add(std::string event, size_t message) {
    std::lock_guard lock(mutex);
    byMessage.push_back(event + " " + std::to_string(message));
    events.push_back(std::move(event));
    changed.notify_all();
  }
  // True once this event has come tagged with this id. The int and the size_t are both written by
  // std::to_string, so the ids match as text.
  bool WaitForMessage(const std::string& event, int message, std::chrono::seconds limit) {
    std::unique_lock lock(mutex);
    const std::string tagged = event + " " + std::to_string(message);
    return changed.wait_for(lock, limit, [&] { return std::count(byMessage.begin(), byMessage.end(), tagged) > 0; });
  }
  // Waits until the event has come count times; false when it did not in time.
  bool WaitFor(const std::string& event, long count = 1, std::chrono::seconds limit = std::chrono::seconds(30)) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, limit, [&] { return std::count(events.begin(), events.end(), event) >= count; });
  }
  // A copy taken under the lock, since callbacks may still append to the list.
  std::vector<std::string> Tagged() {
    std::lock_guard lock(mutex);
    return byMessage;
  }
  // Both lists are cleared, so later WaitFor counts start again from zero.
  std::vector<std::string> Take() {
    std::lock_guard lock(mutex);
    byMessage.clear();
    return std::exchange(events, {});
  }
  long Count(const std::string& event) {
    std::lock_guard lock(mutex);
    return std::count(events.begin(), events.end(), event);
  }
};
// SetUp's Take drops whatever an earlier test's connection left here.
EventLog gLog;

void OnEvent(size_t message, size_t, SPDNotificationType type) {
  // The names stand in the order of the notification type's values, which index them.
  static constexpr const char* kNames[] = {"begin", "end", "mark", "cancel", "pause", "resume"};
  gLog.Add(kNames[type], message);
}
// A mark's name follows "mark ", as in "mark one".
void OnMark(size_t message, size_t, SPDNotificationType, char* mark) { gLog.Add(std::string("mark ") + mark, message); }

class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The module is registered as "zvuchaika" and made the default for "uk". Its configuration
    // points at the default data folder.
    dir.Write("conf/speechd.conf",
              "AddModule \"zvuchaika\" \"sd_zvuchaika\" \"zvuchaika.conf\"\n"
              "DefaultModule zvuchaika\nDefaultLanguage \"uk\"\nLanguageDefaultModule \"uk\" \"zvuchaika\"\n");
    dir.Write("conf/modules/zvuchaika.conf", ModuleConfigText());
    const std::string socket = (dir.path() / "speechd.sock").string();
    std::vector<std::string> env = DiskAudioEnv(dir);
    // HOME and the XDG folders point into the temporary directory, so the server reads no
    // configuration and uses no runtime folder outside it.
    env.push_back("HOME=" + dir.path().string());
    env.push_back("XDG_CONFIG_HOME=" + (dir.path() / "config").string());
    env.push_back("XDG_RUNTIME_DIR=" + dir.path().string());
    std::filesystem::create_directories(dir.path() / "log");
    // The module folder given is the built module's own folder, so the server starts that build.
    // Its standard error goes to server.err.
    server = std::make_unique<ChildProcess>(
        std::vector<std::string>{"/usr/bin/speech-dispatcher", "-s", "-t", "0", "-C", (dir.path() / "conf").string(), "-m",
                                 std::filesystem::path(ZV_MODULE).parent_path().string(), "-c", "unix_socket", "-S",
                                 socket, "-L", (dir.path() / "log").string(), "-P", (dir.path() / "pid").string()},
        env, (dir.path() / "server.err").string());
    // The wait is at most 20 s for the socket. If the socket never comes, spd_open2 fails, and the
    // assertion prints the server's log.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(socket) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    SPDConnectionAddress address{};
    address.method = SPD_METHOD_UNIX_SOCKET;
    address.unix_socket_name = const_cast<char*>(socket.c_str());
    char* error = nullptr;
    // In threaded mode the callbacks arrive on libspeechd's own thread, which is why EventLog
    // locks.
    connection = spd_open2("zvuchaika-test", "main", "test", SPD_MODE_THREADED, &address, 0, &error);
    ASSERT_NE(connection, nullptr) << (error ? error : "") << "\n" << dir.Read("log/speech-dispatcher.log");
    // Begin, end, cancel, pause and resume all go to OnEvent, and index marks go to OnMark.
    // Notifications are then switched on for all of them.
    connection->callback_begin = connection->callback_end = connection->callback_cancel = &OnEvent;
    connection->callback_pause = connection->callback_resume = &OnEvent;
    connection->callback_im = &OnMark;
    spd_set_notification_on(connection, SPD_ALL);
    spd_set_output_module(connection, "zvuchaika");
    spd_set_language(connection, "uk");
    gLog.Take();
  }
  // The connection is closed before the server gets SIGTERM. If the server has not exited within
  // 10 s, ChildProcess's destructor kills it.
  void TearDown() override {
    if (connection) spd_close(connection);
    if (server) {
      kill(server->pid(), SIGTERM);
      server->Wait(std::chrono::seconds(10));
    }
  }

  // spd_say returns the message's id, and a negative result means it failed.
  void Say(const std::string& text) { ASSERT_GE(spd_say(connection, SPD_TEXT, text.c_str()), 0); }
  std::filesystem::path audio() const { return dir.path() / "audio.raw"; }

  TempDir dir;
  std::unique_ptr<ChildProcess> server;
  SPDConnection* connection = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(ServerTest, SpeaksASentence) {
  Say("Добрий день, як справи?");
  ASSERT_TRUE(gLog.WaitFor("end"));
  EXPECT_EQ(gLog.Take(), (Lines{"begin", "end"}));
  // The recording is new for each test, so the whole file is this sentence.
  EXPECT_GT(Voiced(ReadAudio(audio())), 1000u);
}

TEST_F(ServerTest, StopInTheMiddleCancels) {
  Say(kLongText);
  ASSERT_TRUE(gLog.WaitFor("begin"));
  ASSERT_EQ(spd_stop(connection), 0);
  // Through the server, a stop reaches the client as a "cancel" event.
  ASSERT_TRUE(gLog.WaitFor("cancel"));
  EXPECT_EQ(gLog.Take(), (Lines{"begin", "cancel"}));
  Say("Так.");
  EXPECT_TRUE(gLog.WaitFor("end"));
}

TEST_F(ServerTest, PauseAndResumeFinishTheMessage) {
  Say("Перше речення. Друге речення. Третє речення.");
  ASSERT_TRUE(gLog.WaitFor("begin"));
  ASSERT_EQ(spd_pause(connection), 0);
  ASSERT_TRUE(gLog.WaitFor("pause"));
  ASSERT_EQ(spd_resume(connection), 0);
  ASSERT_TRUE(gLog.WaitFor("end"));
  // Only the first event, a resume somewhere and the last event are checked.
  const Lines events = gLog.Take();
  EXPECT_EQ(events.front(), "begin");
  EXPECT_NE(std::find(events.begin(), events.end(), "resume"), events.end());
  EXPECT_EQ(events.back(), "end");
}

TEST_F(ServerTest, IndexMarksInOrder) {
  // SSML mode is needed for the marks to be parsed, and each mark is reported by name in order.
  spd_set_data_mode(connection, SPD_DATA_SSML);
  Say("<speak>Раз.<mark name=\"one\"/> Два.<mark name=\"two\"/> Три.<mark name=\"three\"/></speak>");
  ASSERT_TRUE(gLog.WaitFor("end"));
  EXPECT_EQ(gLog.Take(), (Lines{"begin", "mark one", "mark two", "mark three", "end"}));
}

TEST_F(ServerTest, CharAndKey) {
  ASSERT_GE(spd_char(connection, SPD_TEXT, "я"), 0);
  ASSERT_TRUE(gLog.WaitFor("end"));
  ASSERT_GE(spd_key(connection, SPD_TEXT, "control_alt_delete"), 0);
  // No Take comes between the two messages, so the second end is the count's second.
  ASSERT_TRUE(gLog.WaitFor("end", 2));
  EXPECT_EQ(gLog.Take(), (Lines{"begin", "end", "begin", "end"}));
  EXPECT_GT(Voiced(ReadAudio(audio())), 100u);
}

TEST_F(ServerTest, RateChangesTheSpeed) {
  // The ends argument counts all the ends so far, since nothing is taken between the calls. The
  // recording is waited on 4 chunks past its current size, so that the tail is included.
  auto voicedAt = [this](int rate, long ends) {
    spd_set_voice_rate(connection, rate);
    const size_t before = ReadAudio(audio()).size();
    Say("Дорога до лісу була довгою.");
    EXPECT_TRUE(gLog.WaitFor("end", ends));
    const size_t after = WaitForAudio(audio(), ReadAudio(audio()).size() + 4 * kDeviceChunk);
    return Voiced(ReadAudio(audio()).substr(before, after - before));
  };
  const size_t slow = voicedAt(-100, 1);
  const size_t fast = voicedAt(100, 2);
  EXPECT_GT(slow, fast * 3 / 2);
}

TEST_F(ServerTest, BurstOf200InterruptedMessagesNeitherHangsNorLosesAStop) {
  // As a screen reader speaks while keys are pressed: each message cuts off the one before.
  for (int i = 0; i < 200; ++i) {
    // Stop and cancel alternate before each message. Every third message (i % 3 == 0) is short,
    // and the rest are long.
    ASSERT_EQ(i % 2 ? spd_cancel(connection) : spd_stop(connection), 0);
    ASSERT_GE(spd_say(connection, SPD_TEXT, (i % 3 ? kLongText : std::string("Коротко.")).c_str()), 0);
  }
  spd_cancel(connection);
  const int last = spd_say(connection, SPD_TEXT, "Останнє.");
  ASSERT_GE(last, 0);
  // Only the last message's end is waited for, for up to 120 s. Its arrival shows the server did
  // not hang.
  ASSERT_TRUE(gLog.WaitForMessage("end", last, std::chrono::seconds(120)));
  // The tagged events are copied before Take clears them.
  const Lines tagged = gLog.Tagged();
  EXPECT_EQ(gLog.Take().back(), "end");
  // Every message that began was ended or cancelled, once.
  std::map<std::string, std::string> seen;  // message id: its events
  for (const std::string& e : tagged) {
    // The split is at the last space, so "mark one 12" gives id "12" and "mark one;".
    const size_t space = e.rfind(' ');
    seen[e.substr(space + 1)] += e.substr(0, space) + ";";
  }
  for (const auto& [message, events] : seen) {
    // Only messages that began are checked. Each must have exactly begin then end, or begin then
    // cancel, and nothing more.
    if (events.starts_with("begin;")) {
      EXPECT_TRUE(events == "begin;end;" || events == "begin;cancel;") << message << ": " << events;
    }
  }
}

}  // namespace
}  // namespace zv::test
