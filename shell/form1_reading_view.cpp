// The window as reading aloud sees it: the editor's text and selection in
// the snapshot's terms, and the changes the reading makes, on the UI thread.
#include <QTextCursor>
#include <algorithm>

#include "frontend/unicode_cp1251.h"
#include "shell/editor_lines.h"
#include "shell/editor_text.h"
#include "shell/form1.h"

namespace zv {

std::string TForm1::EditorText() { return SnapshotOf(RE1->toPlainText()); }

EditorSelection TForm1::Selection() {
  const QString plain = RE1->toPlainText();
  const QTextCursor cursor = RE1->textCursor();
  const size_t start = SnapshotPosition(plain, cursor.selectionStart());
  return {start, SnapshotPosition(plain, cursor.selectionEnd()) - start};
}

int TForm1::LineCount() { return CountedLines(LayOutLines(*RE1->document())); }

std::string TForm1::TextName() { return Utf8ToCp1251(textName_.toStdString()); }

std::filesystem::path TForm1::TextFolder() { return std::filesystem::path(textFolder_.toStdString()); }

void TForm1::StoreTextSnapshot(const std::string& text) { textSnapshot_ = text; }

void TForm1::SetSelectionBold() {
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  RE1->textCursor().mergeCharFormat(bold);
}

// The caret ends up at the line's end, as the line count of the caption expects.
void TForm1::Select(size_t start, size_t length) {
  const QString plain = RE1->toPlainText();
  QTextCursor cursor = RE1->textCursor();
  cursor.setPosition(EditorPosition(plain, start));
  cursor.setPosition(EditorPosition(plain, start + length), QTextCursor::KeepAnchor);
  RE1->setTextCursor(cursor);
}

int TForm1::CaretLine() { return LineOfPosition(LayOutLines(*RE1->document()), RE1->textCursor().position()); }

void TForm1::SetCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(Cp1251ToUtf8(caption)));
}

void TForm1::HidePicture() { Image1->HidePicture(); }

bool TForm1::LoadPicture(const std::filesystem::path& file) { return Image1->Load(file); }

void TForm1::ShowPicture() { Image1->ShowPicture(); }

void TForm1::MaximiseWindow() { setWindowState(windowState() | Qt::WindowMaximized); }

void TForm1::RestoreWindow() { setWindowState(windowState() & ~Qt::WindowMaximized); }

// The picture area takes the rest, and keeps it when the window grows.
void TForm1::SetEditorWidth(int pixels) {
  const int rest = Splitter1->width() - Splitter1->handleWidth() - pixels;
  Splitter1->setSizes({pixels, std::max(rest, 1)});
}

void TForm1::SetVoiceCaption(const std::string& name) { glm->setTitle(QString::fromStdString(Cp1251ToUtf8(name))); }

// Posted events to one receiver are delivered in the order posted; a task
// still queued when the window goes is dropped with it.
void TForm1::PostToUi(std::function<void()> task) {
  QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

}  // namespace zv
