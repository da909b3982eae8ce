// The edge between the editor's Unicode text and the cp1251 text snapshot.
// The editor counts a paragraph break as one character, the snapshot as two
// (CR LF); characters map one to one otherwise.
#pragma once

#include <QString>
#include <QTextEdit>
#include <string>
#include <string_view>

namespace zv {

// The editor's text as plain text, paragraphs split by "\n". Unlike
// QTextEdit::toPlainText() it keeps no-break spaces.
QString EditorPlainText(const QTextEdit& editor);

// The editor's plain text as the snapshot: cp1251, lines ended by CR LF.
std::string SnapshotOf(const QString& plain);

// Snapshot text back as the editor's plain text.
QString TextOfSnapshot(std::string_view snapshot);

// The snapshot position of an editor position (both from 0).
size_t SnapshotPosition(const QString& plain, int editorPosition);

// The editor position of a snapshot position; one inside a line break is
// taken past it, one beyond the text to its end.
int EditorPosition(const QString& plain, size_t snapshotPosition);

// A plain-text file's bytes: UTF-8 when valid, otherwise cp1251.
QString DecodePlainFile(std::string_view bytes);

}  // namespace zv
