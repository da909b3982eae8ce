#include "shell/rtf_words.h"

#include <algorithm>
#include <array>
#include <utility>

#include "shell/code_page_decoder.h"

namespace zv {

bool IsSkippedDestination(std::string_view word) {
  static constexpr std::array<std::string_view, 40> kSkipped = {
      "stylesheet", "info",       "pict",      "object",    "header",     "headerl",
      "headerr",    "headerf",    "footer",    "footerl",   "footerr",    "footerf",
      "footnote",   "rsidtbl",    "revtbl",    "fldinst",   "filetbl",    "themedata",
      "colorschememapping",       "latentstyles",           "datastore",  "xmlnstbl",
      "generator",  "bkmkstart",  "bkmkend",   "nonshppict",            "shppict",
      "annotation",
      // List definitions: Word writes them in \listtable, other writers anywhere.
      "listtable",  "listoverridetable",       "list",      "listlevel",  "leveltext",
      "levelnumbers",             "listname",  "listoverride",            "listpicture",
      // Old-style numbering definitions; \pntext, the number as shown, stays text.
      "pn",         "pntxta",     "pntxtb"};
  return std::find(kSkipped.begin(), kSkipped.end(), word) != kSkipped.end();
}

bool SkipsWhenStarred(std::string_view word) {
  // nesttableprops: the nested table's row properties, but writers also put
  // its cell text there.
  static constexpr std::array<std::string_view, 4> kKept = {"nesttableprops", "cs", "ds", "ts"};
  return std::find(kKept.begin(), kKept.end(), word) == kKept.end();
}

int CodePageOfCharacterSet(std::string_view word) {
  static constexpr std::array<std::pair<std::string_view, int>, 4> kSets = {
      {{"ansi", 1252}, {"mac", 10000}, {"pc", 437}, {"pca", 850}}};
  for (const auto& [name, codePage] : kSets) {
    if (name == word) return codePage;
  }
  return 0;
}

int CodePageOfCharset(int charset) {
  static constexpr std::array<std::pair<int, int>, 16> kCharsets = {{
      {2, kSymbolCodePage}, {77, 10000}, {128, 932},  {129, 949},  {134, 936},  {136, 950},
      {161, 1253},          {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257},
      {204, 1251},          {222, 874},  {238, 1250}, {255, 437},
  }};
  for (const auto& [set, codePage] : kCharsets) {
    if (set == charset) return codePage;
  }
  return 0;  // 0 ANSI, 1 default and unknown sets: the document's code page
}

}  // namespace zv
