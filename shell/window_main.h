// The program's window from start to end, shared by the program entry and
// the test that ends a running window with SIGTERM.
#pragma once

#include <QApplication>
#include <functional>

#include "shell/form1.h"

namespace zv {

// Shows the window and runs the event loop until it closes. SIGTERM and the
// desktop session's end close it as the user would, but the correction
// dictionary's changes are saved without asking. shown runs once the window
// is shown.
int RunWindow(QApplication& app, const std::function<void(TForm1&)>& shown = {});

}  // namespace zv
