// The editor commands and the text conversions of the "Правка" menu.
#include "frontend/numbers.h"
#include "frontend/unicode_cp1251.h"
#include "shell/editor_focus.h"
#include "shell/editor_lines.h"
#include "shell/editor_text.h"
#include "shell/form1.h"
#include "shell/plain_text.h"
#include "shell/text_conversions.h"

namespace zv {

// Pastes, then runs the Doc->Txt conversion over the whole editor, not only the pasted part. That
// conversion also replaces the text snapshot and sets the caption to "Doc->Txt OK".
void TForm1::insmClick() {
  RE1->paste();
  RE1->selectAll();
  DocTxt1mClick();
}

void TForm1::copmClick() { RE1->copy(); }

void TForm1::cutmClick() { RE1->cut(); }

void TForm1::clmClick() { RE1->clear(); }

void TForm1::selallClick() { RE1->selectAll(); }

// If the font dialog is cancelled, nothing changes. Otherwise the chosen font goes to the
// selection, or, with no selection, to the whole document.
void TForm1::fontsmClick() {
  const auto font = dialogs_->ChooseFont();
  if (!font) return;
  QTextCursor cursor = RE1->textCursor();
  QTextCharFormat format;
  if (cursor.hasSelection()) {
    // Size and style only: the selection keeps its face.
    if (font->pointSizeF() > 0) {
      format.setFontPointSize(font->pointSizeF());
    } else {
      format.setProperty(QTextFormat::FontPixelSize, font->pixelSize());
    }
    format.setFontWeight(font->weight());
    format.setFontItalic(font->italic());
    format.setFontUnderline(font->underline());
    format.setFontStrikeOut(font->strikeOut());
  } else {
    // Without a selection the default font is changed and every character also gets the face, so
    // text that already has its own format changes too.
    RE1->document()->setDefaultFont(*font);
    cursor.select(QTextCursor::Document);
    format.setFont(*font);
  }
  // Merging sets only the properties filled in above, so the word colours from "Виділити Кольором"
  // stay.
  cursor.mergeCharFormat(format);
}

void TForm1::fitmClick() {
  FiD1->show();
  FiD1->raise();
  FiD1->activateWindow();
}

// The search is case-sensitive and does not wrap. The match becomes the selection, so each Find
// goes on after it. For example, in "abab" with nothing selected, "ab" selects 0..2, then 2..4; a
// third Find finds nothing and leaves 2..4 selected.
void TForm1::FiD1Find(const QString& text) {
  const QTextCursor selection = RE1->textCursor();
  // From the end of the selection, or from the beginning, never from the caret.
  const int start = selection.hasSelection() ? selection.selectionEnd() : 0;
  const QTextCursor found = RE1->document()->find(text, start, QTextDocument::FindCaseSensitively);
  if (found.isNull()) return;
  // The editor's window takes the keys back from the find dialog.
  ReturnKeysTo(*RE1);
  RE1->setTextCursor(found);
}

// The editor text goes through cp1251 for the conversion and back. The snapshot is left as it was.
void TForm1::dtowmClick() {
  const std::string words = NumbersToWords(Utf8ToCp1251(EditorPlainText(*RE1).toStdString()));
  ReplacePlainText(*RE1, QString::fromStdString(Cp1251ToUtf8(words)));
}

// The snapshot keeps the text from before the conversion, so Esc undoes it.
void TForm1::Dos1Click() {
  setTextSnapshot(SnapshotOf(EditorPlainText(*RE1)));
  ReplacePlainText(*RE1, TextOfSnapshot(DosToWin(textSnapshot())));
}

// Each line is cut from the raw text by the layout's start and length. A trailing soft line break
// is dropped so that it does not stay inside the line.
std::vector<std::string> TForm1::DisplayedLines() {
  const QString text = RE1->document()->toRawText();  // keeps the line separators
  std::vector<std::string> lines;
  for (const DisplayedLine& line : LayOutLines(*RE1->document())) {
    QString shown = text.mid(line.start, line.length);
    if (shown.endsWith(QChar(QChar::LineSeparator))) shown.chop(1);
    lines.push_back(shown.toStdString());
  }
  return lines;
}

// The joined text uses CR LF. The snapshot keeps that in cp1251, while the editor gets plain LF
// line ends.
void TForm1::DocTxt1mClick() {
  const std::string text = DisplayedLinesToText(DisplayedLines());
  setTextSnapshot(Utf8ToCp1251(text));
  ReplacePlainText(*RE1, QString::fromStdString(text).replace("\r\n", "\n"));
  setWindowTitle("Doc->Txt OK");
}

void TForm1::Html1Click() { RE1->selectAll(); }

// Works on the UTF-8 plain text, so any formatting is lost.
void TForm1::StripTagsOfEditor() {
  ReplacePlainText(*RE1, QString::fromStdString(StripTags(EditorPlainText(*RE1).toStdString())));
}

}  // namespace zv
