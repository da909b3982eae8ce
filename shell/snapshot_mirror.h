// The editor's text as the snapshot (cp1251, CR LF) with its index, kept
// up to date paragraph by paragraph as the editor changes, so that a
// reading takes it without a walk over the editor's whole text.
#pragma once

#include <QObject>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>
#include <string>

#include "engine/reading_view.h"
#include "shell/editor_text.h"

namespace zv {

class SnapshotMirror {
 public:
  explicit SnapshotMirror(QTextDocument& document);
  SnapshotMirror(const SnapshotMirror&) = delete;
  SnapshotMirror& operator=(const SnapshotMirror&) = delete;

  const std::string& text() { return *sharedText(); }
  // The text as it stands, shared: a change later makes a text of its own
  // instead of changing this one.
  SharedText sharedText();
  const SnapshotIndex& index();

 private:
  void Changed(int from, int added);
  // Made again from the whole text: at the start, and when a change went unseen.
  void Rebuild();
  void Convert(const QTextBlock& first, const QTextBlock& last, int oldEnd);
  int PlainLength() const { return document_.characterCount() - 1; }

  QTextDocument& document_;
  QObject connection_;  // the mirror's end of the document's signal
  std::shared_ptr<std::string> text_ = std::make_shared<std::string>();
  SnapshotIndex index_;
};

}  // namespace zv
