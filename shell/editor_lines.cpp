#include "shell/editor_lines.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

namespace zv {

std::vector<DisplayedLine> LayOutLines(QTextDocument& document) {
  std::vector<DisplayedLine> lines;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    document.documentLayout()->blockBoundingRect(block);  // lays the block out
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0) {
      lines.push_back({block.position(), block.length() - 1});
      continue;
    }
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      lines.push_back({block.position() + line.textStart(), line.textLength()});
    }
  }
  return lines;
}

int CountedLines(const std::vector<DisplayedLine>& lines) {
  const auto n = static_cast<int>(lines.size());
  return n > 0 && lines.back().length == 0 ? n - 1 : n;
}

int LineOfPosition(const std::vector<DisplayedLine>& lines, int position) {
  const auto after = std::upper_bound(lines.begin(), lines.end(), position,
                                      [](int p, const DisplayedLine& line) { return p < line.start; });
  return std::max(1, static_cast<int>(after - lines.begin()));
}

}  // namespace zv
