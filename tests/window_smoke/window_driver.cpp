// Starts the program in a working directory on the X display, waits for its
// start-up caption, takes a screenshot and closes the window as a user
// would. Succeeds when the program then ends by itself with 0, having
// written its last-file record. The caption is that of an empty data folder
// and the record goes into the working directory, unless given.
// Usage: window-driver PROGRAM WORK_FOLDER SCREENSHOT.png [CAPTION_START [RECORD_FOLDER]]
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <cstdio>

#include "x11_windows.h"

namespace {

int Fail(const char* what) {
  std::fprintf(stderr, "window-driver: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || argc > 6)
    return Fail("usage: window-driver PROGRAM WORK_FOLDER SCREENSHOT.png [CAPTION_START [RECORD_FOLDER]]");
  QGuiApplication app(argc, argv);
  const QString program = QString::fromLocal8Bit(argv[1]);
  const QString work = QString::fromLocal8Bit(argv[2]);
  const QString screenshot = QString::fromLocal8Bit(argv[3]);
  const std::string started = argc > 4 ? argv[4] : "Звучайка      СловНаг 0     СловКор 0     EDic 0";
  const QString recordFolder = argc > 5 ? QString::fromLocal8Bit(argv[5]) : work;

  zv::test::X11Windows windows;
  if (!windows.opened()) return Fail("no X display");
  QProcess zvuchaika;
  zvuchaika.setWorkingDirectory(work);
  zvuchaika.setProcessChannelMode(QProcess::ForwardedChannels);
  zvuchaika.start(program, {});
  if (!zvuchaika.waitForStarted(10'000)) return Fail("the program did not start");

  // The start-up runs at the first activation, which needs the focus that a
  // window manager would give; it ends with the caption.
  std::string caption;
  unsigned long window = 0;
  for (QDeadlineTimer deadline(30'000); caption.rfind(started, 0) != 0; QThread::msleep(100)) {
    if (deadline.hasExpired()) return Fail("no window with the start-up caption");
    if (zvuchaika.state() == QProcess::NotRunning) return Fail("the program ended by itself");
    window = windows.FindTitled("Звучайка", caption);
    if (window != 0) windows.Focus(window);
  }
  std::printf("caption: %s\n", caption.c_str());
  QThread::msleep(500);  // the first paint

  const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(static_cast<WId>(window));
  if (shot.isNull() || !shot.save(screenshot, "PNG")) return Fail("no screenshot");
  std::printf("screenshot: %s (%dx%d)\n", qPrintable(screenshot), shot.width(), shot.height());

  windows.RequestClose(window);
  if (!zvuchaika.waitForFinished(10'000)) {
    zvuchaika.kill();
    zvuchaika.waitForFinished();
    return Fail("the program did not close");
  }
  if (zvuchaika.exitStatus() != QProcess::NormalExit || zvuchaika.exitCode() != 0) {
    return Fail("the program did not end cleanly");
  }
  if (!QFileInfo::exists(QDir(recordFolder).filePath("lof"))) return Fail("no last-file record was written");
  std::printf("closed cleanly\n");
  return 0;
}
