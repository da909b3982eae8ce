// Reads RTF into a QTextDocument: paragraphs, bold, italic, underline,
// strike-out, size, colour and font face. Text decodes in the code page that
// \ansicpg or its font's \fcharset names, East Asian double-byte ones too.
// Unknown destinations are skipped; malformed input loads what it can.
#pragma once

#include <QTextDocument>
#include <string_view>

namespace zv {

// Whether the bytes are RTF (they begin with "{\rtf").
bool LooksLikeRtf(std::string_view bytes);

// Replaces the document's content with the RTF's text. The paragraph mark
// that ends the last paragraph is the document's own, as word processors
// write it, so "a\par}" gives one paragraph.
void ReadRtf(std::string_view rtf, QTextDocument& document);

}  // namespace zv
