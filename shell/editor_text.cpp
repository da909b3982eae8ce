/*
 * Converts between the editor's text and its cp1251 snapshot, and maps positions across the two.
 * AppendSnapshot writes the snapshot and records a mark wherever the two counts part.
 * SnapshotIndex binary-searches those marks in either direction, and Replace splices in an edit's
 * marks and shifts the rest, so no walk over the text is needed after a change.
 */
#include "shell/editor_text.h"

#include <QTextDocument>
#include <algorithm>

#include "frontend/unicode_cp1251.h"

namespace zv {

QString EditorPlainText(const QTextEdit& editor) {
  // toPlainText() makes a no-break space a space, and so the "а" of a DOS
  // text (0xA0, read as cp1251) a space before Dos->Win sees it.
  QString text = editor.document()->toRawText();
  // Every break-like unit that toRawText leaves becomes "\n", which AppendSnapshot then turns into
  // CR LF.
  for (QChar& c : text) {
    switch (c.unicode()) {
      case QChar::ParagraphSeparator:
      case QChar::LineSeparator:
      case 0xFDD0:  // frame start and end
      case 0xFDD1:
        c = QLatin1Char('\n');
        break;
      default:
        break;
    }
  }
  return text;
}

std::string SnapshotOf(const QString& plain) { return TakeSnapshot(plain).text; }

QString TextOfSnapshot(std::string_view snapshot) {
  QString text = QString::fromStdString(Cp1251ToUtf8(snapshot));
  // Undoes the CR LF of AppendSnapshot, so each break is one character again.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return text;
}

// Character for character as the UTF-8 road would go; a lone surrogate is
// "?" there too.
CountMark AppendSnapshot(QStringView plain, CountMark at, Cp1251Writer& out, std::vector<CountMark>& marks) {
  const qsizetype n = plain.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = plain[i];
    if (c == QLatin1Char('\n')) {
      out.Put(U'\r');
      out.Put(U'\n');
      // A break is one editor unit but two snapshot bytes, so {5, 5} becomes {6, 7}.
      at = {at.editor + 1, at.snapshot + 2};
      marks.push_back(at);
    } else if (c.isHighSurrogate() && i + 1 < n && plain[i + 1].isLowSurrogate()) {
      out.Put(QChar::surrogateToUcs4(c, plain[++i]));
      // A pair is two editor units but one code point written, so the snapshot count moves by one.
      at = {at.editor + 2, at.snapshot + 1};
      marks.push_back(at);
    } else {
      out.Put(c.isSurrogate() ? U'?' : c.unicode());
      at = {at.editor + 1, at.snapshot + 1};
    }
  }
  return at;
}

Snapshot TakeSnapshot(QStringView plain) {
  Cp1251Writer out(static_cast<size_t>(plain.size()) + static_cast<size_t>(plain.count(QLatin1Char('\n'))));
  // The leading {0, 0} mark gives every lookup a mark at or before it.
  std::vector<CountMark> marks{CountMark{}};
  const CountMark end = AppendSnapshot(plain, {}, out, marks);
  return {out.Finish(), SnapshotIndex(std::move(marks), end.editor)};
}

SnapshotIndex::SnapshotIndex(std::vector<CountMark> marks, int size) : marks_(std::move(marks)), size_(size) {}

// Between two marks both counts go one to one.
size_t SnapshotIndex::SnapshotPosition(int editorPosition) const {
  const int position = std::clamp(editorPosition, 0, size_);
  const auto after = std::upper_bound(marks_.begin(), marks_.end(), position,
                                      [](int p, const CountMark& mark) { return p < mark.editor; });
  // Example, "ab\ncd": the marks are {0,0} and {3,4}; editor 4 takes mark {3,4} and gives snapshot
  // 5.
  const CountMark& mark = *std::prev(after);
  return mark.snapshot + static_cast<size_t>(position - mark.editor);
}

int SnapshotIndex::EditorPosition(size_t snapshotPosition) const {
  const auto after = std::upper_bound(marks_.begin(), marks_.end(), snapshotPosition,
                                      [](size_t p, const CountMark& mark) { return p < mark.snapshot; });
  const CountMark& mark = *std::prev(after);
  // The min stops at the text's end: size 5, mark {3,4} and snapshot 9 give editor 5, not 8.
  const size_t ahead = std::min(snapshotPosition - mark.snapshot, static_cast<size_t>(size_ - mark.editor));
  return mark.editor + static_cast<int>(ahead);
}

void SnapshotIndex::Replace(CountMark from, CountMark oldEnd, CountMark newEnd, const std::vector<CountMark>& marks) {
  const auto upTo = [](int p) { return [p](const CountMark& mark) { return mark.editor <= p; }; };
  // first is the first mark past from and last the first past oldEnd; the marks between lie in the
  // replaced text and are dropped.
  const auto first = std::partition_point(marks_.begin(), marks_.end(), upTo(from.editor));
  const auto last = std::partition_point(first, marks_.end(), upTo(oldEnd.editor));
  const int editorShift = newEnd.editor - oldEnd.editor;
  const auto snapshotShift = static_cast<ptrdiff_t>(newEnd.snapshot) - static_cast<ptrdiff_t>(oldEnd.snapshot);
  // Marks past the old end move by what each count grew, which may be negative.
  for (auto mark = last; mark != marks_.end(); ++mark) {
    mark->editor += editorShift;
    mark->snapshot = static_cast<size_t>(static_cast<ptrdiff_t>(mark->snapshot) + snapshotShift);
  }
  const auto at = marks_.erase(first, last);
  marks_.insert(at, marks.begin(), marks.end());
  size_ += editorShift;
}

// Straight into the string: a big book has no second copy on the way.
QString DecodePlainFile(std::string_view bytes) {
  // Sized to the byte count, then cut to the unit count that UserTextToUtf16 returns.
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  text.truncate(static_cast<qsizetype>(UserTextToUtf16(bytes, reinterpret_cast<char16_t*>(text.data()))));
  return text;
}

}  // namespace zv
