// What the RTF reader makes of control words: which destinations hold no
// text, and which code page a character set names.
#pragma once

#include <string_view>

namespace zv {

// Destinations whose content is not document text, wherever they appear.
bool IsSkippedDestination(std::string_view word);

// Whether a control word after "\*" starts a part of the group to skip. "\*"
// marks the next word as a destination a reader may ignore, so any word the
// reader does not keep text for is skipped; a style reference some writers
// star by mistake is not a destination at all.
bool SkipsWhenStarred(std::string_view word);

// The code page a document-wide character set word (\ansi, \mac, \pc, \pca)
// names, or 0 for any other word.
int CodePageOfCharacterSet(std::string_view word);

// The code page of a font's \fcharset, or 0 where it is the document's.
int CodePageOfCharset(int charset);

}  // namespace zv
