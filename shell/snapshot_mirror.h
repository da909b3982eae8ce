// The editor's text as the snapshot (cp1251, CR LF) with its index, kept
// up to date paragraph by paragraph as the editor changes, so that a
// reading takes it without a walk over the editor's whole text.
#pragma once

#include <QObject>
#include <QTextBlock>
#include <QTextDocument>
#include <cstdint>
#include <string>

#include "shell/editor_text.h"

namespace zv {

class SnapshotMirror {
 public:
  explicit SnapshotMirror(QTextDocument& document);
  SnapshotMirror(const SnapshotMirror&) = delete;
  SnapshotMirror& operator=(const SnapshotMirror&) = delete;

  const std::string& text();
  const SnapshotIndex& index();
  // Counts the document's changes, of text or of format.
  uint64_t changes() const { return changes_; }

 private:
  void Changed(int from, int added);
  // Made again from the whole text: at the start, and when a change went unseen.
  void Rebuild();
  void Convert(const QTextBlock& first, const QTextBlock& last, int oldEnd);
  int PlainLength() const { return document_.characterCount() - 1; }

  QTextDocument& document_;
  QObject connection_;  // the mirror's end of the document's signal
  std::string text_;
  SnapshotIndex index_;
  uint64_t changes_ = 0;
};

}  // namespace zv
