#include "shell/cp1251_chars.h"

#include <QHash>
#include <QString>
#include <array>
#include <string>

#include "frontend/unicode_cp1251.h"

namespace zv {
namespace {

struct Tables {
  std::array<QChar, 256> chars;
  QHash<char16_t, int> bytes;

  Tables() {
    for (int b = 0; b < 256; ++b) {
      chars[b] = QString::fromStdString(Cp1251ToUtf8(std::string(1, static_cast<char>(b))))[0];
      bytes.insert(chars[b].unicode(), b);
    }
  }
};

const Tables& TheTables() {
  static const Tables tables;
  return tables;
}

}  // namespace

QChar Cp1251Char(unsigned char byte) { return TheTables().chars[byte]; }

int Cp1251Byte(QChar c) { return TheTables().bytes.value(c.unicode(), -1); }

}  // namespace zv
