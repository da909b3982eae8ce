/*
 * Builds the main window: the editor and a picture view in a splitter, a menu bar and the find
 * dialog. Data loading waits for the first activation. Closing asks whether to save a changed
 * correction dictionary, runs stopmClick and writes the last file name, while a session end saves
 * without asking and quits.
 */
#include "shell/form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPalette>

#include "engine/sdl_audio_device.h"
#include "shell/editor_focus.h"
#include "shell/editor_font.h"
#include "shell/editor_text.h"
#include "shell/last_file.h"
#include "shell/plain_text.h"
#include "shell/startup_caption.h"
#include "shell/window_dialogs.h"

namespace zv {

TForm1::TForm1(SpeechSystem& speech, QWidget* parent)
    : QMainWindow(parent),
      Splitter1(new QSplitter(Qt::Horizontal, this)),
      RE1(new QTextEdit(Splitter1)),
      Image1(new PictureView(Splitter1)),
      MM1(new QMenuBar(this)),
      FiD1(new FindDialog(this)),
      speech_(speech),
      dialogs_(std::make_unique<WindowDialogs>(this, RE1, [this](const QString& text) { SpeakAloud(text); })),
      audio_(std::make_unique<SdlAudioDevice>()) {
  setObjectName("Form1");
  move(192, 7);
  resize(621, 739);
  setFont(WindowFont());

  Splitter1->setObjectName("Splitter1");
  Splitter1->setHandleWidth(2);
  Splitter1->setChildrenCollapsible(false);
  RE1->setObjectName("RE1");
  RE1->setFont(EditorFont());
  RE1->setLineWrapMode(QTextEdit::WidgetWidth);
  RE1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RE1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Reading aloud shows its line as the selection, also while the menu has the focus.
  QPalette palette = RE1->palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Active, QPalette::HighlightedText));
  RE1->setPalette(palette);
  RE1->installEventFilter(this);
  Image1->setObjectName("Image1");
  Splitter1->addWidget(RE1);
  Splitter1->addWidget(Image1);
  Splitter1->setSizes({kEditorWidthAlone, 10});
  // A larger window widens the picture area; the editor keeps its width.
  Splitter1->setStretchFactor(0, 0);
  Splitter1->setStretchFactor(1, 1);
  setCentralWidget(Splitter1);

  MM1->setObjectName("MM1");
  MM1->setNativeMenuBar(false);  // the hint echo follows the menu's own highlight
  setMenuBar(MM1);
  CreateMenu();

  FiD1->setObjectName("FiD1");
  connect(FiD1, &FindDialog::find, this, &TForm1::FiD1Find);
  // Whenever the find dialog closes, the keys go back to the editor.
  connect(FiD1, &QDialog::finished, this, [this] { ReturnKeysTo(*RE1); });
  InstallEcho();
}

bool TForm1::event(QEvent* event) {
  // Every activation calls it; FormActivate lets only the first one through.
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QMainWindow::event(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  // FormCloseQuery's result is not consulted: the event is always accepted, so the window always
  // closes.
  FormCloseQuery();
  FormClose();
  event->accept();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // Key preview: the window sees the editor's keys before the editor does.
  if (watched == RE1 && event->type() == QEvent::KeyPress) {
    // Returning true consumes the key, so the editor never sees it.
    if (RE1KeyPress(static_cast<QKeyEvent*>(event))) return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

bool TForm1::RE1KeyPress(QKeyEvent* event) {
  // Only Escape is taken; false lets every other key through to the editor.
  if (event->key() != Qt::Key_Escape) return false;
  ReplacePlainText(*RE1, TextOfSnapshot(textSnapshot()));
  return true;
}

void TForm1::FormActivate() {
  // startedUp_ makes StartUp run once, and also gates WriteLastFile, so lastFileName_ is written
  // only after it has been read.
  if (startedUp_) return;
  startedUp_ = true;
  StartUp();
}

void TForm1::StartUp() {
  const DataPlaces places = ProcessDataPlaces();
  dataFolders_ = ResolveDataFolders(places);
  PrepareUserFolder(dataFolders_);
  workingFolder_ = QString::fromStdString(places.workingDirectory.string());
  setWindowTitle(StartupCaption(speech_.LoadDataFolder(dataFolders_)));
  lastFileName_ = QString::fromStdString(ReadLastFile(dataFolders_.user));
  // "&" is doubled so that the menu shows it rather than taking it as a mnemonic mark.
  lastopm->setText(QString(lastFileName_).replace('&', "&&"));
  StartSpeaking();
}

bool TForm1::CorrSaveWanted() {
  // At session end the question is skipped and the changes are saved.
  if (endingSession_) return true;
  const bool yes = dialogs_->AskYesNo("Зберегти зміни в СловКор?");
  // The session may end while the question waits for its answer.
  return yes || endingSession_;
}

bool TForm1::FormCloseQuery() {
  // CorrChanged comes first, so no question appears when nothing changed.
  if (speech_.corrDictionary().CorrChanged() && CorrSaveWanted()) {
    speech_.corrDictionary().SaveCorrDictionary(dataFolders_.user);
  }
  stopmClick();
  return true;
}

void TForm1::EndSession() {
  // Once FormClose has run, a later session end does nothing, not even quit.
  if (closed_) return;
  endingSession_ = true;
  close();
  // A dialog still open would keep the program running.
  QCoreApplication::quit();
}

void TForm1::CommitData() {
  // Saves without asking, unlike FormCloseQuery.
  if (speech_.corrDictionary().CorrChanged()) speech_.corrDictionary().SaveCorrDictionary(dataFolders_.user);
  if (startedUp_) WriteLastFile(dataFolders_.user, lastFileName_.toStdString());
}

QString TForm1::DialogFolder() const {
  // The folder of the last text, or the working folder until one is set.
  return textFolder_.isEmpty() ? workingFolder_ : textFolder_;
}

void TForm1::FormClose() {
  // closed_ tells EndSession that the window has already closed.
  closed_ = true;
  if (startedUp_) WriteLastFile(dataFolders_.user, lastFileName_.toStdString());
}

}  // namespace zv
