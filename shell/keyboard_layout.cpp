/*
 * Maps the input method's current locale language to one of the echo's layout constants; any
 * language other than English, Russian or Ukrainian gives 0.
 */
#include "shell/keyboard_layout.h"

#include <QGuiApplication>
#include <QInputMethod>

#include "frontend/echo_texts.h"

namespace zv {

uint32_t LayoutOfLocale(const QLocale& locale) {
  switch (locale.language()) {
    case QLocale::English: return kLayoutEnglish;
    case QLocale::Russian: return kLayoutRussian;
    case QLocale::Ukrainian: return kLayoutUkrainian;
    default: return 0;
  }
}

uint32_t ActiveKeyboardLayout() { return LayoutOfLocale(QGuiApplication::inputMethod()->locale()); }

}  // namespace zv
