// Captions of the voice and speed submenus, which name the current choice.
#pragma once

#include <QString>

namespace zv {

// "Гудко", "Дзвінко", "Співанка".
QString VoiceCaption(char voice);

// "Швидкість " and the speed.
QString SpeedCaption(int speed);

}  // namespace zv
