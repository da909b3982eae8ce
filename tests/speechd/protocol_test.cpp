// sd_zvuchaika driven over its pipes, line by line, as speech-dispatcher does.
#include "tests/speechd/module_fixture.h"

namespace zv::test {
namespace {

using Lines = std::vector<std::string>;

TEST_F(ModuleTest, SpeaksASentenceBetweenBeginAndEnd) {
  // The size is taken before speaking, so only this message's recording is counted. More than 1000
  // voiced samples shows that sound reached the disk driver, not just events.
  const size_t before = AudioSize();
  Speak("<speak>Добрий день.</speak>");
  EXPECT_EQ(Events(), (Lines{"701 BEGIN", "702 END"}));
  EXPECT_GT(VoicedSince(before), 1000u);
}

TEST_F(ModuleTest, IndexMarksComeInOrderAsTheyAreReached) {
  // Each mark gives two lines, "700-name" and then "700 INDEX MARK", in document order, including
  // the marks at the very start and end.
  Speak("<speak><mark name=\"a\"/>Раз. <mark name=\"b\"/>Два.<mark name=\"c\"/></speak>");
  EXPECT_EQ(Events(), (Lines{"701 BEGIN", "700-a", "700 INDEX MARK", "700-b", "700 INDEX MARK", "700-c",
                             "700 INDEX MARK", "702 END"}));
}

TEST_F(ModuleTest, StopInTheMiddleSilencesTheDevice) {
  const size_t before = ReadAudio(audio()).size();
  Speak(kLongText);
  Expect("701 BEGIN");
  // Stopped once the voice is heard.
  for (size_t size = before, tries = 0; Voiced(ReadAudio(audio()).substr(before)) == 0; ++tries) {
    // Each round waits for the recording to grow past the size seen last. The 400 rounds bound the
    // wait when no voice ever comes.
    ASSERT_LT(tries, 400u) << "no voice reached the device";
    size = WaitForAudio(audio(), size);
  }
  Send("STOP\n");
  Expect("703 STOP");
  const size_t stopped = ReadAudio(audio()).size();
  // The disk driver must go on writing 8 more chunks (8 × 512 = 4096 bytes). The first 2 chunks
  // (1024 bytes) may still hold voice the device took before the stop, and from there on only
  // silence may follow.
  const size_t after = WaitForAudio(audio(), stopped + 8 * kDeviceChunk);
  ASSERT_GT(after, stopped + 8 * kDeviceChunk);
  // What the device had already taken may still be written; then silence.
  EXPECT_EQ(Voiced(ReadAudio(audio()).substr(stopped + 2 * kDeviceChunk)), 0u);
  // And the next message is taken at once.
  Speak("Так.");
  EXPECT_EQ(Events(), (Lines{"701 BEGIN", "702 END"}));
}

TEST_F(ModuleTest, PauseEndsAtTheNextMarkAndTheRestSpeaksAgain) {
  Speak("<speak>Перше речення.<mark name=\"__spd_1\"/> Ще одне речення.<mark name=\"__spd_2\"/> Кінець.</speak>");
  Expect("701 BEGIN");
  // PAUSE runs on to the next mark, reports it and answers "704 PAUSE" in place of "702 END".
  Send("PAUSE\n");
  EXPECT_EQ(Events(), (Lines{"700-__spd_1", "700 INDEX MARK", "704 PAUSE"}));
  // The server resumes with the text after the last mark reported.
  Speak("<speak>Ще одне речення.<mark name=\"__spd_2\"/> Кінець.</speak>");
  EXPECT_EQ(Events(), (Lines{"701 BEGIN", "700-__spd_2", "700 INDEX MARK", "702 END"}));
}

TEST_F(ModuleTest, CharAndKeyAreSpoken) {
  for (auto [command, body] : {std::pair{"CHAR", "я"}, {"CHAR", "space"}, {"KEY", "control_alt_delete"},
                               {"KEY", "f11"}, {"KEY", "a"}, {"SOUND_ICON", "message"}}) {
    const size_t before = AudioSize();
    // The command is passed as Speak's second argument, so each body goes under CHAR, KEY or
    // SOUND_ICON. Each must give voiced samples, the sound icon included.
    Speak(body, command);
    EXPECT_EQ(Events(), (Lines{"701 BEGIN", "702 END"})) << command << ' ' << body;
    EXPECT_GT(VoicedSince(before), 0u) << command << ' ' << body;
  }
}

class RateTest : public ModuleTest {
 protected:
  // How many voiced samples one sentence takes at the rate.
  size_t VoicedAtRate(std::string_view rate) {
    // A SET block is answered twice: once when it starts and once after its closing ".".
    Send("SET\nrate=" + std::string(rate) + "\n.\n");
    Expect("203 OK RECEIVING SETTINGS");
    Expect("203 OK SETTINGS RECEIVED");
    const size_t before = AudioSize();
    Speak("Дорога до лісу була довгою.");
    // The events are read to the end, so the next SET reads its own replies.
    Events();
    return VoicedSince(before);
  }
};

TEST_F(RateTest, RateChangesTheSpeed) {
  const size_t slow = VoicedAtRate("-100");
  const size_t fast = VoicedAtRate("100");
  // Integer arithmetic: with fast at 10000, slow must be above 15000.
  EXPECT_GT(slow, fast * 3 / 2);
}

// The 200 rounds differ by i % 3. In round 0, STOP follows SPEAK at once, and replies are read. In
// round 1, STOP is sent after "701 BEGIN". In round 2, STOP is sent without reading, so that
// round's replies are read in later rounds.
TEST_F(ModuleTest, BurstOfStoppedMessagesLosesNoStop) {
  Lines lines;
  for (int i = 0; i < 200; ++i) {
    Send("SPEAK\n" + kLongText + "\n.\n");
    // Stop at once, once speech began, or without reading what came back.
    if (i % 3 == 1) {
      while (true) {
        lines.push_back(Next());
        if (lines.back() == "701 BEGIN" || lines.back() == "<nothing>") break;
      }
    }
    Send("STOP\n");
    if (i % 3 == 2) continue;
    // The loop stops once stops and ends together exceed i, that is, once all i + 1 messages sent
    // so far have closed.
    while (std::count(lines.begin(), lines.end(), "703 STOP") + std::count(lines.begin(), lines.end(), "702 END") <= i) {
      lines.push_back(Next());
      if (lines.back() == "<nothing>") break;
    }
  }
  while (std::count(lines.begin(), lines.end(), "703 STOP") + std::count(lines.begin(), lines.end(), "702 END") < 200) {
    lines.push_back(Next());
    if (lines.back() == "<nothing>") break;
  }
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "200 OK SPEAKING"), 200);
  // All 200 messages must close by STOP, so none may reach "702 END".
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "703 STOP"), 200);
  // Each message's events: begin, then its stop, before the next begins.
  std::string events;
  for (const std::string& line : lines) {
    // 'b' stands for BEGIN and 's' for every other 70x line. So the expected "bs" × 200 means
    // every message began and was stopped before the next began, with nothing else between.
    if (line.starts_with("70")) events += line == "701 BEGIN" ? 'b' : 's';
  }
  std::string expected;
  for (int i = 0; i < 200; ++i) expected += "bs";
  EXPECT_EQ(events, expected);
}

// Each case reads exactly as many lines as it expects. A missing reply shows up as "<nothing>"
// after ReadLine's deadline. Commands are case-sensitive ("speak" is unknown). Bad SET, AUDIO and
// LOGLEVEL lines are refused only after the block's ".". The valid AUDIO and LOGLEVEL cases come
// last, to show that the module still serves requests.
TEST_F(ModuleTest, MalformedInputIsAnsweredAndTheModuleGoesOn) {
  const std::pair<std::string_view, Lines> cases[] = {
      {"HELLO\n", {"300 ERR UNKNOWN COMMAND"}},
      {"\n", {"300 ERR UNKNOWN COMMAND"}},
      {"speak\n", {"300 ERR UNKNOWN COMMAND"}},
      {"SET\nrate=fast\nrate\n.\n", {"203 OK RECEIVING SETTINGS", "303 ERR NOT A VALID SETTING"}},
      {"CHAR\nab\n.\n", {"202 OK SEND DATA", "305 ERR NOT A CHAR"}},
      {"CHAR\na\nb\n.\n", {"202 OK SEND DATA", "305 ERR NOT A CHAR"}},
      {"KEY\nshift a\n.\n", {"202 OK SEND DATA", "305 ERR NOT A KEY"}},
      {"AUDIO\nno setting\n.\n", {"207 OK RECEIVING AUDIO SETTINGS", "303 ERR NOT A VALID SETTING"}},
      {"LOGLEVEL\nlog_level=x\n.\n", {"207 OK RECEIVING LOGLEVEL SETTINGS", "303 ERR NOT A VALID SETTING"}},
      {"DEBUG MAYBE\n", {"300 ERR UNKNOWN COMMAND"}},
      {"AUDIO\naudio_output_method=pulse\n.\n", {"207 OK RECEIVING AUDIO SETTINGS", "203 OK AUDIO INITIALIZED"}},
      {"LOGLEVEL\nlog_level=0\n.\n", {"207 OK RECEIVING LOGLEVEL SETTINGS", "203 OK LOGLEVEL SET"}},
  };
  for (const auto& [input, replies] : cases) {
    Send(input);
    Lines got;
    for (size_t i = 0; i < replies.size(); ++i) got.push_back(Next());
    EXPECT_EQ(got, replies) << input;
  }
  const std::string debugFile = (dir.path() / "debug.log").string();
  // While debugging is on, the unknown command is logged to the file given. A second INIT is
  // answered as the first was.
  Send("DEBUG ON " + debugFile + "\nBAD\nDEBUG OFF\nINIT\n");
  EXPECT_EQ((Lines{Next(), Next(), Next(), Next(), Next()}),
            (Lines{"200 OK DEBUGGING ON", "300 ERR UNKNOWN COMMAND", "200 OK DEBUGGING OFF",
                   "299-Zvuchaika initialized", "299 OK LOADED SUCCESSFULLY"}));
  EXPECT_NE(dir.Read("debug.log").find("unknown command: BAD"), std::string::npos);
  // A SPEAK while one is speaking is refused, the first one goes on.
  Speak(kLongText);
  Expect("701 BEGIN");
  // The second SPEAK still gets "202 OK SEND DATA". Only after its body is it refused, while the
  // first message speaks on until STOP.
  Send("SPEAK\nдругий\n.\n");
  Expect("202 OK SEND DATA");
  Expect("401 ERR ALREADY SPEAKING");
  Send("STOP\n");
  Expect("703 STOP");
  Speak("Ще працює.");
  EXPECT_EQ(Events(), (Lines{"701 BEGIN", "702 END"}));
}

TEST_F(ModuleTest, QuitAndEndOfInputEndTheModule) {
  // Each voice is one "200-" line with tab-separated name, language and variant, then a closing
  // line.
  Send("LIST VOICES\n");
  EXPECT_EQ((Lines{Next(), Next(), Next(), Next()}),
            (Lines{"200-Гудко\tuk\tnone", "200-Дзвінко\tuk\tnone", "200-Співанка\tuk\tnone", "200 OK VOICE LIST SENT"}));
  Speak(kLongText);
  // QUIT during speech gives its own answer along with BEGIN and STOP. Their order is not fixed,
  // so the lines are sorted before comparing, and the module must exit with status 0.
  Send("QUIT\n");
  Lines lines = {Next(), Next(), Next()};
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (Lines{"210 OK QUIT", "701 BEGIN", "703 STOP"}));
  EXPECT_EQ(module->Wait(), 0);

  // A module started without a configuration argument must also exit with 0 once its input closes.
  ChildProcess other({ZV_MODULE}, DiskAudioEnv(dir));
  other.CloseInput();
  EXPECT_EQ(other.Wait(), 0);
}

}  // namespace
}  // namespace zv::test
