// The windows of an X display as a window manager sees them: found by their
// caption and asked to close.
#pragma once

#include <string>

struct _XDisplay;

namespace zv::test {

class X11Windows {
 public:
  X11Windows();  // the display of $DISPLAY
  ~X11Windows();
  X11Windows(const X11Windows&) = delete;
  X11Windows& operator=(const X11Windows&) = delete;

  bool opened() const { return display_ != nullptr; }
  // A window whose caption (UTF-8) begins with the prefix, or 0; the whole
  // caption goes to caption.
  unsigned long FindTitled(const std::string& prefix, std::string& caption);
  // Gives the window the keyboard focus, as a window manager does with a new
  // window: its activation follows.
  void Focus(unsigned long window);
  // Sends WM_DELETE_WINDOW, as a window manager's close button does.
  void RequestClose(unsigned long window);

 private:
  unsigned long Search(unsigned long window, const std::string& prefix, std::string& caption, int depth);
  std::string Caption(unsigned long window);

  _XDisplay* display_;
};

}  // namespace zv::test
