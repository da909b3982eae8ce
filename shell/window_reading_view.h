// The window as reading aloud sees it: the editor's text and selection in
// the snapshot's terms, and the reading's lines, pictures and voices shown
// on the UI thread.
#pragma once

#include "engine/reading_view.h"
#include "shell/editor_lines.h"
#include "shell/snapshot_mirror.h"

namespace zv {

class TForm1;

class WindowReadingView : public ReadingView {
 public:
  // The form's editor is made before its reading view.
  explicit WindowReadingView(TForm1& form);

  SharedText EditorText() override;
  EditorSelection Selection() override;
  int LineCount() override;
  void StoreTextSnapshot(SharedText text) override;
  void SetSelectionBold() override;
  void LineReached(size_t start, size_t length, int lineCount) override;
  void PictureMarked(std::string_view digits) override;
  void VoiceSwitched(char voice) override;
  void PostToUi(std::function<void()> task) override;

 private:
  // Picture markup: the editor takes that many pixels, the picture the rest.
  void SetEditorWidth(int pixels);

  TForm1& form_;
  // Kept as the editor changes, so that neither F9 nor a line walks the whole text.
  SnapshotMirror mirror_;
  DisplayedLineCounts lines_;
};

}  // namespace zv
