#include "shell/window_main.h"

#include "engine/speech_system.h"
#include "shell/termination_signal.h"

namespace zv {

int RunWindow(QApplication& app, const std::function<void(TForm1&)>& shown) {
  QApplication::setApplicationName("Звучайка");
  SpeechSystem speech;
  TForm1 form(speech);
  TerminationSignal sigterm([&form] { form.EndSession(); });
  // The session manager may still cancel the logout: keep the data, stay open.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &form, [&form] { form.CommitData(); });
  QObject::connect(&app, &QCoreApplication::aboutToQuit, &form, [&form] { form.EndSession(); });
  form.show();
  if (shown) shown(form);
  return app.exec();
}

}  // namespace zv
