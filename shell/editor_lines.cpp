#include "shell/editor_lines.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

namespace zv {

std::vector<DisplayedLine> LayOutLines(QTextDocument& document) {
  // The editor lays a text out from its start: laying out the last block
  // lays out every block (asking block by block costs several times the walk).
  document.documentLayout()->blockBoundingRect(document.lastBlock());
  std::vector<DisplayedLine> lines;
  lines.reserve(static_cast<size_t>(document.blockCount()));
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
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

const std::vector<DisplayedLine>& DisplayedLinesCache::Lines(QTextDocument& document, uint64_t changes) {
  const Key key{changes, document.pageSize().width(), document.defaultFont()};
  if (key_ != key) {
    lines_ = LayOutLines(document);
    key_ = key;
  }
  return lines_;
}

}  // namespace zv
