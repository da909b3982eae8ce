// The window as reading aloud sees it: the editor's text and selection in
// the snapshot's terms, and the changes the reading makes, on the UI thread.
#include <QTextCursor>
#include <algorithm>

#include "frontend/unicode_cp1251.h"
#include "shell/editor_lines.h"
#include "shell/editor_text.h"
#include "shell/form1.h"
#include "shell/menu_captions.h"

namespace zv {

std::string TForm1::EditorText() { return SnapshotOf(RE1->toPlainText()); }

EditorSelection TForm1::Selection() {
  const QString plain = RE1->toPlainText();
  const QTextCursor cursor = RE1->textCursor();
  const size_t start = SnapshotPosition(plain, cursor.selectionStart());
  return {start, SnapshotPosition(plain, cursor.selectionEnd()) - start};
}

int TForm1::LineCount() { return CountedLines(LayOutLines(*RE1->document())); }

void TForm1::StoreTextSnapshot(const std::string& text) { textSnapshot_ = text; }

void TForm1::SetSelectionBold() {
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  RE1->textCursor().mergeCharFormat(bold);
}

// The line is selected, the caret at its end, and the caption counts the
// lines; the text's name goes through cp1251 like the rest of the text.
void TForm1::LineReached(size_t start, size_t length, int lineCount) {
  const QString plain = RE1->toPlainText();
  QTextCursor cursor = RE1->textCursor();
  cursor.setPosition(EditorPosition(plain, start));
  cursor.setPosition(EditorPosition(plain, start + length), QTextCursor::KeepAnchor);
  RE1->setTextCursor(cursor);
  const int caretLine = LineOfPosition(LayOutLines(*RE1->document()), RE1->textCursor().position());
  const std::string name = Cp1251ToUtf8(Utf8ToCp1251(textName_.toStdString()));
  setWindowTitle(QString::fromStdString(name + "  Строк " + std::to_string(lineCount) + " Строка " +
                                        std::to_string(caretLine)));
}

// "$0" gives the editor the whole window again; any other number maximises
// the window and shows pic<N>.bmp of the text's folder beside a narrow
// editor. A picture that cannot be had stays hidden; the reading goes on.
void TForm1::PictureMarked(std::string_view digits) {
  Image1->HidePicture();
  if (digits == "0") {
    setWindowState(windowState() & ~Qt::WindowMaximized);
    SetEditorWidth(kEditorWidthAlone);
    return;
  }
  setWindowState(windowState() | Qt::WindowMaximized);
  SetEditorWidth(kEditorWidthWithPicture);
  const std::filesystem::path folder(textFolder_.toStdString());
  if (Image1->Load(folder / ("pic" + std::string(digits) + ".bmp"))) Image1->ShowPicture();
}

// The picture area takes the rest, and keeps it when the window grows.
void TForm1::SetEditorWidth(int pixels) {
  const int rest = Splitter1->width() - Splitter1->handleWidth() - pixels;
  Splitter1->setSizes({pixels, std::max(rest, 1)});
}

void TForm1::VoiceSwitched(char voice) { glm->setTitle(VoiceCaption(voice)); }

// Posted events to one receiver are delivered in the order posted; a task
// still queued when the window goes is dropped with it.
void TForm1::PostToUi(std::function<void()> task) {
  QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

}  // namespace zv
