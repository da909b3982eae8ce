// The editor's lines as it displays them: a paragraph wrapped at the editor's
// edge is several lines.
#pragma once

#include <QFont>
#include <QTextDocument>
#include <cstdint>
#include <optional>
#include <vector>

namespace zv {

struct DisplayedLine {
  int start = 0;   // document position of the first character
  int length = 0;  // without the paragraph break
};

// Lays the document out first, so that the lines are the ones shown.
std::vector<DisplayedLine> LayOutLines(QTextDocument& document);

// The number of lines; an empty last line, after a final break, is not one.
int CountedLines(const std::vector<DisplayedLine>& lines);

// The line, counted from 1, that holds the document position.
int LineOfPosition(const std::vector<DisplayedLine>& lines, int position);

// The lines laid out once and kept while the text, its formats, the
// editor's width and its font stay as they were: reading a line then costs
// no walk over the whole text.
class DisplayedLinesCache {
 public:
  // The caller counts the document's changes (its contentsChange signal).
  const std::vector<DisplayedLine>& Lines(QTextDocument& document, uint64_t changes);

 private:
  struct Key {
    uint64_t changes;
    qreal width;
    QFont font;
    bool operator==(const Key&) const = default;
  };
  std::optional<Key> key_;
  std::vector<DisplayedLine> lines_;
};

}  // namespace zv
