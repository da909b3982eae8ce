#include "shell/editor_text.h"

#include <algorithm>

#include "frontend/unicode_cp1251.h"

namespace zv {

std::string SnapshotOf(const QString& plain) {
  QString crlf = plain;
  crlf.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return Utf8ToCp1251(crlf.toStdString());
}

QString TextOfSnapshot(std::string_view snapshot) {
  QString text = QString::fromStdString(Cp1251ToUtf8(snapshot));
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return text;
}

size_t SnapshotPosition(const QString& plain, int editorPosition) {
  const int end = std::min<int>(std::max(editorPosition, 0), static_cast<int>(plain.size()));
  size_t position = 0;
  for (int i = 0; i < end; ++i) {
    const QChar c = plain[i];
    if (c.isLowSurrogate() && i > 0 && plain[i - 1].isHighSurrogate()) continue;
    position += c == QLatin1Char('\n') ? 2 : 1;
  }
  return position;
}

int EditorPosition(const QString& plain, size_t snapshotPosition) {
  const int n = static_cast<int>(plain.size());
  size_t position = 0;
  int i = 0;
  while (i < n && position < snapshotPosition) {
    const QChar c = plain[i++];
    position += c == QLatin1Char('\n') ? 2 : 1;
    if (c.isHighSurrogate() && i < n && plain[i].isLowSurrogate()) ++i;
  }
  return i;
}

QString DecodePlainFile(std::string_view bytes) {
  return QString::fromStdString(UserTextToUtf8(bytes));
}

}  // namespace zv
