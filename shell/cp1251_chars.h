// cp1251 bytes and Unicode characters, one at a time, for the RTF escapes.
#pragma once

#include <QChar>

namespace zv {

// The character of a cp1251 byte.
QChar Cp1251Char(unsigned char byte);

// The cp1251 byte of a character, or -1 when cp1251 has none.
int Cp1251Byte(QChar c);

}  // namespace zv
