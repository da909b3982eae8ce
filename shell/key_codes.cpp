/*
 * Translates Qt key events into the echo's numbering. VirtualKeyOf gives Windows virtual-key codes
 * for a fixed set of keys. TypedCharacter gives the one cp1251 byte that a key press typed, and
 * looks at the key code only when the press carried no text.
 */
#include "shell/key_codes.h"

#include "shell/cp1251_chars.h"

namespace zv {

int VirtualKeyOf(int qtKey) {
  // F1 to F12 run in sequence in both numberings, so one offset covers them all: Key_F5 gives 112
  // + 4 = 116.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
}

int TypedCharacter(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.size() == 1) return Cp1251Byte(text[0]);
  // Text of more than one unit, such as a surrogate pair, is not one cp1251 character.
  if (!text.isEmpty()) return -1;
  // Keys that type a control character, also when the platform gives no text.
  switch (event.key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: return -1;
  }
}

}  // namespace zv
