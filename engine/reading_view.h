// The window as reading aloud sees it. Everything but PostToUi is called on
// the UI thread; positions count a line break as two characters (CR LF), and
// texts are cp1251.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace zv {

struct EditorSelection {
  size_t start = 0;   // the caret when nothing is selected
  size_t length = 0;
};

class ReadingView {
 public:
  virtual ~ReadingView() = default;

  // Read when a reading starts.
  virtual std::string EditorText() = 0;
  virtual EditorSelection Selection() = 0;
  virtual int LineCount() = 0;
  virtual std::string TextName() = 0;                // empty when no text was opened
  virtual std::filesystem::path TextFolder() = 0;  // the folder of the text last opened
  virtual void StoreTextSnapshot(const std::string& text) = 0;
  virtual void SetSelectionBold() = 0;

  // The reading's changes, in the order they are made.
  virtual void Select(size_t start, size_t length) = 0;
  virtual int CaretLine() = 0;  // counted from 1
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void HidePicture() = 0;
  virtual bool LoadPicture(const std::filesystem::path& file) = 0;  // false when missing or unreadable
  virtual void ShowPicture() = 0;
  virtual void MaximiseWindow() = 0;
  virtual void RestoreWindow() = 0;
  virtual void SetEditorWidth(int pixels) = 0;
  virtual void SetVoiceCaption(const std::string& name) = 0;

  // Runs the task on the UI thread after every task posted before it. Called
  // by the speech worker; never waits for the task.
  virtual void PostToUi(std::function<void()> task) = 0;
};

}  // namespace zv
