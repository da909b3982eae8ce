// The program's window as the program runs it, which after its start-up
// adds the selected word "мо\ва" to the correction dictionary, unsaved, and
// says "ready" on standard output. The test then ends it with SIGTERM.
#include <QApplication>
#include <QTextEdit>
#include <cstdio>

#include "shell/window_main.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return zv::RunWindow(app, [](zv::TForm1& form) {
    form.FormActivate();
    auto* editor = form.findChild<QTextEdit*>("RE1");
    editor->setPlainText("мо\\ва");
    editor->selectAll();
    form.tuslkormClick();
    std::puts("ready");
    std::fflush(stdout);
  });
}
