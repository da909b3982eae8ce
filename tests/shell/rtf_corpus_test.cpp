// RTF as other programs write it: one file of our own making per construct
// in rtf_corpus/, read through the reader as the window opens a file.
#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "shell/rtf_reader.h"

namespace zv {
namespace {

// The expected strings are UTF-8 in the source, so they are converted to compare as the same
// UTF-16 text the reader produces.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Reads the named corpus file whole as raw bytes from the ZV_RTF_CORPUS_DIR folder. A missing file
// fails the test but returns an empty string, so the other cases still run.
std::string CorpusFile(const char* name) {
  std::ifstream in(std::filesystem::path(ZV_RTF_CORPUS_DIR) / name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A cursor without a selection reports the format of the character before it, so position 1 gives
// the first character's font. Returns an empty string when the format names no family.
QString FamilyAt(QTextDocument& doc, int position) {
  QTextCursor at(&doc);
  at.setPosition(position);
  const QStringList families = at.charFormat().fontFamilies().toStringList();
  return families.isEmpty() ? QString() : families.first();
}

TEST(RtfCorpus, EachFileGivesItsText) {
  struct Case {
    const char* file;
    QString text;
  };
  const Case cases[] = {
      {"cp1252_punctuation.rtf", U("“Quoted” ‘single’ – en — em\n• bullet… café € 5™")},
      {"cp1250.rtf", U("Zażółć gęślą jaźń\nPříliš žluťoučký kůň „raw“ š")},
      {"mac_roman.rtf", U("Café “quoted” • bullet… – ä")},
      {"oem_pc.rtf", U("café naïve ──")},
      {"shift_jis.rtf", U("日本語のテキストソフト ok")},
      {"gb2312.rtf", U("Chinese: 中文文本 été")},
      {"font_switching.rtf", U("café Привіт αβγ ї łódź \uF0B7 שלום é")},
      {"star_not_first.rtf", "The quick brown fox jumps over"},
      {"list_leak.rtf", "Text\n1.\tItem"},
      {"nesttableprops.rtf", "Before\nKept cell\t\nOuter\t\nAfter"},
      {"unicode_uc.rtf", U("Які а b я日本")},
  };
  // Each case reads into a fresh document, so no content or format carries over between files.
  for (const auto& c : cases) {
    QTextDocument doc;
    ReadRtf(CorpusFile(c.file), doc);
    EXPECT_EQ(doc.toPlainText(), c.text) << c.file;
  }
}

TEST(RtfCorpus, FontNamesDecodeInTheirOwnCharset) {
  QTextDocument japanese;
  ReadRtf(CorpusFile("shift_jis.rtf"), japanese);
  // This family matches only when the font table entry is decoded in that font's own charset
  // rather than the document's code page.
  EXPECT_EQ(FamilyAt(japanese, 1), U("ＭＳ 明朝"));
  QTextDocument chinese;
  ReadRtf(CorpusFile("gb2312.rtf"), chinese);
  // "Chinese: " is nine characters, so the character before position 10 is the first ideograph.
  EXPECT_EQ(FamilyAt(chinese, 10), U("宋体"));
}

}  // namespace
}  // namespace zv
