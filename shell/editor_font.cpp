/*
 * Each starting font is the desktop's general system font set to a fixed pixel height, not a point
 * size.
 */
#include "shell/editor_font.h"

#include <QFontDatabase>

namespace zv {
namespace {

QFont SansAt(int pixels) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPixelSize(pixels);
  return font;
}

}  // namespace

QFont WindowFont() { return SansAt(11); }
QFont EditorFont() { return SansAt(13); }
QFont DialogStartFont() { return SansAt(11); }

}  // namespace zv
