// The window as reading aloud sees it. Everything but PostToUi is called on
// the UI thread; positions count a line break as two characters (CR LF), and
// texts are cp1251.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zv {

struct EditorSelection {
  size_t start = 0;   // the caret when nothing is selected
  size_t length = 0;
};

// The editor's text as a reading takes it: never changed once handed out,
// so that the reading and the Esc snapshot share one copy of a big book.
using SharedText = std::shared_ptr<const std::string>;

class ReadingView {
 public:
  virtual ~ReadingView() = default;

  // Read when a reading starts.
  virtual SharedText EditorText() = 0;
  virtual EditorSelection Selection() = 0;
  virtual int LineCount() = 0;
  virtual void StoreTextSnapshot(SharedText text) = 0;
  virtual void SetSelectionBold() = 0;

  // What the reading reaches, in order.
  // A line is about to be heard: length characters from start, of the
  // lineCount lines the editor had when the reading began.
  virtual void LineReached(size_t start, size_t length, int lineCount) = 0;
  // Picture markup: the digits after the "$" ("0" hides the picture).
  virtual void PictureMarked(std::string_view digits) = 0;
  virtual void VoiceSwitched(char voice) = 0;

  // Runs the task on the UI thread after every task posted before it. Called
  // by the speech worker; never waits for the task.
  virtual void PostToUi(std::function<void()> task) = 0;
};

}  // namespace zv
