#include "shell/snapshot_mirror.h"

#include <QTextBlock>
#include <algorithm>

namespace zv {
namespace {

// A paragraph as the editor's plain text shows it.
QString PlainText(const QTextBlock& block) {
  QString plain = block.text();
  for (QChar& c : plain) {
    if (c == QChar::LineSeparator) c = QLatin1Char('\n');
    if (c == QChar::Nbsp) c = QLatin1Char(' ');
  }
  return plain;
}

}  // namespace

SnapshotMirror::SnapshotMirror(QTextDocument& document) : document_(document) {
  QObject::connect(&document_, &QTextDocument::contentsChange, &connection_,
                   [this](int from, int /*removed*/, int added) { Changed(from, added); });
  Rebuild();
}

const std::string& SnapshotMirror::text() {
  if (index_.size() != PlainLength()) Rebuild();
  return text_;
}

const SnapshotIndex& SnapshotMirror::index() {
  if (index_.size() != PlainLength()) Rebuild();
  return index_;
}

void SnapshotMirror::Rebuild() {
  Snapshot snapshot = TakeSnapshot(document_.toPlainText());
  text_ = std::move(snapshot.text);
  index_ = std::move(snapshot.index);
}

// A character's snapshot depends on its neighbours only within its line, so
// the paragraphs the change touched are made again and the rest is kept.
// Past the change the text is as it was, shifted by what the length grew
// (the counts given may take in the document's last paragraph break, which
// the plain text has not).
void SnapshotMirror::Changed(int from, int added) {
  ++changes_;
  const int length = PlainLength();
  const QTextBlock first = document_.findBlock(std::min(from, length));
  const QTextBlock last = document_.findBlock(std::clamp(from + added, 0, length));
  const int start = first.position();
  const int newEnd = last.position() + last.length() - 1;
  const int oldEnd = newEnd - (length - index_.size());
  if (oldEnd < start || oldEnd > index_.size()) {
    Rebuild();
    return;
  }
  const CountMark begin{start, index_.SnapshotPosition(start)};
  const CountMark oldEndMark{oldEnd, index_.SnapshotPosition(oldEnd)};
  Cp1251Writer out(static_cast<size_t>(newEnd - start + last.blockNumber() - first.blockNumber()));
  std::vector<CountMark> marks;
  CountMark end = begin;
  for (QTextBlock block = first;; block = block.next()) {
    end = AppendSnapshot(PlainText(block), end, out, marks);
    if (block == last) break;
    end = AppendSnapshot(u"\n", end, out, marks);
  }
  if (begin.snapshot == 0 && oldEndMark.snapshot == text_.size()) {
    text_ = out.Finish();  // a new text: no second copy of it
  } else {
    text_.replace(begin.snapshot, oldEndMark.snapshot - begin.snapshot, out.Finish());
  }
  index_.Replace(begin, oldEndMark, end, marks);
}

}  // namespace zv
