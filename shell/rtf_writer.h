// Writes a QTextDocument as RTF (code page 1251) with the properties that
// the reader takes back: paragraphs, bold, italic, underline, strike-out,
// size, colour and font face.
#pragma once

#include <QTextDocument>
#include <string>

namespace zv {

std::string WriteRtf(const QTextDocument& document);

}  // namespace zv
