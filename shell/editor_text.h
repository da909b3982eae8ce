// The edge between the editor's Unicode text and the cp1251 text snapshot.
// The editor counts a paragraph break as one character, the snapshot as two
// (CR LF); characters map one to one otherwise.
#pragma once

#include <QString>
#include <QTextEdit>
#include <QStringView>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/unicode_cp1251.h"

namespace zv {

// The editor's text as plain text, paragraphs split by "\n". Unlike
// QTextEdit::toPlainText() it keeps no-break spaces.
QString EditorPlainText(const QTextEdit& editor);

// The editor's plain text as the snapshot: cp1251, lines ended by CR LF.
std::string SnapshotOf(const QString& plain);

// Snapshot text back as the editor's plain text.
QString TextOfSnapshot(std::string_view snapshot);

// A place in both counts (from 0).
struct CountMark {
  int editor = 0;
  size_t snapshot = 0;
};

// Appends the snapshot of plain text that starts at `at` to out, and a mark
// to marks where the counts part: after each line break (two characters in
// the snapshot) and each surrogate pair (one). Returns the counts at its end.
CountMark AppendSnapshot(QStringView plain, CountMark at, Cp1251Writer& out, std::vector<CountMark>& marks);

// Positions of one text in both counts, mapped without a walk over the text.
class SnapshotIndex {
 public:
  SnapshotIndex() = default;
  // The marks of AppendSnapshot from {0, 0}; size: the editor text's length.
  SnapshotIndex(std::vector<CountMark> marks, int size);

  size_t SnapshotPosition(int editorPosition) const;
  // One inside a line break is taken past it, one beyond the text to its end.
  int EditorPosition(size_t snapshotPosition) const;
  int size() const { return size_; }

  // The editor text from `from` to oldEnd (a place of this index) became
  // text that ends at newEnd, with the marks given between.
  void Replace(CountMark from, CountMark oldEnd, CountMark newEnd, const std::vector<CountMark>& marks);

 private:
  std::vector<CountMark> marks_{CountMark{}};
  int size_ = 0;
};

// The snapshot of the editor's plain text with its index, in one walk.
struct Snapshot {
  std::string text;
  SnapshotIndex index;
};
Snapshot TakeSnapshot(QStringView plain);

// A plain-text file's bytes: each line UTF-8 when it is valid UTF-8, otherwise cp1251.
QString DecodePlainFile(std::string_view bytes);

}  // namespace zv
