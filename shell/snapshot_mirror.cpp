#include "shell/snapshot_mirror.h"

#include <QTextBlock>
#include <algorithm>

namespace zv {
namespace {

// A paragraph as the reading sees it: a line break inside it is a break; a
// no-break space stays one (cp1251 has it).
QString PlainText(const QTextBlock& block) {
  QString plain = block.text();
  plain.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
  return plain;
}

}  // namespace

SnapshotMirror::SnapshotMirror(QTextDocument& document) : document_(document) {
  QObject::connect(&document_, &QTextDocument::contentsChange, &connection_,
                   [this](int from, int /*removed*/, int added) { Changed(from, added); });
  Rebuild();
}

SharedText SnapshotMirror::sharedText() {
  if (index_.size() != PlainLength()) Rebuild();
  return text_;
}

const SnapshotIndex& SnapshotMirror::index() {
  if (index_.size() != PlainLength()) Rebuild();
  return index_;
}

void SnapshotMirror::Rebuild() {
  text_ = std::make_shared<std::string>();
  index_ = SnapshotIndex();
  Convert(document_.firstBlock(), document_.lastBlock(), 0);
}

// A character's snapshot depends on its neighbours only within its line, so
// the paragraphs the change touched are made again and the rest is kept.
// Past the change the text is as it was, shifted by what the length grew
// (the counts given may take in the document's last paragraph break, which
// the plain text has not).
void SnapshotMirror::Changed(int from, int added) {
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
  Convert(first, last, oldEnd);
}

// The paragraphs from first to last take the place of the text from the
// first's start to oldEnd (both counted before the change).
void SnapshotMirror::Convert(const QTextBlock& first, const QTextBlock& last, int oldEnd) {
  const int start = first.position();
  const CountMark begin{start, index_.SnapshotPosition(start)};
  const CountMark oldEndMark{oldEnd, index_.SnapshotPosition(oldEnd)};
  const int newEnd = last.position() + last.length() - 1;
  Cp1251Writer out(static_cast<size_t>(newEnd - start + last.blockNumber() - first.blockNumber()));
  std::vector<CountMark> marks;
  CountMark end = begin;
  for (QTextBlock block = first;; block = block.next()) {
    end = AppendSnapshot(PlainText(block), end, out, marks);
    if (block == last) break;
    end = AppendSnapshot(u"\n", end, out, marks);
  }
  std::string piece = out.Finish();
  const std::string& old = *text_;
  if (begin.snapshot == 0 && oldEndMark.snapshot == old.size()) {
    text_ = std::make_shared<std::string>(std::move(piece));  // a new text: no second copy of it
  } else if (text_.use_count() == 1) {
    text_->replace(begin.snapshot, oldEndMark.snapshot - begin.snapshot, piece);
  } else {
    // A reading or the Esc snapshot holds this text: the change goes into a new one.
    auto changed = std::make_shared<std::string>();
    changed->reserve(old.size() - (oldEndMark.snapshot - begin.snapshot) + piece.size());
    changed->append(old, 0, begin.snapshot).append(piece).append(old, oldEndMark.snapshot);
    text_ = std::move(changed);
  }
  index_.Replace(begin, oldEndMark, end, marks);
}

}  // namespace zv
