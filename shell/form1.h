// Form1: the main window. The editor RE1 and the picture area Image1 in
// Splitter1, the main menu MM1, the caption as the status line; the start-up
// at the first activation and the last-file record at close.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTextEdit>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/speech_system.h"
#include "shell/dialogs.h"
#include "shell/find_dialog.h"

namespace zv {

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(SpeechSystem& speech, QWidget* parent = nullptr);

  void setDialogs(std::unique_ptr<Dialogs> dialogs) { dialogs_ = std::move(dialogs); }

  // Shell state.
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  const QString& lastFileName() const { return lastFileName_; }
  const QString& textFolder() const { return textFolder_; }
  const QString& textName() const { return textName_; }
  // The shared copy of the editor text (cp1251, CR LF) that Esc puts back.
  const std::string& textSnapshot() const { return textSnapshot_; }
  void setTextSnapshot(std::string snapshot) { textSnapshot_ = std::move(snapshot); }

  // Window events.
  void FormActivate();
  bool FormCloseQuery();
  void FormClose();
  // True when the key was the editor's own command (Esc puts the snapshot back).
  bool RE1KeyPress(QKeyEvent* event);

  // Menu commands.
  void openmClick();
  void sttfmClick();
  void savmClick();
  void lastopmClick();
  void insmClick();
  void copmClick();
  void cutmClick();
  void clmClick();
  void selallClick();
  void fontsmClick();
  void dtowmClick();
  void Dos1Click();
  void DocTxt1mClick();
  void Html1Click();
  void fitmClick();
  void FiD1Find(const QString& text);
  void readmClick();
  void zupmClick();
  void stopmClick();
  void vsClick(char voice);  // vs1..vs3
  void fpClick(int speed);   // fp1..fp9
  void nonagClick();
  void towavClick();
  void selmismClick();
  void rsortmClick();
  void difrmClick();
  void smvsmClick();
  void ProbmClick();
  void tuslkormClick();
  void helpmClick();
  void aboutpmClick();

  // Tag stripping, the last step of Open with the "html" filter.
  void StripTagsOfEditor();

  // Controls.
  QSplitter* Splitter1;
  QTextEdit* RE1;
  QLabel* Image1;
  QMenuBar* MM1;
  FindDialog* FiD1;

  // Menu items, in menu order.
  QMenu* textm;
  QAction *openm, *sttfm, *savm, *lastopm;
  QMenu* edit;
  QAction *insm, *copm, *cutm, *clm, *selall, *fontsm, *dtowm, *Dos1, *DocTxt1m, *Html1, *fitm;
  QAction *readm, *zupm, *stopm;
  QMenu* glm;
  QAction *vs1, *vs2, *vs3;
  QMenu* fpm;
  std::array<QAction*, 9> fp;
  QMenu* spez;
  QAction *nonag, *towav, *selmism, *rsortm, *difrm, *smvsm, *Probm;
  QAction* tuslkorm;
  QMenu* helpm;
  QAction *rhelpm, *aboutpm;
  QAction* ascodm;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMenu();
  void StartUp();
  // Replaces the editor's content with the file; false when it cannot be read.
  bool LoadFile(const QString& path);
  // The editor's lines as it displays them, wrapped lines apart.
  std::vector<std::string> DisplayedLines();

  SpeechSystem& speech_;
  std::unique_ptr<Dialogs> dialogs_;
  bool startedUp_ = false;
  std::filesystem::path dataFolder_;
  QString lastFileName_;
  QString textFolder_;
  QString textName_;
  std::string textSnapshot_;
};

}  // namespace zv
