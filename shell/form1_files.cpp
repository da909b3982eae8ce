// The file commands of the "Текст" menu, Help and About.
#include <QDesktopServices>
#include <QUrl>

#include "io/read_file.h"
#include "io/write_file.h"
#include "shell/editor_text.h"
#include "shell/form1.h"
#include "shell/plain_text.h"
#include "shell/last_file.h"
#include "shell/rtf_reader.h"
#include "shell/rtf_writer.h"

namespace zv {
namespace {

std::filesystem::path PathOf(const QString& name) { return std::filesystem::path(name.toStdString()); }

}  // namespace

// RTF is recognised by the bytes, not by the file name. Neither path touches the snapshot, the
// caption or the folders, which are left to the callers.
QString TForm1::LoadFile(const QString& path) {
  TextBytes read = ReadText(TextFrom::kRegularFile, PathOf(path));
  if (read.fault == TextFault::kUnreadable) return "Cannot open file " + path;
  if (read.fault == TextFault::kTooLarge) return "File too large (over 256 MB): " + path;
  if (LooksLikeRtf(read.bytes)) {
    ReadRtf(read.bytes, *RE1->document());
    return {};
  }
  const QString text = DecodePlainFile(read.bytes);
  // Swapping with an empty string frees the buffer itself, which clear() would keep.
  std::string().swap(read.bytes);  // a big book's bytes go before the editor takes its text
  ReplacePlainText(*RE1, text);
  return {};
}

// A file that cannot be read still becomes the last file, so "reopen" tries it again. The folder,
// the name and the caption stay as they were, and filter 3, the HTML one, strips the tags only
// after a successful load.
void TForm1::openmClick() {
  const auto choice = dialogs_->ChooseOpen(DialogFolder());
  if (!choice) return;
  // The name is kept even when the file cannot be read.
  lastFileName_ = choice->path;
  if (const QString error = LoadFile(choice->path); !error.isEmpty()) {
    dialogs_->ShowError(error);
    return;
  }
  const TextPath split = SplitTextPath(choice->path.toStdString());
  textFolder_ = QString::fromStdString(split.folder);
  textName_ = QString::fromStdString(split.name);
  setWindowTitle(choice->path);
  if (choice->filter == 3) StripTagsOfEditor();
}

// Unlike Open, this updates only the folder. The text name and the caption stay, and no tags are
// stripped.
void TForm1::lastopmClick() {
  if (lastFileName_.isEmpty()) return;
  if (const QString error = LoadFile(lastFileName_); !error.isEmpty()) {
    dialogs_->ShowError(error);
    return;
  }
  textFolder_ = QString::fromStdString(SplitTextPath(lastFileName_.toStdString()).folder);
}

// The snapshot is replaced before the dialog, even when the save is then cancelled. ".txt" is
// appended to the chosen name, and "a\nb" is written as "a\r\nb".
void TForm1::sttfmClick() {
  const QString plain = EditorPlainText(*RE1);
  setTextSnapshot(SnapshotOf(plain));
  const auto name = dialogs_->ChooseSave(DialogFolder());
  if (!name) return;
  // The file is UTF-8, so characters outside cp1251 are kept.
  const QByteArray bytes = QString(plain).replace('\n', "\r\n").toUtf8();
  ReplaceFile(PathOf(*name + ".txt"), std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

// The chosen name is used as given, with no extension added.
void TForm1::savmClick() {
  const auto name = dialogs_->ChooseSave(DialogFolder());
  if (!name) return;
  if (!ReplaceFile(PathOf(*name), WriteRtf(*RE1->document()))) {
    dialogs_->ShowError("Cannot create file " + *name);
  }
}

// The guide, Zvuch.html in the shipped data folder, opens in the desktop's default handler.
void TForm1::helpmClick() {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString((dataFolders_.shipped / "Zvuch.html").string())));
}

void TForm1::aboutpmClick() { dialogs_->ShowAbout(); }

}  // namespace zv
