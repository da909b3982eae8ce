#include "shell/editor_lines.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

namespace zv {
namespace {

// Paragraphs laid out and counted at a time: a few milliseconds when the
// editor has not laid them out yet, far less when it has.
constexpr int kParagraphsAtATime = 256;
// How long one idle step may keep the window busy.
constexpr int kIdleStepMs = 8;

int LinesOf(const QTextBlock& block) {
  const QTextLayout* layout = block.layout();
  return layout && layout->lineCount() > 0 ? layout->lineCount() : 1;
}

// The paragraph that holds the position; the first or the last for one outside the text.
QTextBlock BlockAt(const QTextDocument& document, int position) {
  const QTextBlock block = document.findBlock(position);
  if (block.isValid()) return block;
  return position < 0 ? document.firstBlock() : document.lastBlock();
}

// Which of the laid-out paragraph's lines, from 0, holds the offset: the
// last that starts at or before it.
int LineInBlock(const QTextBlock& block, int offset) {
  const QTextLayout* layout = block.layout();
  int line = 0;
  while (layout && line + 1 < layout->lineCount() && layout->lineAt(line + 1).textStart() <= offset) ++line;
  return line;
}

}  // namespace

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

DisplayedLine LineAt(QTextDocument& document, int position) {
  const QTextBlock block = BlockAt(document, position);
  document.documentLayout()->blockBoundingRect(block);
  const QTextLayout* layout = block.layout();
  if (!layout || layout->lineCount() == 0) return {block.position(), block.length() - 1};
  const QTextLine line = layout->lineAt(LineInBlock(block, position - block.position()));
  return {block.position() + line.textStart(), line.textLength()};
}

DisplayedLineCounts::DisplayedLineCounts(QTextDocument& document) : document_(document), key_(CurrentKey()) {
  QObject::connect(&document_, &QTextDocument::contentsChange, &connection_,
                   [this](int from, int /*removed*/, int added) { Changed(from, added); });
  // The editor lays its text out again after a change of width or font.
  QObject::connect(document_.documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, &connection_,
                   [this] { CheckKey(); });
  idle_.setSingleShot(true);
  QObject::connect(&idle_, &QTimer::timeout, &connection_, [this] { CountStale(QDeadlineTimer(kIdleStepMs)); });
  AllStale();
}

// What lay past the change moved by what the text grew; the stale range
// keeps covering it, and takes in the changed paragraphs.
void DisplayedLineCounts::Changed(int from, int added) {
  const int length = document_.characterCount();
  int first = from;
  int last = from + added;
  if (stale_) {
    const int grown = length - previousLength_;
    first = std::min(first, stale_->first < from ? stale_->first : stale_->first + grown);
    last = std::max(last, stale_->second < from ? stale_->second : stale_->second + grown);
  }
  previousLength_ = length;
  stale_ = {std::clamp(first, 0, length - 1), std::clamp(last, 0, length - 1)};
  idle_.start(0);
}

void DisplayedLineCounts::AllStale() {
  previousLength_ = document_.characterCount();
  stale_ = {0, previousLength_ - 1};
  idle_.start(0);
}

void DisplayedLineCounts::CheckKey() {
  if (const Key key = CurrentKey(); key != key_) {
    key_ = key;
    AllStale();
  }
}

// The layout goes before the counts: laying out a paragraph lays out all
// before it that are not yet.
void DisplayedLineCounts::CountStale(QDeadlineTimer deadline) {
  CheckKey();
  while (stale_) {
    QTextBlock block = document_.findBlock(stale_->first);
    QTextBlock last = document_.findBlock(stale_->second);
    if (last.blockNumber() - block.blockNumber() >= kParagraphsAtATime) {
      last = document_.findBlockByNumber(block.blockNumber() + kParagraphsAtATime - 1);
    }
    document_.documentLayout()->blockBoundingRect(last);
    for (;; block = block.next()) {
      block.setLineCount(LinesOf(block));
      if (block == last) break;
    }
    if (last.next().isValid() && last.next().position() <= stale_->second) {
      stale_->first = last.next().position();
    } else {
      stale_.reset();
    }
    if (stale_ && deadline.hasExpired()) {
      idle_.start(0);
      return;
    }
  }
}

int DisplayedLineCounts::Count() {
  CountStale(QDeadlineTimer::Forever);
  const QTextBlock last = document_.lastBlock();
  const QTextLayout* layout = last.layout();
  const bool emptyLastLine = layout && layout->lineCount() > 0
                                 ? layout->lineAt(layout->lineCount() - 1).textLength() == 0
                                 : last.length() == 1;
  return document_.lineCount() - (emptyLastLine ? 1 : 0);
}

int DisplayedLineCounts::LineOf(int position) {
  CountStale(QDeadlineTimer::Forever);
  const QTextBlock block = BlockAt(document_, position);
  return block.firstLineNumber() + LineInBlock(block, position - block.position()) + 1;
}

}  // namespace zv
