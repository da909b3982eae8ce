// Form1: the main window. The editor RE1 and the picture area Image1 in
// Splitter1, the main menu MM1, the caption as the status line; the start-up
// at the first activation and the last-file record at close. Reading aloud
// sees it as its ReadingView.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTextEdit>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio_device.h"
#include "engine/reading_commands.h"
#include "engine/speech_system.h"
#include "shell/dialogs.h"
#include "shell/find_dialog.h"
#include "shell/picture_view.h"
#include "shell/window_reading_view.h"

namespace zv {

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(SpeechSystem& speech, QWidget* parent = nullptr);

  void setDialogs(std::unique_ptr<Dialogs> dialogs) { dialogs_ = std::move(dialogs); }
  // The device that the start-up opens; the SDL one unless set before.
  void setAudioDevice(std::unique_ptr<AudioDevice> device) { audio_ = std::move(device); }
  // Ready, reading, paused or ended; ready also before the start-up.
  ReadingState readingState() const { return reading_ ? reading_->state() : ReadingState::Ready; }

  // Shell state.
  // The folders the start-up resolved: the corrections and "lof" go to the user one.
  const DataFolders& dataFolders() const { return dataFolders_; }
  const QString& lastFileName() const { return lastFileName_; }
  const QString& textFolder() const { return textFolder_; }
  const QString& textName() const { return textName_; }
  // The shared copy of the editor text (cp1251, CR LF) that Esc puts back.
  const std::string& textSnapshot() const { return *textSnapshot_; }
  void setTextSnapshot(std::string snapshot) { textSnapshot_ = std::make_shared<const std::string>(std::move(snapshot)); }

  // Window events.
  void FormActivate();
  bool FormCloseQuery();
  void FormClose();
  // SIGTERM or the end of the desktop session: closes the window and ends
  // the program, saving the correction dictionary's changes without asking
  // (nobody is there to answer). Nothing once the window has closed.
  void EndSession();
  // The session manager's request to keep the user's data: the changes to
  // the correction dictionary and the last-file record, without asking.
  void CommitData();
  // True when the key was the editor's own command (Esc puts the snapshot back).
  bool RE1KeyPress(QKeyEvent* event);

  // The echo of keys, characters, the layout and menu hints (form1_echo.cpp).
  void FormKeyDown(int virtualKey);
  void FormKeyPress(unsigned char character);
  void RE1MouseDown(Qt::MouseButton button);
  void RE1MouseUp(Qt::MouseButton button);
  void SpeakHint(const QString& hint);
  // Where the echo's code strings go (false: dropped) and where the active
  // keyboard layout comes from; tests replace them.
  void setEchoSpeaker(std::function<bool(std::string_view codes)> speaker) { echoSpeaker_ = std::move(speaker); }
  void setKeyboardLayout(std::function<uint32_t()> layout) { keyboardLayout_ = std::move(layout); }

  // Menu commands, one per item.
  void openmClick();      // open a text: RTF, plain text or HTML
  void sttfmClick();      // save as plain text
  void savmClick();       // save as RTF
  void lastopmClick();    // reopen the last file
  void insmClick();       // paste
  void copmClick();       // copy
  void cutmClick();       // cut
  void clmClick();        // clear the editor
  void selallClick();     // select all
  void fontsmClick();     // choose the editor's font
  void dtowmClick();      // numbers into words
  void Dos1Click();       // DOS text to Windows
  void DocTxt1mClick();   // word-processor text to plain text
  void Html1Click();      // HTML: select the whole text
  void fitmClick();       // open the find dialog
  void FiD1Find(const QString& text);  // find the next match
  void readmClick();      // Читай: read from the caret, or the selection
  void zupmClick();       // Пауза
  void stopmClick();      // Стоп
  void vsClick(char voice);  // vs1..vs3: choose the voice
  void fpClick(int speed);   // fp1..fp9: choose the speed
  void nonagClick();      // colour each word by where its stress comes from
  void towavClick();      // speak the selection into a WAV file
  void selmismClick();    // list the words missing from the main dictionary
  void rsortmClick();     // sort the lines
  void difrmClick();      // drop repeated neighbouring lines
  void smvsmClick();      // list the words ambiguous in the main dictionary
  void ProbmClick();      // list the correction dictionary
  void tuslkormClick();   // add the selected hand-stressed word to the correction dictionary
  void helpmClick();      // open the user guide
  void aboutpmClick();    // about the program

  // Tag stripping, the last step of Open with the "html" filter.
  void StripTagsOfEditor();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class WindowReadingView;

  // The window's parts; tests find them by these object names.
  QSplitter* Splitter1;  // the editor and the picture area side by side
  QTextEdit* RE1;        // the editor
  PictureView* Image1;   // the picture area
  QMenuBar* MM1;         // the menu bar
  FindDialog* FiD1;      // the find dialog

  // Menu items, in menu order.
  QMenu* textm;                                  // Текст
  QAction *openm, *sttfm, *savm, *lastopm;       // open, save as text, save as RTF, reopen the last file
  QMenu* edit;                                   // Правка
  QAction *insm, *copm, *cutm, *clm, *selall;    // paste, copy, cut, clear, select all
  QAction *fontsm, *dtowm, *Dos1, *DocTxt1m;     // font, numbers into words, DOS and Doc text to Windows
  QAction *Html1, *fitm;                         // HTML tags stripped, find
  QAction *readm, *zupm, *stopm;                 // Читай, Пауза, Стоп
  QMenu* glm;                                    // the voice menu, captioned with the voice
  QAction *vs1, *vs2, *vs3;                      // the three voices
  QMenu* fpm;                                    // Швидкість
  std::array<QAction*, 9> fp;                    // speeds 1..9
  QMenu* spez;                                   // Спец
  QAction *nonag, *towav;                        // colour words by stress source, speak into a WAV file
  QAction *selmism, *rsortm, *difrm, *smvsm;     // missing words, sort lines, drop repeats, ambiguous words
  QAction* Probm;                                // list the correction dictionary
  QAction* tuslkorm;                             // add the selected word to the correction dictionary
  QMenu* helpm;                                  // help menu
  QAction *rhelpm, *aboutpm;                     // the user guide, about the program
  QAction* ascodm;                               // Код: the code of the character after the caret

  void CreateMenu();
  void StartUp();
  // Start-up steps 11 and 12: the audio device and the speech worker.
  void StartSpeaking();
  // Stops a reading under way as "Стоп" does and waits until its worker
  // has let go of the speaker.
  void EndReading();
  // Replaces the editor's content with the file; the message to show when
  // it cannot be read or is too large, empty when it was loaded.
  QString LoadFile(const QString& path);
  // The editor's lines as it displays them, wrapped lines apart.
  std::vector<std::string> DisplayedLines();
  // Asks whether to keep the correction dictionary's changes, unless the session is ending.
  bool CorrSaveWanted();
  // Connects the echo to the editor and the menu.
  void InstallEcho();
  void SpeakEcho(std::string_view spoken);
  // Says a message aloud, echo on or off: message boxes are rare and unseen.
  void SpeakAloud(const QString& text);
  // Where the file dialogs open: the text folder, or the data folder before a text was opened.
  QString DialogFolder() const;

  SpeechSystem& speech_;
  std::unique_ptr<Dialogs> dialogs_;
  bool startedUp_ = false;
  bool endingSession_ = false;  // save without asking
  bool closed_ = false;
  DataFolders dataFolders_;
  QString workingFolder_;  // where file dialogs open before a text is opened
  QString lastFileName_;
  QString textFolder_;
  QString textName_;
  SharedText textSnapshot_ = std::make_shared<const std::string>();
  // The reading goes before the device it plays on.
  std::unique_ptr<AudioDevice> audio_;
  WindowReadingView readingView_{*this};
  std::unique_ptr<ReadingCommands> reading_;
  std::function<bool(std::string_view)> echoSpeaker_;
  std::function<uint32_t()> keyboardLayout_;
};

}  // namespace zv
