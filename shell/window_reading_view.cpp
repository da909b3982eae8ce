#include <QTextCursor>
#include <algorithm>

#include "shell/window_reading_view.h"

#include "frontend/unicode_cp1251.h"
#include "shell/editor_lines.h"
#include "shell/form1.h"
#include "shell/menu_captions.h"

namespace zv {

WindowReadingView::WindowReadingView(TForm1& form)
    : form_(form), mirror_(*form.RE1->document()), lines_(*form.RE1->document()) {}

SharedText WindowReadingView::EditorText() { return mirror_.sharedText(); }

EditorSelection WindowReadingView::Selection() {
  const QTextCursor cursor = form_.RE1->textCursor();
  const size_t start = mirror_.index().SnapshotPosition(cursor.selectionStart());
  return {start, mirror_.index().SnapshotPosition(cursor.selectionEnd()) - start};
}

int WindowReadingView::LineCount() { return lines_.Count(); }

void WindowReadingView::StoreTextSnapshot(SharedText text) { form_.textSnapshot_ = std::move(text); }

void WindowReadingView::SetSelectionBold() {
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  form_.RE1->textCursor().mergeCharFormat(bold);
}

// The line is selected, the caret at its end, and the caption counts the
// lines; the text's name goes through cp1251 like the rest of the text.
void WindowReadingView::LineReached(size_t start, size_t length, int lineCount) {
  const SnapshotIndex& index = mirror_.index();
  QTextCursor cursor = form_.RE1->textCursor();
  cursor.setPosition(index.EditorPosition(start));
  cursor.setPosition(index.EditorPosition(start + length), QTextCursor::KeepAnchor);
  form_.RE1->setTextCursor(cursor);
  const int caretLine = lines_.LineOf(form_.RE1->textCursor().position());
  const std::string name = Cp1251ToUtf8(Utf8ToCp1251(form_.textName_.toStdString()));
  form_.setWindowTitle(QString::fromStdString(name + "  Строк " + std::to_string(lineCount) + " Строка " +
                                        std::to_string(caretLine)));
}

// "$0" gives the editor the whole window again; any other number maximises
// the window and shows pic<N>.bmp of the text's folder beside a narrow
// editor. A picture that cannot be had stays hidden; the reading goes on.
void WindowReadingView::PictureMarked(std::string_view digits) {
  form_.Image1->HidePicture();
  if (digits == "0") {
    form_.setWindowState(form_.windowState() & ~Qt::WindowMaximized);
    SetEditorWidth(kEditorWidthAlone);
    return;
  }
  form_.setWindowState(form_.windowState() | Qt::WindowMaximized);
  SetEditorWidth(kEditorWidthWithPicture);
  const std::filesystem::path folder(form_.textFolder_.toStdString());
  if (form_.Image1->Load(folder / ("pic" + std::string(digits) + ".bmp"))) form_.Image1->ShowPicture();
}

// The picture area takes the rest, and keeps it when the window grows.
void WindowReadingView::SetEditorWidth(int pixels) {
  const int rest = form_.Splitter1->width() - form_.Splitter1->handleWidth() - pixels;
  form_.Splitter1->setSizes({pixels, std::max(rest, 1)});
}

void WindowReadingView::VoiceSwitched(char voice) { form_.glm->setTitle(VoiceCaption(voice)); }

// Posted events to one receiver are delivered in the order posted; a task
// still queued when the window goes is dropped with it.
void WindowReadingView::PostToUi(std::function<void()> task) {
  QMetaObject::invokeMethod(&form_, std::move(task), Qt::QueuedConnection);
}

}  // namespace zv
