/*
 * Maps a character to its cp1251 byte through a table built once, on first use, by decoding each
 * of the 256 bytes.
 */
#include "shell/cp1251_chars.h"

#include <QHash>
#include <QString>
#include <string>

#include "frontend/unicode_cp1251.h"

namespace zv {
namespace {

QHash<char16_t, int> MakeBytes() {
  QHash<char16_t, int> bytes;
  for (int b = 0; b < 256; ++b) {
    const QString s = QString::fromStdString(Cp1251ToUtf8(std::string(1, static_cast<char>(b))));
    // A byte whose decoding is not one character, or is U+FFFD, stays out, so that character gives
    // -1.
    if (s.size() == 1 && s[0] != QChar(QChar::ReplacementCharacter)) bytes.insert(s[0].unicode(), b);
  }
  return bytes;
}

}  // namespace

int Cp1251Byte(QChar c) {
  static const QHash<char16_t, int> bytes = MakeBytes();
  return bytes.value(c.unicode(), -1);
}

}  // namespace zv
