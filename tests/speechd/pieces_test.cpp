// The module's text steps: SSML into pieces, spelling, key and character
// names, settings and the configuration file.
#include <gtest/gtest.h>

#include "frontend/echo_texts.h"
#include "speechd/key_speech.h"
#include "speechd/message_pieces.h"
#include "speechd/module_config.h"
#include "speechd/module_settings.h"
#include "tests/support/text.h"

namespace zv::sd {
namespace {

using test::Cp;
using K = Piece::Kind;

}  // namespace

// gtest finds this printer by argument-dependent lookup in zv::sd, so a failed comparison shows
// each piece as its kind and text. Text and Spoken hold text made with Cp, so they print through
// test::Utf, while a Mark's name prints as it is. The names are indexed by the kind's value, so
// they stand in the order of the enum's values.
void PrintTo(const Piece& piece, std::ostream* os) {
  static constexpr const char* kKinds[] = {"Text", "Spoken", "Mark"};
  *os << kKinds[static_cast<int>(piece.kind)] << "(\"" << (piece.kind == K::Mark ? piece.text : test::Utf(piece.text)) << "\")";
}

namespace {

// The expected pieces are built from UTF-8 literals: Text and Spoken are converted with Cp, as the
// code under test holds them, while a Mark keeps its name unconverted.
Piece Text(std::string_view utf8) { return {K::Text, Cp(utf8)}; }
Piece Spoken(std::string_view utf8) { return {K::Spoken, Cp(utf8)}; }
Piece Mark(std::string_view name) { return {K::Mark, std::string(name)}; }

// One SSML input and the exact pieces it must give.
struct SsmlCase {
  std::string_view ssml;
  std::vector<Piece> pieces;
};

// The cases cover these rules. Tags are dropped, and their text is kept. A mark becomes its own
// piece, whichever quote it uses and with or without a space before "/>". Sentences split after
// '.', '!', '?' and '…', and the following space goes with the next piece, but "3.5" stays whole.
// Surrounding newlines are trimmed. Named and numeric entities are decoded, and unknown ones are
// kept. Text after an unclosed tag is dropped. Whitespace alone gives no pieces.
TEST(SsmlPieces, TagsDroppedMarksKeptSentencesSplit) {
  const SsmlCase cases[] = {
      {"Добрий день", {Text("Добрий день")}},
      {"<speak>Добрий <mark name=\"m1\"/>день</speak>", {Text("Добрий "), Mark("m1"), Text("день")}},
      {"<speak><mark name='a'/>раз<mark name=\"b\" /></speak>", {Mark("a"), Text("раз"), Mark("b")}},
      {"Раз. Два! Три? Чотири… п'ять", {Text("Раз."), Text(" Два!"), Text(" Три?"), Text(" Чотири…"), Text(" п'ять")}},
      {"3.5 см", {Text("3.5 см")}},
      {"<speak>\nрядок\n</speak>\n", {Text("рядок")}},
      {"a &lt;b&gt; &amp; &quot;c&quot; &#1094; &#x44F; &bogus; &", {Text("a <b> & \"c\" ц я &bogus; &")}},
      {"<mark name=\"x&amp;y\"/>", {Mark("x&y")}},
      {"<emphasis level=\"strong\">так</emphasis>", {Text("так")}},
      {"текст <обірваний", {Text("текст ")}},
      {"   ", {}},
  };
  // The input is streamed with each failure, since every case reports under the one test.
  for (const SsmlCase& c : cases) EXPECT_EQ(SsmlPieces(c.ssml), c.pieces) << c.ssml;
}

// The mark between the texts passes unchanged in every mode.
TEST(Spell, PunctuationAllNamesItSpellingNamesEveryCharacter) {
  const std::vector<Piece> text = {Text("ой, так"), Mark("m"), Text("я.")};
  EXPECT_EQ(Spell(text, {}), text);
  // With punctuation named, each punctuation mark splits its Text, and its Spoken name goes
  // between the two halves.
  EXPECT_EQ(Spell(text, {.punctuationNamed = true}),
            (std::vector<Piece>{Text("ой"), Spoken("кОма"), Text(" так"), Mark("m"), Text("я"), Spoken("крАп")}));
  // Spelling turns each Text piece into one Spoken piece naming every character, punctuation
  // included.
  EXPECT_EQ(Spell(text, {.spelled = true}),
            (std::vector<Piece>{Spoken("о ий кОма те а ка"), Mark("m"), Spoken("я крАп")}));
}

// One key or character name and the pieces it must give.
struct KeyCase {
  std::string_view name;
  std::vector<Piece> pieces;
};

// The character and its name ("_", "underscore") give the same piece. Underscore-joined keys give
// one Spoken piece per part, with shift left out. An unknown name is passed on as Text. Empty
// names, names with spaces and names with a leading underscore give nothing. "f5" is compared with
// KeyEcho's own result, not with a literal.
TEST(KeyPieces, TheEchoNamesOfKeysAndCharacters) {
  const KeyCase cases[] = {
      {"a", {Spoken("ей")}},
      {"я", {Spoken("я")}},
      {"space", {Spoken("прОб")}},
      {"_", {Spoken("пІд")}},
      {"underscore", {Spoken("пІд")}},
      {"enter", {Spoken("Ентер")}},
      {"escape", {Spoken("іскЕйп")}},
      {"kp-5", {Spoken("п'Ять")}},
      {"left", {Spoken("влІво")}},
      {"f5", {{K::Spoken, KeyEcho(116)}}},
      {"control_alt_delete", {Spoken("кОнтрол"), Spoken("Олт"), Spoken("делІт")}},
      {"shift_a", {Spoken("ей")}},  // the echo names no shift
      {"window", {Text("window")}},
      {"", {}},
      {"a b", {}},
      {"_a", {}},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(KeyPieces(c.name), c.pieces) << c.name;
}

// Only one UTF-8 character or a key name is taken. An empty name, two characters or a cut UTF-8
// sequence give no pieces.
TEST(CharPieces, OneCharacterOnly) {
  EXPECT_EQ(CharPieces("ї"), std::vector<Piece>{Spoken("ї")});
  EXPECT_EQ(CharPieces("space"), std::vector<Piece>{Spoken("прОб")});
  EXPECT_EQ(CharPieces("中"), std::vector<Piece>{Text(" ")});  // not in cp1251: no name of ours
  for (std::string_view bad : {"", "ab", "\xD0"}) EXPECT_TRUE(CharPieces(bad).empty()) << bad;
}

// Rate maps -100..100 onto speed 1..9: 0→5, 100→9, -100→1, +30→6, -40→3. The settings build up in
// s, so pitch=-80 switches to '1', and pitch=0 brings back '3', the voice that male2 set.
TEST(ApplySetting, RateVoicePunctuationSpelling) {
  ModuleSettings s;
  for (auto [line, speed] : {std::pair{"rate=0", 5}, {"rate=100", 9}, {"rate=-100", 1}, {"rate=+30", 6}, {"rate=-40", 3}}) {
    EXPECT_TRUE(ApplySetting(s, line));
    EXPECT_EQ(s.speed, speed) << line;
  }
  EXPECT_TRUE(ApplySetting(s, "voice_type=female1"));
  EXPECT_EQ(s.voice(), '2');
  EXPECT_TRUE(ApplySetting(s, "voice=male2"));
  EXPECT_EQ(s.voice(), '3');
  EXPECT_TRUE(ApplySetting(s, "pitch=-80"));
  EXPECT_EQ(s.voice(), '1');
  EXPECT_TRUE(ApplySetting(s, "pitch=0"));
  EXPECT_EQ(s.voice(), '3');
  EXPECT_TRUE(ApplySetting(s, "synthesis_voice=Дзвінко"));
  EXPECT_EQ(s.voice(), '2');
  EXPECT_TRUE(ApplySetting(s, "punctuation_mode=all"));
  EXPECT_TRUE(ApplySetting(s, "spelling_mode=on"));
  EXPECT_TRUE(s.spelling.punctuationNamed && s.spelling.spelled);
  EXPECT_TRUE(ApplySetting(s, "language=en"));
  EXPECT_EQ(s.language, "en");
  EXPECT_TRUE(ApplySetting(s, "cap_let_recogn=spell"));
  // These settings are accepted even though nothing about them is checked.
  EXPECT_TRUE(ApplySetting(s, "rate=NULL"));

  // A rejected line returns false and leaves speed and voice as they were in this snapshot. The
  // rejected lines are a missing '=', an empty name, a non-number, a value out of range, trailing
  // characters and unknown values.
  const ModuleSettings before = s;
  for (std::string_view bad : {"rate", "=5", "rate=fast", "rate=101", "pitch=-101", "rate=5x", "voice_type=robot",
                               "punctuation_mode=loud", "spelling_mode=yes"}) {
    EXPECT_FALSE(ApplySetting(s, bad)) << bad;
  }
  EXPECT_EQ(s.speed, before.speed);
  EXPECT_EQ(s.voice(), before.voice());
}

TEST(ModuleConfig, DataFolderLineElseTheWorkingDirectory) {
  // The DataFolder value is read with its quotes removed and with spaces and a carriage return
  // stripped. A commented line is skipped, and a DataFolder with no value gives an empty folder.
  EXPECT_EQ(ParseModuleConfig("# c\nDataFolder \"/a b/c\"\nOther 1\n").dataFolder, "/a b/c");
  EXPECT_EQ(ParseModuleConfig("  DataFolder /x  \r\n").dataFolder, "/x");
  EXPECT_EQ(ParseModuleConfig("#DataFolder /x\nDataFolder\n").dataFolder, "");
  // With no folder, or with a missing file, the module uses DataFolders over the working
  // directory.
  EXPECT_EQ(ModuleDataFolder({}), DataFolders(std::filesystem::current_path()));
  EXPECT_EQ(ModuleDataFolder(ReadModuleConfig("/nonexistent/zvuchaika.conf")), DataFolders(std::filesystem::current_path()));
}

}  // namespace
}  // namespace zv::sd
