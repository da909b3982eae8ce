/*
 * Holds one Xlib display connection and uses it to find a window by the start of its UTF-8
 * caption, give it the focus and ask it to close. FindTitled walks the window tree depth-first
 * from the root to a fixed depth and reads each window's _NET_WM_NAME through Caption. Focus and
 * RequestClose flush right away, so the request reaches the server without waiting for a later
 * call. The constructor installs a process-wide handler that ignores X errors, so a window
 * destroyed mid-search only gives an empty caption or an unread subtree.
 */
#include "x11_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace zv::test {
namespace {

// Without a window manager the program's windows are the root's children;
// with one they are a level or two further down.
constexpr int kDepth = 3;

// A window that went away between two requests is no reason to end.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

X11Windows::X11Windows() : display_(XOpenDisplay(nullptr)) { XSetErrorHandler(&IgnoreError); }

X11Windows::~X11Windows() {
  if (display_) XCloseDisplay(display_);
}

unsigned long X11Windows::FindTitled(const std::string& prefix, std::string& caption) {
  return Search(DefaultRootWindow(display_), prefix, caption, kDepth);
}

unsigned long X11Windows::Search(unsigned long window, const std::string& prefix, std::string& caption,
                                 int depth) {
  const std::string own = Caption(window);
  // An empty prefix matches the first window examined, the root itself.
  if (own.compare(0, prefix.size(), prefix) == 0 && own.size() >= prefix.size()) {
    caption = own;
    return window;
  }
  // Depth counts levels below the root: with kDepth 3 the root, its children, grandchildren and
  // great-grandchildren are examined.
  if (depth == 0) return 0;
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display_, window, &root, &parent, &children, &count)) return 0;
  unsigned long found = 0;
  // Children are tried in the order XQueryTree returns them and the loop stops at the first match,
  // so the first match in depth-first order wins.
  for (unsigned int i = 0; i < count && found == 0; ++i) found = Search(children[i], prefix, caption, depth - 1);
  if (children) XFree(children);
  return found;
}

std::string X11Windows::Caption(unsigned long window) {
  const Atom name = XInternAtom(display_, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
  Atom type = 0;
  int format = 0;
  unsigned long items = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  std::string caption;
  // At most 1024 32-bit units (4096 bytes) are read, so a longer caption is cut. A property of a
  // type other than UTF8_STRING returns no items, which gives an empty caption.
  if (XGetWindowProperty(display_, window, name, 0, 1024, False, utf8, &type, &format, &items, &left, &data) ==
          Success &&
      data) {
    caption.assign(reinterpret_cast<const char*>(data), items);
  }
  if (data) XFree(data);
  return caption;
}

void X11Windows::Focus(unsigned long window) {
  // RevertToParent passes the focus to the parent if this window becomes unviewable.
  XSetInputFocus(display_, window, RevertToParent, CurrentTime);
  XFlush(display_);
}

void X11Windows::RequestClose(unsigned long window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  // The client message carries the protocol atom in l[0] and the timestamp in l[1]. With
  // NoEventMask it goes to the client that created the window.
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display_, window, False, NoEventMask, &event);
  XFlush(display_);
}

}  // namespace zv::test
