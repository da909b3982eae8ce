#include "shell/editor_text.h"

#include <gtest/gtest.h>

#include "frontend/unicode_cp1251.h"
#include "tests/support/text.h"

namespace zv {
namespace {

using test::Cp;

TEST(EditorText, SnapshotHasCrLfAndComesBack) {
  const QString plain = QString::fromUtf8("перший\nдругий п’ять\n");
  const std::string snapshot = SnapshotOf(plain);
  EXPECT_EQ(snapshot, Cp("перший\r\nдругий п'ять\r\n"));
  EXPECT_EQ(TextOfSnapshot(Cp("a\r\nб\r\n")), QString::fromUtf8("a\nб\n"));
}

// The snapshot is made in one walk over the editor's text; it must give what
// the UTF-8 road gives, also where a character's neighbours decide it.
TEST(EditorText, SnapshotIsWhatTheUtf8RoadGives) {
  const QString cases[] = {
      QString::fromUtf8("п’ять\nп’\nʼя"),                // apostrophes inside, at a line's end and start
      QString::fromUtf8("мо\u0301ва\n\u0301а"),            // an accent after a vowel and at a line's start
      QString::fromUtf8("a\u00A0b\u2014c") + QString::fromUcs4(U"\U0001F600") + "d",  // kept, kept, a space
      QString(QChar(0xD800)) + "x" + QChar(0xDC00),      // lone surrogates
      QString(),
  };
  for (const QString& plain : cases) {
    EXPECT_EQ(SnapshotOf(plain), Utf8ToCp1251(QString(plain).replace('\n', "\r\n").toStdString()))
        << plain.toStdString();
  }
}

TEST(EditorText, PositionsCountAParagraphBreakAsTwo) {
  const QString plain = QString::fromUtf8("ab\nвг\n\nx") + QString::fromUcs4(U"\U0001F600") + "y";
  struct Case {
    int editor;
    size_t snapshot;
  };
  const Case cases[] = {{0, 0}, {2, 2}, {3, 4}, {5, 6}, {6, 8}, {7, 10}, {8, 11}, {10, 12}, {11, 13}, {99, 13}, {-1, 0}};
  const SnapshotIndex index = TakeSnapshot(plain).index;
  for (const auto& c : cases) EXPECT_EQ(index.SnapshotPosition(c.editor), c.snapshot) << c.editor;
  // And back: the pair of surrogates stays whole.
  for (const auto& c : cases) {
    if (c.editor >= 0 && c.editor <= 11) {
      EXPECT_EQ(index.EditorPosition(c.snapshot), c.editor) << c.snapshot;
    }
  }
  EXPECT_EQ(index.EditorPosition(3), 3);    // inside CR LF: past the break
  EXPECT_EQ(index.EditorPosition(99), 11);  // beyond the text: its end
  // The snapshot holds one byte per character.
  EXPECT_EQ(SnapshotOf(plain).size(), 13u);
}

TEST(EditorText, PlainFilesAreUtf8WhenValidOtherwiseCp1251) {
  EXPECT_EQ(DecodePlainFile("\xD0\xBC\xD0\xB0"), QString::fromUtf8("ма"));
  EXPECT_EQ(DecodePlainFile(Cp("мама")), QString::fromUtf8("мама"));
  EXPECT_EQ(DecodePlainFile("plain"), QString("plain"));
  // Each line on its own: a stray byte does not turn the UTF-8 lines into cp1251.
  EXPECT_EQ(DecodePlainFile("ok\xFF\r\nмова"), QString::fromUtf8("okя\r\nмова"));
}

}  // namespace
}  // namespace zv
