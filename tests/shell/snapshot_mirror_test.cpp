// The mirror follows every kind of change to the editor's document and stays
// what a fresh snapshot of its whole text would be, positions included.
#include "shell/snapshot_mirror.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>

namespace zv {
namespace {

void InsertAt(QTextDocument& document, int position, const QString& text) {
  QTextCursor cursor(&document);
  cursor.setPosition(position);
  cursor.insertText(text);
}

void Select(QTextCursor& cursor, int from, int to) {
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
}

// The document's text with every paragraph, frame and line break as "\n";
// unlike toPlainText(), no-break spaces stay.
QString WholeText(const QTextDocument& document) {
  QString text = document.toRawText();
  for (QChar& c : text) {
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1)) {
      c = QLatin1Char('\n');
    }
  }
  return text;
}

void ExpectSameAsFresh(SnapshotMirror& mirror, const QTextDocument& document, const char* step) {
  const Snapshot fresh = TakeSnapshot(WholeText(document));
  ASSERT_EQ(mirror.text(), fresh.text) << step;
  for (int p = 0; p <= fresh.index.size(); ++p) {
    EXPECT_EQ(mirror.index().SnapshotPosition(p), fresh.index.SnapshotPosition(p)) << step << " at " << p;
  }
  for (size_t p = 0; p <= fresh.text.size() + 1; ++p) {
    EXPECT_EQ(mirror.index().EditorPosition(p), fresh.index.EditorPosition(p)) << step << " at " << p;
  }
}

TEST(SnapshotMirror, FollowsEveryKindOfChange) {
  QTextDocument document;
  document.documentLayout();  // a document tells its changes once it has a layout, as the editor's has
  document.setPlainText(QString::fromUtf8("перший п’ять\nдругий"));
  SnapshotMirror mirror(document);
  struct Step {
    const char* name;
    std::function<void(QTextDocument&)> change;
  };
  const Step steps[] = {
      {"a letter after an apostrophe at a line's end",
       [](QTextDocument& d) { InsertAt(d, 9, QString::fromUtf8("я")); }},
      {"a paragraph break inside a word", [](QTextDocument& d) { InsertAt(d, 3, "\n"); }},
      {"a surrogate pair and a no-break space",
       [](QTextDocument& d) { InsertAt(d, 1, QString::fromUcs4(U"\U0001F600") + QChar(QChar::Nbsp)); }},
      {"a line separator", [](QTextDocument& d) { InsertAt(d, 8, QString(QChar(QChar::LineSeparator))); }},
      {"removal across paragraphs",
       [](QTextDocument& d) {
         QTextCursor cursor(&d);
         Select(cursor, 2, 12);
         cursor.removeSelectedText();
       }},
      {"bold over two paragraphs",
       [](QTextDocument& d) {
         QTextCursor cursor(&d);
         Select(cursor, 0, d.characterCount() - 1);
         QTextCharFormat bold;
         bold.setFontWeight(QFont::Bold);
         cursor.mergeCharFormat(bold);
       }},
      {"undo", [](QTextDocument& d) { d.undo(); }},
      {"a table", [](QTextDocument& d) {
         QTextCursor cursor(&d);
         cursor.setPosition(2);
         cursor.insertTable(2, 2);
         cursor.insertText(QString::fromUtf8("клітинка"));
       }},
      {"an accent at the very end", [](QTextDocument& d) { InsertAt(d, d.characterCount() - 1, "\n\u0301"); }},
      {"the whole text replaced", [](QTextDocument& d) { d.setPlainText(QString::fromUtf8("нове\r\n\nслово")); }},
      {"everything removed", [](QTextDocument& d) { d.clear(); }},
  };
  for (const Step& step : steps) {
    step.change(document);
    ExpectSameAsFresh(mirror, document, step.name);
  }
}

// A text handed out (to a reading, to Esc) stays as it was; the mirror goes on.
TEST(SnapshotMirror, AHandedOutTextStaysAsItWas) {
  QTextDocument document;
  document.documentLayout();
  document.setPlainText(QString::fromUtf8("мама\nтато"));
  SnapshotMirror mirror(document);
  const SharedText taken = mirror.sharedText();
  const std::string before = *taken;
  InsertAt(document, 2, QString::fromUtf8("ма"));
  InsertAt(document, 0, QString::fromUtf8("о"));
  EXPECT_EQ(*taken, before);
  ExpectSameAsFresh(mirror, document, "after changes to a shared text");
}

}  // namespace
}  // namespace zv
