#include <QGuiApplication>
#include <QTextDocument>

#include "fuzz/entries.h"
#include "shell/rtf_reader.h"

namespace zv::fuzz {

void RtfInput(std::string_view input) {
  // Fonts need an application; the test that replays inputs may have one.
  static int argc = 1;
  static char name[] = "zv-fuzz-rtf";
  static char* argv[] = {name, nullptr};
  if (QCoreApplication::instance() == nullptr) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
  }
  QTextDocument document;
  ReadRtf(input, document);
  document.toPlainText();
}

}  // namespace zv::fuzz
