/*
 * Pins the window's menu tree, its layout and its reading shortcuts in the real window started by
 * the shared fixture. MenuRows flattens the menu bar into one string per action, so a single
 * vector comparison checks names, captions, status hints, shortcuts and their order at once. The
 * other tests check the splitter layout, that F9 to F11 each fire their action once from the
 * editor, and that the voice and speed items rename their menus.
 */
#include <gtest/gtest.h>

#include "tests/shell/window_fixture.h"

namespace zv {
namespace {

// One row per item in menu order: depth, name, caption, hint, shortcut.
std::vector<std::string> MenuRows(const QMenuBar& bar) {
  std::vector<std::string> rows;
  // Each row is a run of depth dots, then the object name, caption, status tip and shortcut text
  // joined by |. An action without a shortcut ends in an empty field, as in "textm|Текст|тЕкст|".
  const auto row = [&](int depth, const QAction* a) {
    rows.push_back(std::string(depth, '.') + a->objectName().toStdString() + "|" + a->text().toStdString() + "|" +
                   a->statusTip().toStdString() + "|" + a->shortcut().toString().toStdString());
  };
  for (const QAction* top : bar.actions()) {
    row(0, top);
    // Only one level of submenu is walked: top-level actions get depth 0 and the actions of their
    // menus get depth 1. Actions without a menu, such as readm, stay single rows.
    if (top->menu()) {
      for (const QAction* item : top->menu()->actions()) row(1, item);
    }
  }
  return rows;
}

class MenuTest : public test::WindowTest {};

TEST_F(MenuTest, HoldsEveryItemWithItsCaptionHintAndShortcut) {
  // Written before Start so that the lastopm caption shows the recorded path.
  data.Write("lof", "/home/u/книга.rtf\r\n");
  Start();
  const std::vector<std::string> expected = {
      "textm|Текст|тЕкст|",
      ".openm|Відкрити|відкрИти|",
      ".sttfm|Зберегти Txt|зберегтИ тЕкст|",
      ".savm|Зберегти Rtf|зберегтИ ер те Еф|",
      ".lastopm|/home/u/книга.rtf|остАнній фАйл|",
      "edit|Правка|прАвка|",
      ".insm|Вставити|встАвити|",
      ".copm|Скопіювати|скопіювАти|",
      ".cutm|Вирізати|вИрізати|",
      ".clm|Очистити|очИстити|",
      ".selall|Виділити все|вИділити все|",
      ".fontsm|Шрифт|шрИфт|",
      ".dtowm|Числа в слова|чИсла в словА|",
      ".Dos1|Dos->Win|дОс в вІн|",
      ".DocTxt1m|Doc->Txt||",
      ".Html1|Html|аш те ем Ел|",
      ".fitm|Знайти|знайтИ|",
      "readm|Читай|читАй|F9",
      "zupm|Пауза|пАуза|F10",
      "stopm|Стоп|стОп|F11",
      "glm|Гудко|гОлос|",
      ".vs1|Гудко 1|гУдко|",
      ".vs2|Дзвінко 2|дзвІнко|",
      ".vs3|Співанка 3|співАнка|",
      "fpm|Швидкість 5|швИдкість|",
      ".fp1|1|1|", ".fp2|2|2|", ".fp3|3|3|", ".fp4|4|4|", ".fp5|5|5|",
      ".fp6|6|6|", ".fp7|7|7|", ".fp8|8|8|", ".fp9|9|9|",
      "spez|Спец|спЕц|",
      ".nonag|Виділити Кольором|вИділити кОльором|",
      ".towav|Виділене->wav|вИділене в вЕйв|",
      ".selmism|Вибрати Відсутні|вИбрати відсУтні|",
      ".rsortm|Швидк Сорт|сОрт|",
      ".difrm|Лишити Різні|лишИти рІзні|",
      ".smvsm|Вибрати Неодн|вибрати неоднознАчні|",
      ".Probm|СловКор|словкОр|",
      "tuslkorm|в СловКор|в словкОр|",
      "helpm|Довідка|дОвідка|",
      ".rhelpm|Допомога|допомОга|F1",
      ".aboutpm|Про Програму|про прогрАму|",
      "ascodm|Код|код|",
  };
  // Compared as a whole vector, so an added, missing or reordered item fails the test.
  EXPECT_EQ(MenuRows(*Part<QMenuBar>(form, "MM1")), expected);
}

TEST_F(MenuTest, WindowHoldsTheEditorAndThePictureAreaSideBySide) {
  Start();
  EXPECT_EQ(form->size(), QSize(621, 739));
  EXPECT_EQ(Part<QSplitter>(form, "Splitter1")->handleWidth(), 2);
  EXPECT_EQ(Part<QSplitter>(form, "Splitter1")->widget(0), Part<QTextEdit>(form, "RE1"));
  EXPECT_EQ(Part<QSplitter>(form, "Splitter1")->widget(1), Part<PictureView>(form, "Image1"));
  EXPECT_TRUE(Part<PictureView>(form, "Image1")->pixmap().isNull());
  EXPECT_EQ(Part<QTextEdit>(form, "RE1")->lineWrapMode(), QTextEdit::WidgetWidth);
  // The selection stays visible while the menu or a dialog has the focus.
  const QPalette palette = Part<QTextEdit>(form, "RE1")->palette();
  EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Highlight), palette.color(QPalette::Active, QPalette::Highlight));
}

TEST_F(MenuTest, ReadingKeysActFromTheEditor) {
  Start();
  Part<QTextEdit>(form, "RE1")->setFocus();
  for (auto [key, action] : {std::pair{Qt::Key_F9, Part<QAction>(form, "readm")}, std::pair{Qt::Key_F10, Part<QAction>(form, "zupm")},
                             std::pair{Qt::Key_F11, Part<QAction>(form, "stopm")}}) {
    int fired = 0;
    QObject::connect(action, &QAction::triggered, [&] { ++fired; });
    QTest::keyClick(Part<QTextEdit>(form, "RE1"), key);
    // Exactly one firing per key, so the press is neither lost in the editor nor handled twice.
    EXPECT_EQ(fired, 1) << action->objectName().toStdString();
  }
}

TEST_F(MenuTest, VoiceAndSpeedItemsSwitchAndNameTheChoice) {
  Start();
  Part<QAction>(form, "vs3")->trigger();
  EXPECT_EQ(speech.voice(), '3');
  EXPECT_EQ(Part<QMenu>(form, "glm")->title(), "Співанка");
  // The voice item is left unchecked after triggering. The menu title names the voice without its
  // number, while the speed menu title carries the number.
  EXPECT_FALSE(Part<QAction>(form, "vs3")->isChecked());
  Part<QAction>(form, "vs2")->trigger();
  EXPECT_EQ(Part<QMenu>(form, "glm")->title(), "Дзвінко");
  Part<QAction>(form, "fp8")->trigger();
  EXPECT_EQ(speech.speed(), 8);
  EXPECT_EQ(Part<QMenu>(form, "fpm")->title(), "Швидкість 8");
  Part<QAction>(form, "vs1")->trigger();
  EXPECT_EQ(speech.voice(), '1');
  EXPECT_EQ(Part<QMenu>(form, "glm")->title(), "Гудко");
}

}  // namespace
}  // namespace zv
