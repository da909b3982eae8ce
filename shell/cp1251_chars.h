// The cp1251 byte of a Unicode character, for the RTF escapes and the key echo.
#pragma once

#include <QChar>

namespace zv {

// The cp1251 byte of a character, or -1 when cp1251 has none.
int Cp1251Byte(QChar c);

}  // namespace zv
