/*
 * Builds submenu captions: the voice name passes from cp1251 to UTF-8, and the speed is shown as a
 * number.
 */
#include "shell/menu_captions.h"

#include "engine/voice_names.h"
#include "frontend/unicode_cp1251.h"

namespace zv {

QString VoiceCaption(char voice) { return QString::fromStdString(Cp1251ToUtf8(VoiceName(voice))); }

QString SpeedCaption(int speed) { return QString("Швидкість %1").arg(speed); }

}  // namespace zv
