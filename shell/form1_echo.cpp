// The spoken echo of keys, typed characters, the keyboard layout and menu
// hints, and the character code that a right-button release shows.
#include <QMouseEvent>
#include <QTextDocument>

#include "engine/line_road.h"
#include "engine/transcribe.h"
#include "frontend/echo_texts.h"
#include "frontend/unicode_cp1251.h"
#include "shell/cp1251_chars.h"
#include "shell/editor_lines.h"
#include "shell/form1.h"
#include "shell/key_codes.h"
#include "shell/keyboard_layout.h"

namespace zv {
namespace {

// Key preview: the window's key events before the editor's own, and the
// editor's mouse buttons. Installed after the window's own filter on the
// editor, so it runs first: Esc is spoken before the snapshot comes back.
class EchoEvents : public QObject {
 public:
  // The editor is kept here: events still arrive while the window's own
  // members are being destroyed, when the form's RE1 may no longer be read.
  EchoEvents(TForm1* form, QTextEdit* editor) : QObject(form), form_(form), editor_(editor) {}

  // Keys reach the editor, the mouse its viewport; a button the editor
  // leaves alone goes on to the editor itself and is not taken twice.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
      return QObject::eventFilter(watched, event);
    const bool editor = watched == editor_;
    switch (type) {
      case QEvent::KeyPress: {
        if (!editor) break;
        const auto* key = static_cast<QKeyEvent*>(event);
        form_->FormKeyDown(VirtualKeyOf(key->key()));
        if (const int character = TypedCharacter(*key); character >= 0) {
          form_->FormKeyPress(static_cast<unsigned char>(character));
        }
        break;
      }
      case QEvent::MouseButtonPress:
        if (editor) break;
        form_->RE1MouseDown(static_cast<QMouseEvent*>(event)->button());
        break;
      case QEvent::MouseButtonRelease:
        if (editor) break;
        form_->RE1MouseUp(static_cast<QMouseEvent*>(event)->button());
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TForm1* form_;
  const QObject* editor_;
};

// The code of the character at the document position: its cp1251 byte, or
// its Unicode value when cp1251 has none.
int CodeAt(const QTextDocument& document, int position) {
  const QChar c = document.characterAt(position);
  if (c.isHighSurrogate()) {
    const QChar low = document.characterAt(position + 1);
    if (low.isLowSurrogate()) return static_cast<int>(QChar::surrogateToUcs4(c, low));
  }
  const int byte = Cp1251Byte(c);
  return byte >= 0 ? byte : c.unicode();
}

}  // namespace

void TForm1::InstallEcho() {
  echoSpeaker_ = [this](std::string_view codes) { return reading_ && reading_->TrySpeakEcho(codes); };
  keyboardLayout_ = ActiveKeyboardLayout;
  auto* events = new EchoEvents(this, RE1);
  // Right-button events reach the editor: it shows no context menu.
  RE1->setContextMenuPolicy(Qt::PreventContextMenu);
  RE1->installEventFilter(events);
  RE1->viewport()->installEventFilter(events);
  // Every item the menu selection reaches, by the pointer or the keyboard.
  for (QAction* top : MM1->actions()) {
    connect(top, &QAction::hovered, this, [this, top] { SpeakHint(top->statusTip()); });
    if (!top->menu()) continue;
    for (QAction* item : top->menu()->actions()) {
      connect(item, &QAction::hovered, this, [this, item] { SpeakHint(item->statusTip()); });
    }
  }
}

void TForm1::SpeakEcho(std::string_view spoken) {
  // Dropped while a reading holds the speaker: the window never waits for it.
  if (!spoken.empty()) echoSpeaker_(Transcribe(spoken));
}

void TForm1::SpeakAloud(const QString& text) {
  const std::string codes = CodesOfLine(Utf8ToCp1251(text.simplified().toStdString()), speech_.road());
  if (!codes.empty()) echoSpeaker_(codes);
}

void TForm1::FormKeyDown(int virtualKey) {
  if (virtualKey == kEchoSwitchKey) speech_.SetEcho(!speech_.echo());
  if (!speech_.echo()) return;
  SpeakEcho(KeyEcho(virtualKey));
}

void TForm1::FormKeyPress(unsigned char character) {
  if (!speech_.echo()) return;
  SpeakEcho(CharacterEcho(character, keyboardLayout_()));
}

void TForm1::RE1MouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton || !speech_.echo()) return;
  SpeakEcho(LayoutEcho(keyboardLayout_()));
}

void TForm1::RE1MouseUp(Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  QTextDocument& document = *RE1->document();
  const int caret = RE1->textCursor().position();
  const DisplayedLine line = LineAt(document, caret);
  if (line.length == 0) return;
  const int code = caret < line.start + line.length ? CodeAt(document, caret) : 0;
  ascodm->setText(QString::number(code));
}

void TForm1::SpeakHint(const QString& hint) {
  if (!speech_.echo()) return;
  SpeakEcho(HintEcho(Utf8ToCp1251(hint.toStdString())));
}

}  // namespace zv
