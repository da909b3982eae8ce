/*
 * Writes the document as cp1251 RTF in one pass over its blocks and fragments. Each fragment
 * becomes \plain, its format words and its escaped text, and each block ends with \par. The fonts
 * and colours the body uses are collected on the way, so the header tables are written after the
 * body, once their indexes are known.
 */
#include "shell/rtf_writer.h"

#include <QColor>
#include <QTextBlock>
#include <QTextFragment>
#include <cmath>
#include <vector>

#include "shell/cp1251_chars.h"

namespace zv {
namespace {

// Index of the value in the table, appended when new.
template <typename T>
int IndexOf(std::vector<T>& table, const T& value) {
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i] == value) return static_cast<int>(i);
  }
  table.push_back(value);
  return static_cast<int>(table.size() - 1);
}

void AppendEscaped(std::string& out, const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u == '\\' || u == '{' || u == '}') {
      out += '\\';
      out += static_cast<char>(u);
    } else if (u == '\t') {
      out += "\\tab ";
    } else if (u == QChar::LineSeparator) {
      out += "\\line ";
    } else if (u == QChar::ObjectReplacementCharacter || u < 0x20) {
      continue;  // pictures and control characters are not written
    } else if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (const int b = Cp1251Byte(c); b >= 0) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\'";
      out += kHex[b >> 4];
      out += kHex[b & 15];
    } else {
      out += "\\u" + std::to_string(static_cast<int16_t>(u)) + "?";
    }
  }
}

QString FamilyOf(const QTextCharFormat& format, const QString& defaultFamily) {
  const QStringList families = format.fontFamilies().toStringList();
  return families.isEmpty() || families.first().isEmpty() ? defaultFamily : families.first();
}

}  // namespace

std::string WriteRtf(const QTextDocument& document) {
  const QString defaultFamily = document.defaultFont().family();
  // Font 0 is the document's default family, which matches \deff0.
  std::vector<QString> fonts{defaultFamily};
  std::vector<QRgb> colors;
  std::string body;

  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat f = fragment.charFormat();
      // \plain clears the previous fragment's properties, so only the properties that are set need
      // writing.
      body += "\\plain\\f" + std::to_string(IndexOf(fonts, FamilyOf(f, defaultFamily)));
      if (f.fontPointSize() > 0) body += "\\fs" + std::to_string(std::lround(f.fontPointSize() * 2));
      if (f.fontWeight() >= QFont::Bold) body += "\\b";
      if (f.fontItalic()) body += "\\i";
      if (f.fontUnderline()) body += "\\ul";
      if (f.fontStrikeOut()) body += "\\strike";
      if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush) {
        // The index is one higher because entry 0 of \colortbl is the bare leading ";", the
        // automatic colour.
        body += "\\cf" + std::to_string(IndexOf(colors, f.foreground().color().rgb()) + 1);
      }
      body += ' ';
      AppendEscaped(body, fragment.text());
    }
    body += "\\par\r\n";
  }

  std::string out = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl";
  for (size_t i = 0; i < fonts.size(); ++i) {
    // Every font is declared as charset 204, which is cp1251, matching how the text is escaped.
    out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset204 ";
    AppendEscaped(out, fonts[i]);
    out += ";}";
  }
  out += "}\r\n{\\colortbl ;";
  for (const QRgb c : colors) {
    out += "\\red" + std::to_string(qRed(c)) + "\\green" + std::to_string(qGreen(c)) + "\\blue" +
           std::to_string(qBlue(c)) + ";";
  }
  out += "}\r\n\\uc1\\pard\r\n" + body + "}\r\n";
  return out;
}

}  // namespace zv
