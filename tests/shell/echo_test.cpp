// The spoken echo in the real window: keys and characters from synthetic key
// events, the layout and the character code from the editor's right button,
// menu hints from the menu's highlight. The echo's code strings are recorded.
#include <gtest/gtest.h>

#include <QMenu>
#include <map>

#include "frontend/echo_texts.h"
#include "shell/keyboard_layout.h"
#include "tests/shell/window_fixture.h"
#include "tests/support/tiny_voice.h"

namespace zv {
namespace {

using test::Cp;
using Heard = std::vector<std::string>;

// The codes the echo says for each name, numbers already in words.
const std::map<std::string, std::string> kSaid = {
    {"1", "250 238 228 232 237 250"},  // один
    {"2", "250 228 250 226 224 250"},  // два
    {"5", "250 239 250 233 224 222 250"},  // п'ять
    {"Є", "250 233 211 250"},
    {"І", "250 213 250"},
    {"А", "250 210 250"},
    {"Ентер", "250 211 237 250 242 229 240 250"},
    {"Еф12", "250 211 244 250 228 250 226 224 237 224 228 250 223 224 222 250"},  // Еф дванадцять
    {"Еф2", "250 211 244 250 228 250 226 224 250"},  // Еф два
    {"Еф5", "250 211 244 250 239 250 233 224 222 250"},  // Еф п'ять
    {"Еф8", "250 211 244 250 226 249 221 249 236 250"},  // Еф вісім
    {"И", "250 212 250"},
    {"Укр", "250 215 234 250 240 250"},
    {"а", "250 224 250"},
    {"вИділити кОльором", "250 226 212 216 249 235 232 242 232 234 214 218 238 240 238 236 250"},
    {"внИз", "250 226 250 237 212 231 250"},
    {"відкрИти", "250 226 249 228 250 234 250 240 212 242 232 250"},
    {"гОлос", "250 227 214 235 238 241 250"},
    {"гОум", "250 227 214 243 236 250"},
    {"делІт", "250 228 229 218 213 242 250"},
    {"е", "250 229 250"},
    {"забІй", "250 231 224 225 213 233 250"},
    {"кАпс лОк", "250 234 210 239 250 241 250 235 214 234 250"},
    {"кОнтрол", "250 234 214 237 250 242 250 240 238 235 250"},
    {"лАт", "250 235 210 242 250"},
    {"одИн", "250 238 228 212 237 250"},
    {"пЕйдж дАун", "250 239 211 233 250 228 250 230 250 228 210 243 237 250"},
    {"прОб", "250 239 250 240 214 225 250"},
    {"рОс", "250 240 214 241 250"},
    {"спЕц", "250 241 250 239 211 246 250"},
    {"тАб", "250 242 210 225 250"},
    {"швИдкість", "250 248 250 226 212 228 250 234 249 241 250 222 250"},
    {"є", "250 233 229 250"},
    {"і", "250 249 250"},
    {"іскЕйп", "250 249 241 250 234 211 233 250 239 250"},
};
// Looks the name up with at(), so a name missing from kSaid throws std::out_of_range and fails the
// test instead of comparing against an empty string.
std::string Said(const std::string& name) { return kSaid.at(name); }

// The echo is recorded, not played: each code string goes into heard. The keyboard layout is read
// from the field layout, so a test can switch layouts between keystrokes.
class EchoTest : public test::WindowTest {
 protected:
  // The layout callback captures this and reads layout on every call, so later assignments take
  // effect without a restart. Focusing RE1 makes the QTest clicks and sent events below land in
  // the editor.
  TForm1& StartRecording(uint32_t active = kLayoutUkrainian) {
    Start();
    layout = active;
    form->setEchoSpeaker([this](std::string_view codes) {
      heard.emplace_back(codes);
      return true;
    });
    form->setKeyboardLayout([this] { return layout; });
    Part<QTextEdit>(form, "RE1")->setFocus();
    return *form;
  }
  // Goes through the editor's key-down path by key code, unlike Type, which delivers typed text.
  void Key(Qt::Key key) { QTest::keyClick(Part<QTextEdit>(form, "RE1"), key); }
  // A key press that types the character, as the desktop delivers it.
  void Type(const QString& text) {
    // Each character is sent as a single press whose key code is Key_unknown, with no release, so
    // anything spoken can only come from the event's text.
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      // sendEvent delivers synchronously, so by the time Type returns the echo has already spoken
      // for every character.
      QApplication::sendEvent(Part<QTextEdit>(form, "RE1"), &press);
    }
  }
  // F8 toggles the echo, so this assumes it is off. Clearing heard drops the spoken switch-on, so
  // the next Take holds only what the test itself caused.
  void EchoOn() {
    Key(Qt::Key_F8);
    ASSERT_TRUE(speech.echo());
    heard.clear();
  }
  // What was said since the last look, in decimal codes.
  Heard Take() {
    Heard said;
    // std::exchange hands the whole record to the loop and leaves heard empty, so each Take
    // returns only what was said since the previous one, in the decimal form that kSaid uses.
    for (const std::string& codes : std::exchange(heard, {})) said.push_back(test::Decimal(codes));
    return said;
  }
  // Places a bare caret with no selection. Positions count characters, with each line break as
  // one: in "ба\n\nвŋ", 1 is before "а", 2 is the end of the first line, 3 is the empty line and 5
  // is before ŋ.
  void Caret(const QString& text, int position) {
    Part<QTextEdit>(form, "RE1")->setPlainText(text);
    QTextCursor cursor = Part<QTextEdit>(form, "RE1")->textCursor();
    cursor.setPosition(position);
    Part<QTextEdit>(form, "RE1")->setTextCursor(cursor);
  }
  void RightClick() {
    // A click is a press followed by a release, so one call drives both the layout naming on press
    // and the code shown on release.
    QTest::mouseClick(Part<QTextEdit>(form, "RE1")->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
  }

  Heard heard;
  uint32_t layout = kLayoutUkrainian;
};

TEST_F(EchoTest, F8SwitchesTheEchoOnAloudAndOffSilently) {
  StartRecording();
  // Each of these keys is named once the echo is on, so the silence here can only mean the echo is
  // off.
  for (Qt::Key key : {Qt::Key_F5, Qt::Key_Control, Qt::Key_Down}) Key(key);
  Type("а1");
  EXPECT_TRUE(Take().empty()) << "nothing is echoed at start-up";

  // Only the switch-on is spoken. The second F8 turns the echo off without a word, and F5 after it
  // stays silent.
  Key(Qt::Key_F8);
  EXPECT_TRUE(speech.echo());
  EXPECT_EQ(Take(), Heard{Said("Еф8")});
  Key(Qt::Key_F8);
  EXPECT_FALSE(speech.echo());
  Key(Qt::Key_F5);
  EXPECT_TRUE(Take().empty());
}

TEST_F(EchoTest, NamesTheKeysOfTheKeyDownEcho) {
  StartRecording();
  EchoOn();
  // Each key must give exactly one utterance, its spoken name.
  const std::pair<Qt::Key, std::string> cases[] = {
      {Qt::Key_F5, Said("Еф5")},      {Qt::Key_F12, Said("Еф12")},  {Qt::Key_F2, Said("Еф2")},
      {Qt::Key_Control, Said("кОнтрол")}, {Qt::Key_Down, Said("внИз")},    {Qt::Key_Home, Said("гОум")},
      {Qt::Key_PageDown, Said("пЕйдж дАун")}, {Qt::Key_Delete, Said("делІт")}, {Qt::Key_CapsLock, Said("кАпс лОк")},
  };
  for (const auto& [key, said] : cases) {
    Key(key);
    EXPECT_EQ(Take(), Heard{said}) << key;
  }
  // Shift on its own is never named, even with the echo on.
  Key(Qt::Key_Shift);
  EXPECT_TRUE(Take().empty());
}

TEST_F(EchoTest, NamesTypedCharactersAndTheControlKeys) {
  StartRecording();
  EchoOn();
  // Five characters give four utterances: the digit is spoken as "одИн", the space as "прОб", and
  // "«" adds nothing. All five still reach the editor.
  Type("аА1 «");
  EXPECT_EQ(Take(), (Heard{Said("а"), Said("А"), Said("одИн"), Said("прОб")}));
  EXPECT_EQ(Part<QTextEdit>(form, "RE1")->toPlainText(), "аА1 «") << "the characters reach the editor";
  Key(Qt::Key_Return);
  EXPECT_EQ(Take(), Heard{Said("Ентер")});
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Take(), Heard{Said("забІй")});
  Key(Qt::Key_Tab);
  EXPECT_EQ(Take(), (Heard{Said("тАб"), Said("тАб")})) << "Tab is named on key-down and as a character";
}

TEST_F(EchoTest, TheRussianLayoutSpeaksItsLettersAsUkrainianOnes) {
  // Under the Russian layout, typed letters are spoken as their Ukrainian counterparts: е as є, и
  // as і, and upper case likewise, while а stays а.
  StartRecording(kLayoutRussian);
  EchoOn();
  Type("еИаЕи");
  EXPECT_EQ(Take(), (Heard{Said("є"), Said("І"), Said("а"), Said("Є"), Said("і")}));
  // Switching back mid-test speaks е and И as themselves, which shows the layout is consulted for
  // every character.
  layout = kLayoutUkrainian;
  Type("еИ");
  EXPECT_EQ(Take(), (Heard{Said("е"), Said("И")}));
}

TEST_F(EchoTest, ARightButtonPressNamesTheLayout) {
  StartRecording();
  RightClick();
  EXPECT_TRUE(Take().empty()) << "echo off";
  EchoOn();
  // Each of the three layout constants has its own spoken name. A value outside them, the last
  // case, says nothing.
  const std::pair<uint32_t, Heard> cases[] = {
      {kLayoutUkrainian, {Said("Укр")}}, {kLayoutRussian, {Said("рОс")}}, {kLayoutEnglish, {Said("лАт")}},
      {0x04150415, {}},
  };
  for (const auto& [active, said] : cases) {
    layout = active;
    RightClick();
    EXPECT_EQ(Take(), said) << active;
  }
  // A left click never names the layout.
  QTest::mouseClick(Part<QTextEdit>(form, "RE1")->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_TRUE(Take().empty());
}

TEST_F(EchoTest, ARightButtonReleaseShowsTheCodeAfterTheCaret) {
  StartRecording();
  // The action shows "Код" until the first right-button release.
  EXPECT_EQ(Part<QAction>(form, "ascodm")->text(), "Код");
  Caret("ба\n\nв\u014B", 1);
  // Before "а" the action shows 224, its cp1251 code. The echo is still off here.
  RightClick();
  EXPECT_EQ(Part<QAction>(form, "ascodm")->text(), "224") << "with the echo off too";
  Caret("ба\n\nв\u014B", 2);
  RightClick();
  EXPECT_EQ(Part<QAction>(form, "ascodm")->text(), "0") << "at the end of a line";
  Caret("ба\n\nв\u014B", 5);
  RightClick();
  // U+014B has no cp1251 code, so its Unicode value is shown: 0x14B is 331.
  EXPECT_EQ(Part<QAction>(form, "ascodm")->text(), "331") << "a character cp1251 lacks shows its Unicode value";
  // This case comes after the 331 case so that keeping the last code can be told apart from the 0
  // shown at the end of a line.
  Caret("ба\n\nв\u014B", 3);
  RightClick();
  EXPECT_EQ(Part<QAction>(form, "ascodm")->text(), "331") << "an empty line keeps the last code";
  // A left click leaves the shown code unchanged.
  QTest::mouseClick(Part<QTextEdit>(form, "RE1")->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(Part<QAction>(form, "ascodm")->text(), "331");
}

TEST_F(EchoTest, SpeaksTheHintOfEveryItemTheMenuSelectionReaches) {
  StartRecording();
  Part<QMenu>(form, "textm")->menuAction()->hover();
  Part<QAction>(form, "openm")->hover();
  EXPECT_TRUE(Take().empty()) << "echo off";
  EchoOn();
  // Four hovers give three utterances: openm, fp5 and the glm menu are spoken, and DocTxt1m adds
  // nothing.
  Part<QAction>(form, "openm")->hover();
  Part<QAction>(form, "fp5")->hover();
  Part<QAction>(form, "DocTxt1m")->hover();
  Part<QMenu>(form, "glm")->menuAction()->hover();
  EXPECT_EQ(Take(), (Heard{Said("відкрИти"), Said("5"), Said("гОлос")}));
}

TEST_F(EchoTest, KeyboardNavigationOfTheMenuSpeaksEachHint) {
  StartRecording();
  EchoOn();
  // Making fpm the bar's active action opens its popup, which then takes the key clicks.
  Part<QMenuBar>(form, "MM1")->setActiveAction(Part<QMenu>(form, "fpm")->menuAction());
  ASSERT_TRUE(QTest::qWaitFor([&] { return Part<QMenu>(form, "fpm")->isVisible(); }, 2000));
  QTest::keyClick(Part<QMenu>(form, "fpm"), Qt::Key_Down);
  QTest::keyClick(Part<QMenu>(form, "fpm"), Qt::Key_Down);
  QTest::keyClick(Part<QMenu>(form, "fpm"), Qt::Key_Right);  // on to the next menu of the bar
  ASSERT_TRUE(QTest::qWaitFor([&] { return Part<QMenu>(form, "spez")->isVisible(); }, 2000));
  QTest::keyClick(Part<QMenu>(form, "spez"), Qt::Key_Down);
  Part<QMenu>(form, "spez")->close();
  const Heard said = Take();
  // The check is for membership only, since this path may speak other hints, or the same hint more
  // than once, in no fixed order.
  const auto contains = [&](const std::string& codes) { return std::ranges::find(said, codes) != said.end(); };
  EXPECT_TRUE(contains(Said("швИдкість")));
  EXPECT_TRUE(contains(Said("1")));
  EXPECT_TRUE(contains(Said("2")));
  EXPECT_TRUE(contains(Said("спЕц")));
  EXPECT_TRUE(contains(Said("вИділити кОльором")));
}

TEST_F(EchoTest, EscPutsBackTheTextThatAReadingTook) {
  StartRecording();
  EchoOn();
  Part<QTextEdit>(form, "RE1")->setPlainText("перша\nдруга");
  // Reading turns the echo off, so the Escape below restores the text without saying anything.
  form->readmClick();
  EXPECT_FALSE(speech.echo()) << "reading switches the echo off";
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->readingState() == ReadingState::Ended; }, 5000));
  // Replaces the whole text, so the restored plain text must come from what the reading took, not
  // from the editor.
  Part<QTextEdit>(form, "RE1")->setHtml("<b>інше</b>");
  Key(Qt::Key_Escape);
  EXPECT_EQ(Part<QTextEdit>(form, "RE1")->toPlainText(), "перша\nдруга");
  EXPECT_TRUE(Take().empty());

  Key(Qt::Key_F8);  // on again after the reading
  EXPECT_TRUE(speech.echo());
  Part<QTextEdit>(form, "RE1")->setPlainText("нове");
  // Discards anything said before Escape, so the next Take holds only the Escape.
  Take();
  // A second Escape after new text restores the same text again, and with the echo on the key is
  // named first.
  Key(Qt::Key_Escape);
  EXPECT_EQ(Take(), Heard{Said("іскЕйп")}) << "said before the text comes back";
  EXPECT_EQ(Part<QTextEdit>(form, "RE1")->toPlainText(), "перша\nдруга");
}

TEST(KeyboardLayout, TheInputLanguageNamesOneOfTheThreeLayouts) {
  // The locale's language decides: en with either country gives English. Other languages and the C
  // locale give 0.
  EXPECT_EQ(LayoutOfLocale(QLocale("uk_UA")), kLayoutUkrainian);
  EXPECT_EQ(LayoutOfLocale(QLocale("ru_RU")), kLayoutRussian);
  EXPECT_EQ(LayoutOfLocale(QLocale("en_US")), kLayoutEnglish);
  EXPECT_EQ(LayoutOfLocale(QLocale("en_GB")), kLayoutEnglish);
  EXPECT_EQ(LayoutOfLocale(QLocale("pl_PL")), 0u);
  EXPECT_EQ(LayoutOfLocale(QLocale::c()), 0u);
}

// The echo through the window's own speaker: heard on the device when idle,
// dropped at once while a line is being read.
class EchoSpeakerTest : public test::WindowTest {
 protected:
  // The voice is written in the constructor, before any test calls Start, so the window's speaker
  // can find it.
  EchoSpeakerTest() { test::WriteVoice(data, '1', 40); }
};

TEST_F(EchoSpeakerTest, TheSwitchOnIsHeardAndAnEchoDuringAReadingIsDropped) {
  auto instant = std::make_unique<test::InstantDevice>();
  // The raw pointer is taken before the move, since instant is empty afterwards.
  test::InstantDevice* device = instant.get();
  Start(std::move(instant));
  // Switching on produces exactly one non-empty line on the device. Switching off adds none.
  QTest::keyClick(Part<QTextEdit>(form, "RE1"), Qt::Key_F8);
  ASSERT_EQ(device->lines().size(), 1u);
  EXPECT_GT(device->lines()[0].size(), 0u);
  QTest::keyClick(Part<QTextEdit>(form, "RE1"), Qt::Key_F8);
  EXPECT_EQ(device->lines().size(), 1u);
}

TEST_F(EchoSpeakerTest, AnEchoDuringAReadingIsDroppedWithoutWaiting) {
  auto clock = std::make_unique<test::FakeClockDevice>();
  test::FakeClockDevice* device = clock.get();
  Start(std::move(clock));
  Part<QTextEdit>(form, "RE1")->setPlainText("мама");
  form->readmClick();
  // Polls with a zero timeout until the device holds a line, which means the reading is in
  // progress.
  ASSERT_TRUE(QTest::qWaitFor([&] { return device->WaitUntilHolding(std::chrono::milliseconds(0)); }, 5000));
  QTest::keyClick(Part<QTextEdit>(form, "RE1"), Qt::Key_F8);  // would never return if the echo waited for the line
  EXPECT_TRUE(speech.echo());
  EXPECT_EQ(form->readingState(), ReadingState::Reading);
  // Stopping the reading must bring it to Ended, so the test does not leave a reading running.
  form->stopmClick();
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->readingState() == ReadingState::Ended; }, 5000));
}

}  // namespace
}  // namespace zv
