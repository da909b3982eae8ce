// Replacing the editor's whole text with plain text.
#pragma once

#include <QString>
#include <QTextEdit>

namespace zv {

// The new text carries no colour, weight or other character format, whatever
// the caret stood on (setPlainText alone gives it the caret's format).
void ReplacePlainText(QTextEdit& editor, const QString& text);

}  // namespace zv
