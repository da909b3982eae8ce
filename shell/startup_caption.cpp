/*
 * Builds the caption from the three start-up counts, adding a note for each of the two flags that
 * is set, and appends a silence reason after it.
 */
#include "shell/startup_caption.h"

namespace zv {

QString StartupCaption(const StartupCounts& counts) {
  return QString("Звучайка      СловНаг %1     СловКор %2     EDic %3")
      .arg(counts.mainEntries)
      .arg(counts.corrWords)
      .arg(counts.englishLines) +
         (counts.mainCut ? "     BSNbn завеликий: прочитано початок" : "") +
         (counts.otherWavhead ? "     wavhead.wav не того формату: стандартний заголовок" : "");
}

QString WithoutSound(const QString& caption, const std::string& reason) {
  return caption + "     Без звуку: " + QString::fromStdString(reason);
}

}  // namespace zv
