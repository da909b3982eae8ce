// MM1: every item with its caption, its spoken hint and its shortcut.
#include <QActionGroup>

#include "engine/voice_names.h"
#include "shell/form1.h"
#include "shell/menu_captions.h"

namespace zv {
namespace {

// Works for a submenu or the menu bar itself, which owns the action. The status tip carries the
// spoken hint that the echo reads on hover. The form is the connection's context, so the handler
// is disconnected when the form is destroyed. By default there is no shortcut.
template <typename Handler>
QAction* Item(QWidget* menu, TForm1* form, const char* name, const QString& caption, const QString& hint,
              Handler handler, QKeySequence shortcut = {}) {
  auto* action = new QAction(caption, menu);
  action->setObjectName(name);
  action->setStatusTip(hint);
  action->setShortcut(shortcut);
  QObject::connect(action, &QAction::triggered, form, handler);
  menu->addAction(action);
  return action;
}

// The menu and its bar action get the same object name, and the hover hint sits on the bar action,
// which the echo reads from the bar's actions.
QMenu* Submenu(QMenuBar* bar, const char* name, const QString& caption, const QString& hint) {
  QMenu* menu = bar->addMenu(caption);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  menu->menuAction()->setStatusTip(hint);
  return menu;
}

}  // namespace

// Items appear in the order they are added. The echo's hover connections cover only the actions
// that exist at that time, the bar's and one level below, so it must be installed after this runs.
void TForm1::CreateMenu() {
  textm = Submenu(MM1, "textm", "Текст", "тЕкст");
  openm = Item(textm, this, "openm", "Відкрити", "відкрИти", [this] { openmClick(); });
  sttfm = Item(textm, this, "sttfm", "Зберегти Txt", "зберегтИ тЕкст", [this] { sttfmClick(); });
  savm = Item(textm, this, "savm", "Зберегти Rtf", "зберегтИ ер те Еф", [this] { savmClick(); });
  // The caption is left empty and only the hint is set.
  lastopm = Item(textm, this, "lastopm", "", "остАнній фАйл", [this] { lastopmClick(); });

  edit = Submenu(MM1, "edit", "Правка", "прАвка");
  insm = Item(edit, this, "insm", "Вставити", "встАвити", [this] { insmClick(); });
  copm = Item(edit, this, "copm", "Скопіювати", "скопіювАти", [this] { copmClick(); });
  cutm = Item(edit, this, "cutm", "Вирізати", "вИрізати", [this] { cutmClick(); });
  clm = Item(edit, this, "clm", "Очистити", "очИстити", [this] { clmClick(); });
  selall = Item(edit, this, "selall", "Виділити все", "вИділити все", [this] { selallClick(); });
  fontsm = Item(edit, this, "fontsm", "Шрифт", "шрИфт", [this] { fontsmClick(); });
  dtowm = Item(edit, this, "dtowm", "Числа в слова", "чИсла в словА", [this] { dtowmClick(); });
  Dos1 = Item(edit, this, "Dos1", "Dos->Win", "дОс в вІн", [this] { Dos1Click(); });
  // This item has no spoken hint.
  DocTxt1m = Item(edit, this, "DocTxt1m", "Doc->Txt", "", [this] { DocTxt1mClick(); });
  Html1 = Item(edit, this, "Html1", "Html", "аш те ем Ел", [this] { Html1Click(); });
  fitm = Item(edit, this, "fitm", "Знайти", "знайтИ", [this] { fitmClick(); });

  // "Читай", "Пауза" and "Стоп" sit on the bar itself, with F9, F10 and F11.
  readm = Item(MM1, this, "readm", "Читай", "читАй", [this] { readmClick(); }, QKeySequence(Qt::Key_F9));
  zupm = Item(MM1, this, "zupm", "Пауза", "пАуза", [this] { zupmClick(); }, QKeySequence(Qt::Key_F10));
  stopm = Item(MM1, this, "stopm", "Стоп", "стОп", [this] { stopmClick(); }, QKeySequence(Qt::Key_F11));

  // The caption is built from the voice at start.
  glm = Submenu(MM1, "glm", VoiceCaption(kVoiceAtStart), "гОлос");
  vs1 = Item(glm, this, "vs1", "Гудко 1", "гУдко", [this] { vsClick('1'); });
  vs2 = Item(glm, this, "vs2", "Дзвінко 2", "дзвІнко", [this] { vsClick('2'); });
  vs3 = Item(glm, this, "vs3", "Співанка 3", "співАнка", [this] { vsClick('3'); });
  // A radio group; choosing a voice sets no check mark.
  auto* voices = new QActionGroup(glm);
  for (QAction* v : {vs1, vs2, vs3}) voices->addAction(v);

  // The caption is built from the speed at start.
  fpm = Submenu(MM1, "fpm", SpeedCaption(kSpeedAtStart), "швИдкість");
  for (int n = 1; n <= 9; ++n) {
    const QString digit = QString::number(n);
    const std::string name = "fp" + std::to_string(n);
    // Each lambda captures its own n, so item fp[n-1] sets speed n. The temporary name is needed
    // only during the call, because setObjectName copies it.
    fp[n - 1] = Item(fpm, this, name.c_str(), digit, digit, [this, n] { fpClick(n); });
  }

  spez = Submenu(MM1, "spez", "Спец", "спЕц");
  nonag = Item(spez, this, "nonag", "Виділити Кольором", "вИділити кОльором", [this] { nonagClick(); });
  towav = Item(spez, this, "towav", "Виділене->wav", "вИділене в вЕйв", [this] { towavClick(); });
  selmism = Item(spez, this, "selmism", "Вибрати Відсутні", "вИбрати відсУтні", [this] { selmismClick(); });
  rsortm = Item(spez, this, "rsortm", "Швидк Сорт", "сОрт", [this] { rsortmClick(); });
  difrm = Item(spez, this, "difrm", "Лишити Різні", "лишИти рІзні", [this] { difrmClick(); });
  smvsm = Item(spez, this, "smvsm", "Вибрати Неодн", "вибрати неоднознАчні", [this] { smvsmClick(); });
  Probm = Item(spez, this, "Probm", "СловКор", "словкОр", [this] { ProbmClick(); });

  tuslkorm = Item(MM1, this, "tuslkorm", "в СловКор", "в словкОр", [this] { tuslkormClick(); });

  helpm = Submenu(MM1, "helpm", "Довідка", "дОвідка");
  rhelpm = Item(helpm, this, "rhelpm", "Допомога", "допомОга", [this] { helpmClick(); }, QKeySequence(Qt::Key_F1));
  aboutpm = Item(helpm, this, "aboutpm", "Про Програму", "про прогрАму", [this] { aboutpmClick(); });

  // It has no handler. Releasing the right button over the editor overwrites its text with the
  // code of the character after the caret, or 0 at a line's end.
  ascodm = new QAction("Код", MM1);
  ascodm->setObjectName("ascodm");
  ascodm->setStatusTip("код");
  MM1->addAction(ascodm);
}

}  // namespace zv
