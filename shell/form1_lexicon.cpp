// The correction dictionary's two commands and the dictionary coverage and
// word-list tools of the "Спец" menu. Each list replaces the editor's text;
// Esc in the editor puts back the text snapshot taken here.
#include <QTextCursor>

#include "frontend/unicode_cp1251.h"
#include "lexicon/corr_dictionary.h"
#include "lexicon/coverage.h"
#include "lexicon/word_lists.h"
#include "shell/editor_text.h"
#include "shell/form1.h"
#include "shell/plain_text.h"

namespace zv {
namespace {

// Editor positions of ascending snapshot positions, in one walk over the text.
class EditorPositions {
 public:
  // Maps offsets in the cp1251 snapshot to editor positions. Each LF counts two snapshot bytes for
  // CR LF, and a surrogate pair counts two editor positions but one byte. For "a\nb", At(3) walks
  // 'a' and '\n' and returns 2, the 'b'. The walk only goes forward, so a smaller offset returns
  // the current position. The text must outlive the object.
  explicit EditorPositions(const QString& plain) : plain_(plain) {}

  // An offset inside CR LF, such as 2 in the example, returns the position after the LF.
  int At(size_t snapshotPosition) {
    const auto n = static_cast<int>(plain_.size());
    while (editor_ < n && snapshot_ < snapshotPosition) {
      const QChar c = plain_[editor_++];
      snapshot_ += c == QLatin1Char('\n') ? 2 : 1;
      if (c.isHighSurrogate() && editor_ < n && plain_[editor_].isLowSurrogate()) ++editor_;
    }
    return editor_;
  }

 private:
  const QString& plain_;
  int editor_ = 0;
  size_t snapshot_ = 0;
};

QColor ColourOf(CoverageStatus status) {
  const Rgb rgb = StatusColour(status);
  return QColor(rgb.r, rgb.g, rgb.b);
}

// Why "в СловКор" left the dictionary as it was.
QString NotAddedCaption(AddStatus status) {
  switch (status) {
    case AddStatus::Full: return "Не додано: СловКор повний";
    case AddStatus::TooLong: return "Не додано: задовге слово";
    case AddStatus::NoBounds: return "Не додано: СловКор без меж";
    case AddStatus::Changed:
    case AddStatus::Inserted: break;
  }
  return {};
}

}  // namespace

// The selection is converted to a snapshot-form string, and the caption changes only when nothing
// was added.
void TForm1::tuslkormClick() {
  const AddStatus status = speech_.corrDictionary().AddFromSelection(SnapshotOf(RE1->textCursor().selectedText()));
  if (const QString caption = NotAddedCaption(status); !caption.isEmpty()) setWindowTitle(caption);
}

// The list itself becomes the snapshot, so Esc after this brings back the list. The caption counts
// the editor's lines once the list is in place.
void TForm1::ProbmClick() {
  setTextSnapshot(speech_.corrDictionary().ListText());
  ReplacePlainText(*RE1, TextOfSnapshot(textSnapshot()));
  setWindowTitle("Строк " + QString::number(readingView_.LineCount()));
}

// ColourWords gives snapshot offsets, which are mapped with one forward walk, so the words must
// come in ascending, non-overlapping order. The snapshot is replaced even when no word is
// coloured, and afterwards the last coloured word stays selected.
void TForm1::nonagClick() {
  textSnapshot_ = readingView_.EditorText();
  const EditorSelection selection = readingView_.Selection();
  const std::vector<ColouredWord> words =
      ColourWords(textSnapshot(), selection.start, selection.length,
                  {speech_.mainDictionary(), speech_.corrDictionary()});
  if (words.empty()) return;
  const QString plain = EditorPlainText(*RE1);
  EditorPositions positions(plain);
  QTextCursor cursor = RE1->textCursor();
  for (const ColouredWord& word : words) {
    cursor.setPosition(positions.At(word.start));
    cursor.setPosition(positions.At(word.start + word.length), QTextCursor::KeepAnchor);
    QTextCharFormat colour;
    colour.setForeground(ColourOf(word.status));
    cursor.mergeCharFormat(colour);
  }
  RE1->setTextCursor(cursor);
}

// The snapshot holds the text from before the list, so Esc brings it back.
void TForm1::selmismClick() {
  textSnapshot_ = readingView_.EditorText();
  ReplacePlainText(*RE1, TextOfSnapshot(MissingWords(textSnapshot(), speech_.mainDictionary())));
}

void TForm1::smvsmClick() {
  textSnapshot_ = readingView_.EditorText();
  ReplacePlainText(*RE1, TextOfSnapshot(AmbiguousWords(textSnapshot(), speech_.mainDictionary())));
}

void TForm1::rsortmClick() {
  textSnapshot_ = readingView_.EditorText();
  const SortedList sorted = SortWordList(textSnapshot());
  ReplacePlainText(*RE1, TextOfSnapshot(sorted.text));
  // SortCaption is shown as UTF-8, while DistinctCaption below is converted from cp1251.
  setWindowTitle(QString::fromStdString(SortCaption(sorted)));
}

void TForm1::difrmClick() {
  textSnapshot_ = readingView_.EditorText();
  const DistinctList distinct = KeepDistinct(textSnapshot());
  ReplacePlainText(*RE1, TextOfSnapshot(distinct.text));
  setWindowTitle(QString::fromStdString(Cp1251ToUtf8(DistinctCaption(distinct))));
}

}  // namespace zv
