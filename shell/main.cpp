// Звучайка: the program entry. The window loads its data folder (the working
// directory) at its first activation.
#include <QApplication>

#include "shell/window_main.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return zv::RunWindow(app);
}
