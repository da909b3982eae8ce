// The kept line counts, and the line at a position, answer as a fresh walk
// over the laid-out text does, through edits, a narrower editor, another font
// and a new text.
#include "tests/support/displayed_lines_walk.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextEdit>
#include <functional>

namespace zv {
namespace {

// Compares the kept counts with a fresh LayOutLines walk: the total, then for every position from
// -1 to characterCount, one past each end, the line number and LineAt's span. Lines are numbered
// from 1, hence line - 1. An ASSERT stops the check at the first mismatch.
void ExpectSameAsFresh(DisplayedLineCounts& counts, QTextDocument& document, const char* step) {
  const std::vector<DisplayedLine> fresh = LayOutLines(document);
  ASSERT_EQ(counts.Count(), CountedLines(fresh)) << step;
  for (int p = -1; p <= document.characterCount(); ++p) {
    const int line = LineOfPosition(fresh, p);
    ASSERT_EQ(counts.LineOf(p), line) << step << " at " << p;
    const DisplayedLine at = LineAt(document, p);
    ASSERT_EQ(std::make_pair(at.start, at.length), std::make_pair(fresh[line - 1].start, fresh[line - 1].length))
        << step << " at " << p;
  }
}

TEST(DisplayedLineCounts, FollowTheEditorsLayout) {
  QTextEdit editor;
  editor.resize(220, 300);
  // Showing the editor gives it a real width, so the text is laid out and wraps.
  editor.show();
  const QString paragraph = QString::fromUtf8("слово за словом, рядок за рядком ").repeated(4);
  editor.setPlainText(paragraph + "\n\n" + paragraph + "\nкінець");
  // The counts are built once and kept through every step, so each comparison checks how they
  // followed all the changes made so far.
  DisplayedLineCounts counts(*editor.document());
  QTextDocument& document = *editor.document();
  const auto insertAt = [&](int position, const QString& text) {
    QTextCursor cursor(&document);
    cursor.setPosition(position);
    cursor.insertText(text);
  };
  struct Step {
    const char* name;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"as opened", [] {}},
      {"a word typed into a wrapped paragraph", [&] { insertAt(5, QString::fromUtf8("довге-довге ")); }},
      {"a paragraph split", [&] { insertAt(40, "\n"); }},
      {"a line separator", [&] { insertAt(3, QString(QChar(QChar::LineSeparator))); }},
      {"two changes far apart before a count",
       [&] {
         // Two edits at opposite ends with no check between them, so both must be taken in before
         // the next count.
         insertAt(1, "\n");
         insertAt(document.characterCount() - 2, paragraph);
       }},
      {"paragraphs joined",
       [&] {
         QTextCursor cursor(&document);
         cursor.setPosition(10);
         // Removing from 10 to the middle joins paragraphs and drops many displayed lines in one
         // edit.
         cursor.setPosition(document.characterCount() / 2, QTextCursor::KeepAnchor);
         cursor.removeSelectedText();
       }},
      {"bold", [&] {
         QTextCursor cursor(&document);
         cursor.select(QTextCursor::Document);
         QTextCharFormat bold;
         bold.setFontWeight(QFont::Bold);
         bold.setFontPointSize(20);
         cursor.mergeCharFormat(bold);
       }},
      {"undo", [&] { document.undo(); }},
      {"a narrower editor", [&] { editor.resize(140, 300); }},
      {"a larger font", [&] { editor.setFont(QFont(editor.font().family(), 19)); }},
      {"idle steps between", [&] {
         // Lets queued layout and update events run between steps.
         for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
       }},
      {"a final break", [&] { insertAt(document.characterCount() - 1, "\n"); }},
      {"a new text", [&] { editor.setPlainText(paragraph.repeated(3)); }},
      {"nothing", [&] { editor.clear(); }},
  };
  // Each step changes the document or the editor, then the kept counts must match a fresh walk of
  // the current layout.
  for (const Step& step : steps) {
    step.change();
    ExpectSameAsFresh(counts, document, step.name);
  }
}

}  // namespace
}  // namespace zv
