/*
 * Tests the RTF reader and writer with QTextDocument. RTF written by hand in the manner of WordPad
 * and Word is read, and its paragraphs and character formats are checked. The writer's output is
 * read back and compared run by run. Malformed and random input must still load text that stays
 * within stated bounds. Describe turns every run into one string so two documents compare in a
 * single check, and FormatOf finds the format of a given piece of text.
 */
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <random>

#include "shell/rtf_reader.h"
#include "shell/rtf_writer.h"

namespace zv {
namespace {

// Converts UTF-8 literals in the source to QString.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Every run of the document with the properties the editor shows.
std::string Describe(const QTextDocument& doc) {
  std::string out;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      // A fragment is a run of one character format within a block, so the output marks each
      // change of format. For example, bold 12-point Arial text "ab" prints "[ab|b 12.000000
      // Arial]", because std::to_string writes six decimals.
      const QTextCharFormat f = it.fragment().charFormat();
      const QStringList families = f.fontFamilies().toStringList();
      out += "[" + it.fragment().text().toStdString() + "|";
      if (f.fontWeight() >= QFont::Bold) out += "b";
      if (f.fontItalic()) out += "i";
      if (f.fontUnderline()) out += "u";
      if (f.fontStrikeOut()) out += "s";
      // Size 0 means no size is set, so nothing is printed.
      if (f.fontPointSize() > 0) out += " " + std::to_string(f.fontPointSize());
      // A colour is printed only when it is set explicitly, so a run without a colour differs from
      // a run with any colour.
      if (f.hasProperty(QTextFormat::ForegroundBrush)) out += " " + f.foreground().color().name().toStdString();
      // A run with no family prints the document's default family, so it describes the same as a
      // run that names that family.
      out += " " + (families.isEmpty() ? doc.defaultFont().family() : families.first()).toStdString() + "]";
    }
    out += "\n";
  }
  return out;
}

// Sets only what is asked. 0 points, an invalid colour and an empty family each mean "leave
// unset", so Fmt() is an empty format.
QTextCharFormat Fmt(bool bold = false, bool italic = false, bool underline = false, bool strike = false,
                    double points = 0, QColor color = {}, QString family = {}) {
  QTextCharFormat f;
  if (bold) f.setFontWeight(QFont::Bold);
  if (italic) f.setFontItalic(true);
  if (underline) f.setFontUnderline(true);
  if (strike) f.setFontStrikeOut(true);
  if (points > 0) f.setFontPointSize(points);
  if (color.isValid()) f.setForeground(color);
  if (!family.isEmpty()) f.setFontFamilies({family});
  return f;
}

// The block count is checked as well because toPlainText also writes a line separator inside a
// paragraph as "\n". The text alone cannot tell one paragraph with a line break from two
// paragraphs.
void ExpectParagraphs(const QTextDocument& doc, const QStringList& paragraphs) {
  EXPECT_EQ(doc.toPlainText(), paragraphs.join('\n'));
  EXPECT_EQ(doc.blockCount(), paragraphs.size());
}

// The format at the first character of the text in the document.
QTextCharFormat FormatOf(QTextDocument& doc, const QString& text) {
  // A null cursor means the text is absent; otherwise the selection spans the first match.
  QTextCursor c = doc.find(text);
  EXPECT_FALSE(c.isNull()) << text.toStdString();
  QTextCursor at(&doc);
  // One past the match start, because charFormat reports the character before the cursor. At
  // selectionStart itself it would report the preceding text's format.
  at.setPosition(c.selectionStart() + 1);
  return at.charFormat();
}

TEST(RtfReader, ReadsAWordPadDocumentInCp1251) {
  const char* rtf =
      "{\\rtf1\\ansi\\ansicpg1251\\deff0\\nouicompat\\deflang1058{\\fonttbl{\\f0\\fnil\\fcharset204 Calibri;}"
      "{\\f1\\fswiss\\fcharset0 Arial;}}\r\n"
      "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
      "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
      "\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang1058\\'cf\\'f0\\'e8\\'e2\\'b3\\'f2 \\b\\'f1\\'e2\\'b3\\'f2\\b0 !\\par\r\n"
      "\\cf1\\i\\'f7\\'e5\\'f0\\'e2\\'ee\\'ed\\'e8\\'e9\\cf0\\i0  \\ul underlined\\ulnone  \\strike gone\\strike0\\par\r\n"
      "\\f1\\fs28 Arial text\\par\r\n"
      "}\r\n";
  ASSERT_TRUE(LooksLikeRtf(rtf));
  QTextDocument doc;
  ReadRtf(rtf, doc);
  // The \'xx bytes decode through code page 1251 into Cyrillic. Each \par ends a paragraph, and
  // the last one leaves no empty paragraph after "Arial text".
  ExpectParagraphs(doc, {U("Привіт світ!"), U("червоний underlined gone"), "Arial text"});
  // \b starts only after "Привіт ", and \b0 ends the bold before "!".
  EXPECT_FALSE(FormatOf(doc, U("Привіт")).fontWeight() >= QFont::Bold);
  EXPECT_EQ(FormatOf(doc, U("світ")).fontWeight(), QFont::Bold);
  // \fs counts half-points: \fs22 gives 11 points, and the later \fs28 gives 14.
  EXPECT_EQ(FormatOf(doc, U("світ")).fontPointSize(), 11.0);
  EXPECT_EQ(FormatOf(doc, U("світ")).fontFamilies().toStringList(), QStringList{"Calibri"});
  EXPECT_TRUE(FormatOf(doc, U("червоний")).fontItalic());
  EXPECT_EQ(FormatOf(doc, U("червоний")).foreground().color(), QColor(255, 0, 0));
  // \cf0 selects entry 0 of the colour table, which is empty (the lone ";" before \red255). The
  // run therefore has no colour property rather than some colour.
  EXPECT_FALSE(FormatOf(doc, "underlined").hasProperty(QTextFormat::ForegroundBrush));
  EXPECT_TRUE(FormatOf(doc, "underlined").fontUnderline());
  EXPECT_FALSE(FormatOf(doc, "underlined").fontItalic());
  EXPECT_TRUE(FormatOf(doc, "gone").fontStrikeOut());
  EXPECT_FALSE(FormatOf(doc, "gone").fontUnderline());
  EXPECT_EQ(FormatOf(doc, "Arial").fontPointSize(), 14.0);
  EXPECT_EQ(FormatOf(doc, "Arial").fontFamilies().toStringList(), QStringList{"Arial"});
}

TEST(RtfReader, ReadsAWordDocumentWithUnicodeAndSkipsItsTables) {
  const char* rtf =
      "{\\rtf1\\adeflang1025\\ansi\\ansicpg1252\\uc1\\adeff0\\deff0{\\fonttbl{\\f0\\froman\\fcharset0\\fprq2"
      "{\\*\\panose 02020603050405020304}Times New Roman;}{\\f39\\froman\\fcharset204\\fprq2 Times New Roman Cyr;}}\r\n"
      "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
      "{\\stylesheet{\\ql \\li0\\ri0\\widctlpar\\fs24\\lang1058 \\snext0 \\sqformat \\spriority0 Normal;}}\r\n"
      "{\\info{\\title test}{\\author someone}}\r\n"
      "{\\*\\themedata 504b0304}\r\n"
      "\\pard\\plain \\ltrpar\\ql \\rtlch\\fcs1 \\af0\\afs24 \\ltrch\\fcs0 \\fs24\\lang1058 {\\rtlch\\fcs1 \\af0 "
      "\\ltrch\\fcs0 \\cf2\\lang1058 \\u1052\\'cc\\u1086\\'ee\\u1074\\'e2\\u1072\\'e0}{\\rtlch\\fcs1 \\af0 "
      "\\ltrch\\fcs0 \\b\\lang1058  \\u8217\\'92\\u1111\\'bf}{\\rtlch \\par }\r\n"
      "{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}}\\par\r\n"
      "\\uc0\\u1040\\u-3 \\f39 \\'b2\\par\r\n"
      "}";
  // The font and colour tables, \stylesheet, \info, \*\themedata and the field's \*\fldinst add no
  // text. Of the field, only the \fldrslt "link" is kept.
  QTextDocument doc;
  ReadRtf(rtf, doc);
  ExpectParagraphs(doc, {U("Мова ’ї"), "link", QString(U("А")) + QChar(0xFFFD) + U("І")});
  // \cf2 is the third colour-table entry, blue, because entry 0 is empty.
  EXPECT_EQ(FormatOf(doc, U("Мова")).foreground().color(), QColor(0, 0, 255));
  EXPECT_EQ(FormatOf(doc, U("Мова")).fontPointSize(), 12.0);
  // Only \f39 names the Cyr font, and it applies from the last paragraph on. The first paragraph
  // stays in f0.
  EXPECT_EQ(FormatOf(doc, U("Мова")).fontFamilies().toStringList(), QStringList{"Times New Roman"});
  // After \lang1058 the first space ends the control word and the second is bold text. The bold
  // run therefore starts with a space.
  EXPECT_EQ(FormatOf(doc, U("’ї")).fontWeight(), QFont::Bold);
}

// The mark must stand at the very first byte: text before it, or empty input, is not RTF.
TEST(RtfReader, KnowsRtfByItsFirstBytes) {
  EXPECT_TRUE(LooksLikeRtf("{\\rtf1 x}"));
  EXPECT_FALSE(LooksLikeRtf("plain {\\rtf1"));
  EXPECT_FALSE(LooksLikeRtf(""));
}

TEST(RtfWriter, OwnSavesLoadBackIdentically) {
  QTextDocument doc;
  QTextCursor c(&doc);
  c.insertText(U("Звичайний "), Fmt());
  c.insertText(U("жирний"), Fmt(true));
  c.insertText(U(" курсив червоний"), Fmt(false, true, false, false, 0, QColor(200, 10, 20)));
  c.insertBlock();
  c.insertText(U("під"), Fmt(false, false, true));
  c.insertText(U("закр"), Fmt(false, false, false, true));
  c.insertText(U("великий"), Fmt(true, true, true, true, 20, QColor(0, 128, 0), "DejaVu Serif"));
  c.insertBlock();
  // This paragraph holds characters RTF must escape (braces and backslash), a tab, a line
  // separator inside the paragraph, an emoji stored as a surrogate pair, and a fractional
  // 9.5-point size.
  c.insertText(U("{дужки} \\ таб\tрядок") + QChar(QChar::LineSeparator) + U("п’ять é 😀 Ґґ"), Fmt(false, false, false, false, 9.5));
  c.insertBlock();  // an empty last paragraph

  const std::string saved = WriteRtf(doc);
  ASSERT_TRUE(LooksLikeRtf(saved));
  QTextDocument back;
  // Describe prints the default family for runs that name none, so both documents need the same
  // default font to describe alike.
  back.setDefaultFont(doc.defaultFont());
  ReadRtf(saved, back);
  EXPECT_EQ(back.toPlainText(), doc.toPlainText());
  // Three paragraphs of text plus the empty last one, which must survive the round trip.
  EXPECT_EQ(back.blockCount(), 4);
  EXPECT_EQ(Describe(back), Describe(doc));
  // Saving the read-back document must give exactly the same bytes as the first save.
  EXPECT_EQ(WriteRtf(back), saved);
}

TEST(RtfWriter, WritesCp1251AndAnEmptyDocument) {
  QTextDocument doc;
  doc.setPlainText(U("Ї"));
  // Text that needs Cyrillic makes the writer declare code page 1251, where "Ї" is the byte
  // written as \'af.
  EXPECT_NE(WriteRtf(doc).find("\\ansicpg1251"), std::string::npos);
  EXPECT_NE(WriteRtf(doc).find("\\'af"), std::string::npos);
  QTextDocument empty;
  QTextDocument back;
  back.setPlainText("old");
  // Reading the empty document's RTF must clear "old", so a read replaces earlier content even
  // when there is nothing to load.
  ReadRtf(WriteRtf(empty), back);
  EXPECT_EQ(back.toPlainText(), "");
}

TEST(RtfReader, MalformedInputLoadsWhatItCan) {
  struct Case {
    std::string rtf;
    QString text;
  };
  const Case cases[] = {
      {"{\\rtf1 abc", "abc"},
      {"{\\rtf1 a}}}} b{{", "a b"},
      {"{\\rtf1 x\\'4", "x"},
      // A lead byte with no trail byte, at the end of the text and before text in another font.
      {"{\\rtf1\\ansicpg932 a\\'82}", U("a\uFFFD")},
      {"{\\rtf1{\\fonttbl{\\f1\\fcharset128 M;}}{\\f1\\'82}\\'e9}", U("\uFFFDé")},
      // Code pages iconv does not know read as 1252; bytes a code page leaves undefined.
      {"{\\rtf1\\ansicpg99999 \\'93x\\'94}", U("“x”")},
      {"{\\rtf1{\\fonttbl{\\f1\\cpg-4 M;}}\\f1\\'85}", U("…")},
      {"{\\rtf1\\ansicpg1251 \\'98\\'c0}", U("\uFFFDА")},
      {"{\\rtf1 \\'zz ok}", "zz ok"},
      {"{\\rtf1 a{\\*\\objdata\\bin3 {}x}b}", "ab"},        // binary data may hold braces
      {"{\\rtf1 a\\bin999999 x}", "ax"},                    // a count past the end is no data
      {"{\\rtf1 a{\\pict\\bin2147483647 \\'00}b}", "ab"},
      {"{\\rtf1 a\\bin-5 b}", "ab"},
      {"{\\rtf1 \\fs99999999999999999999 big\\cf-3 \\f-7 \\uc-5 z\\u99999999 }", "bigz" + QString(QChar(0xE0FF))},
      {"{\\rtf1{\\colortbl;\\red300;}\\cf5 c\\cf1 d}", "cd"},
      {"{\\rtf1 \\abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz e}", "e"},
      {"{\\rtf1 trailing\\", "trailing"},
      {"{\\rtf1 {\\*\\unknown {nested} text} shown}", " shown"},
      {"{\\rtf1{\\fonttbl{\\f0 Unclosed", ""},
  };
  // Each input gets a fresh document, and the RTF is printed on failure.
  for (const auto& c : cases) {
    QTextDocument doc;
    ReadRtf(c.rtf, doc);
    EXPECT_EQ(doc.toPlainText(), c.text) << c.rtf;
  }

  // A size is bounded by what the editor shows: one glyph never screens tall.
  const std::pair<std::string, double> sizes[] = {
      {"{\\rtf1 \\fs24 x}", 12}, {"{\\rtf1 \\fs288 x}", 144}, {"{\\rtf1 \\fs3276 x}", 144}, {"{\\rtf1 \\fs99999999 x}", 144}};
  // \fs24 gives 12 points and \fs288 gives 144. Any larger value, even one past the 32-bit range,
  // ends at 144.
  for (const auto& [rtf, points] : sizes) {
    QTextDocument doc;
    ReadRtf(rtf, doc);
    EXPECT_EQ(FormatOf(doc, "x").fontPointSize(), points) << rtf;
  }

  // 100000 nested groups that are never closed must still read down to the text inside them.
  QTextDocument deep;
  ReadRtf("{\\rtf1 " + std::string(100000, '{') + "deep", deep);
  EXPECT_EQ(deep.toPlainText(), "deep");
}

// Random bytes after the RTF mark: the reader returns, and what it loads is
// text the editor can hold, no longer than the bytes it came from, whatever
// the document held before.
TEST(RtfReader, RandomBytesLoadWellFormedText) {
  // The fixed seed makes every run produce the same inputs, so a failure can be reproduced.
  std::mt19937 random(1251);
  // The alphabet leans toward RTF syntax (braces, backslash, \' and digits) so control words and
  // groups form often. Two high bytes are included.
  const std::string alphabet = "{}\\'*abcdefuplrt0123456789- ;\r\n\xcf\xff";
  for (int i = 0; i < 3000; ++i) {
    std::string rtf = "{\\rtf1";
    const int length = static_cast<int>(random() % 120);
    for (int k = 0; k < length; ++k) {
      // On average one byte in eight is any value at all, control bytes included.
      rtf += random() % 8 == 0 ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
    }
    SCOPED_TRACE(::testing::PrintToString(rtf));
    QTextDocument doc;
    ReadRtf(rtf, doc);
    const QString text = doc.toPlainText();
    // "{\rtf1" takes six bytes, so the text can be no longer than the bytes after it.
    EXPECT_LE(text.size(), static_cast<qsizetype>(rtf.size()) - 6) << "each character comes from a byte after {\\rtf1";
    EXPECT_TRUE(std::ranges::all_of(text, [](QChar c) { return c >= QChar(0x20) || c == '\t' || c == '\n'; }))
        << "no control characters reach the editor";

    // Reading into a document that already holds text must give the same runs as reading into a
    // fresh one.
    QTextDocument used;
    used.setPlainText("old\nlines");
    ReadRtf(rtf, used);
    EXPECT_EQ(Describe(used), Describe(doc)) << "the old content is replaced whole";

    // Stops at the first failing input so the log shows one trace instead of thousands.
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace zv
