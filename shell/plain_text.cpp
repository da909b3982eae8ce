/*
 * Clears the caret's selection and character format and puts that cursor back in the editor, then
 * sets the plain text.
 */
#include "shell/plain_text.h"

#include <QTextCursor>

namespace zv {

void ReplacePlainText(QTextEdit& editor, const QString& text) {
  QTextCursor cursor = editor.textCursor();
  cursor.clearSelection();
  cursor.setCharFormat(QTextCharFormat());
  editor.setTextCursor(cursor);
  editor.setPlainText(text);
}

}  // namespace zv
