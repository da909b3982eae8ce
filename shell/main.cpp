// Звучайка: the program entry. The window loads its data folder (the working
// directory) at its first activation.
#include <QApplication>

#include "engine/speech_system.h"
#include "shell/form1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Звучайка");
  zv::SpeechSystem speech;
  zv::TForm1 form(speech);
  form.show();
  return app.exec();
}
