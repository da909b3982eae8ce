// The editor's lines as it displays them: a paragraph wrapped at the editor's
// edge is several lines.
#pragma once

#include <QTextDocument>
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

}  // namespace zv
