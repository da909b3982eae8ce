// Qt's keys in the terms of the echo: Windows virtual-key codes and typed
// cp1251 characters.
#pragma once

#include <QKeyEvent>

namespace zv {

// The virtual-key code of the keys the echo names or uses; 0 for others.
int VirtualKeyOf(int qtKey);

// The cp1251 byte of the character the key press types, or -1 when it types
// none or one that cp1251 lacks.
int TypedCharacter(const QKeyEvent& event);

}  // namespace zv
