// The editor's lines as it displays them: a paragraph wrapped at the editor's
// edge is several lines.
#pragma once

#include <QDeadlineTimer>
#include <QFont>
#include <QObject>
#include <QTextDocument>
#include <QTimer>
#include <optional>
#include <vector>

namespace zv {

struct DisplayedLine {
  int start = 0;   // document position of the first character
  int length = 0;  // without the paragraph break
};

// Lays the document out first, so that the lines are the ones shown.
std::vector<DisplayedLine> LayOutLines(QTextDocument& document);

// The line that holds the document position, with only the paragraphs up
// to it laid out.
DisplayedLine LineAt(QTextDocument& document, int position);

// The number of lines (an empty last line, after a final break, is not one)
// and the line, counted from 1, that holds a position, without a walk over
// the whole text: each paragraph's line count is kept in the document's own
// block tree, which sums them, and is set again only for the paragraphs a
// change touched (all of them when the editor's width or font changes).
// Paragraphs left to count are counted in small steps while the window is
// idle, so that after a book is opened F9 finds them counted.
class DisplayedLineCounts {
 public:
  explicit DisplayedLineCounts(QTextDocument& document);
  DisplayedLineCounts(const DisplayedLineCounts&) = delete;
  DisplayedLineCounts& operator=(const DisplayedLineCounts&) = delete;

  int Count();
  int LineOf(int position);

 private:
  struct Key {
    qreal width;
    QFont font;
    bool operator==(const Key&) const = default;
  };

  void Changed(int from, int added);
  void AllStale();
  // The width or the font changed: every paragraph is stale.
  void CheckKey();
  // Counts stale paragraphs until none is left or the deadline has passed.
  void CountStale(QDeadlineTimer deadline);
  Key CurrentKey() const { return {document_.pageSize().width(), document_.defaultFont()}; }

  QTextDocument& document_;
  QObject connection_;  // this end of the document's signal
  QTimer idle_;
  Key key_;
  // Paragraphs that hold a position from first to second may be counted wrong.
  std::optional<std::pair<int, int>> stale_;
  int previousLength_ = 0;  // the document's length at the last change
};

}  // namespace zv
